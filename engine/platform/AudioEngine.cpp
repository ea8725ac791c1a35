/*
 * Keeps a model of which effects are playing, forwards play, stop, pause and volume calls to the
 * back end when one is set, and records them. playEffect() adds an entry to playing_ under a new
 * id, tick() counts its remaining seconds down, and stopping it or running out removes it. The
 * model works from assumed lengths and never asks the back end, so it behaves the same without
 * one. Music has no entry in playing_, just a volume and its records.
 */
#include "engine/platform/AudioEngine.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ServiceRecords.h"

namespace engine {

namespace {
constexpr float kDefaultEffectLength = 2.0f;
// A sound within this of its end in a frame ends in that frame, as actions and timers do.
constexpr double kEndEpsilon = 1e-4;

float clampVolume(float v) { return v != v ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

AudioEngine& AudioEngine::getInstance() {
    static AudioEngine instance;
    return instance;
}

std::string AudioEngine::resolve(const std::string& file) {
    if (file.empty()) return {};
    std::string full = FileUtils::getInstance().fullPathForFilename(file);
    // fullPathForFilename() returns an absolute name unchecked, so existence has to be tested here
    // as well.
    if (!full.empty() && FileUtils::getInstance().isFileExist(full)) return full;
    // Sounds are optional assets: say so once per name, then stay quiet.
    if (std::find(missingLogged_.begin(), missingLogged_.end(), file) == missingLogged_.end()) {
        missingLogged_.push_back(file);
        log("AudioEngine: sound '%s' not found; it stays silent", file.c_str());
    }
    return {};
}

uint32_t AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    const uint32_t id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;  // after four billion plays; 0 stays the "no sound" id
    const std::string full = resolve(file);
    Playing p;
    p.file = file;
    p.loop = loop;
    const auto len = lengths_.find(file);
    // Lengths are keyed by the name as passed, not by the resolved path, and a negative one counts
    // as 0. A missing sound gets a length too and counts as playing until it elapses.
    p.left = std::max(0.0f, len == lengths_.end() ? kDefaultEffectLength : len->second);
    playing_[id] = p;

    Call c;
    c.kind = Call::Kind::PLAY;
    c.file = file;
    c.id = id;
    c.loop = loop;
    c.volume = effectsVolume_;
    c.paused = paused_;
    c.pitch = pitch;
    c.pan = pan;
    c.gain = gain;
    c.audible = !full.empty();
    // The gain is folded into the back end's volume only: effects volume 0.5 with gain 0.4 sends
    // 0.2, while the record holds 0.5 and 0.4 separately.
    if (backend_ && !full.empty()) backend_->playEffect(id, full, loop, effectsVolume_ * clampVolume(gain));
    record(std::move(c));
    return id;
}

void AudioEngine::stopEffect(uint32_t id) {
    Call c;
    c.kind = Call::Kind::STOP;
    c.id = id;
    c.volume = effectsVolume_;
    // Id 0 and unknown or finished ids are still recorded, with wasPlaying false, but do not reach
    // the back end.
    const auto it = id == 0 ? playing_.end() : playing_.find(id);
    if (it != playing_.end()) {
        c.file = it->second.file;
        c.wasPlaying = true;
        playing_.erase(it);
        if (backend_) backend_->stopEffect(id);
    }
    record(std::move(c));
}

void AudioEngine::stopAllEffects() {
    if (backend_)
        for (const auto& [id, p] : playing_) backend_->stopEffect(id);
    playing_.clear();
    record(Call::Kind::STOP_ALL, effectsVolume_);
}

void AudioEngine::pauseAllEffects() {
    // Effects started after this play on; only those playing now wait for the resume.
    for (auto& [id, p] : playing_) p.paused = true;
    paused_ = true;
    if (backend_) backend_->pauseAll();
    record(Call::Kind::PAUSE_ALL, effectsVolume_);
}

void AudioEngine::resumeAllEffects() {
    for (auto& [id, p] : playing_) p.paused = false;
    paused_ = false;
    if (backend_) backend_->resumeAll();
    record(Call::Kind::RESUME_ALL, effectsVolume_);
}

void AudioEngine::setEffectsVolume(float v) {
    effectsVolume_ = clampVolume(v);
    if (backend_) backend_->setEffectsVolume(effectsVolume_);
    record(Call::Kind::EFFECTS_VOLUME, effectsVolume_);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    const std::string full = resolve(file);
    if (backend_) backend_->playMusic(full, loop);
    Call c;
    c.kind = Call::Kind::MUSIC;
    c.file = file;
    c.loop = loop;
    c.volume = musicVolume_;
    c.audible = !full.empty();
    record(std::move(c));
}

void AudioEngine::setBackgroundMusicVolume(float v) {
    musicVolume_ = clampVolume(v);
    if (backend_) backend_->setMusicVolume(musicVolume_);
    record(Call::Kind::MUSIC_VOLUME, musicVolume_);
}

bool AudioEngine::isEffectPlaying(uint32_t id) const { return playing_.count(id) != 0; }

void AudioEngine::tick(float dt) {
    if (dt <= 0) return;
    for (auto it = playing_.begin(); it != playing_.end();) {
        Playing& p = it->second;
        if (!p.loop && !p.paused) p.left -= double(dt);
        // An effect of 0.5 s is dropped by the second tick of 0.25 s. Running out is neither
        // recorded nor sent to the back end.
        if (!p.loop && p.left <= kEndEpsilon)
            it = playing_.erase(it);
        else
            ++it;
    }
}

void AudioEngine::setEffectLength(const std::string& file, float seconds) { lengths_[file] = seconds; }

// The next id, the back end, the observer and the list of missing names already logged all survive
// a reset.
void AudioEngine::reset() {
    if (backend_)
        for (const auto& [id, p] : playing_) backend_->stopEffect(id);
    playing_.clear();
    lengths_.clear();
    effectsVolume_ = musicVolume_ = 1.0f;
    paused_ = false;
    calls_.clear();
}

void AudioEngine::record(Call c) {
    if (serviceRecordsKept()) calls_.push_back(c);
    // Called whether or not records are kept. It gets the local copy, so an observer that clears
    // calls() leaves its own argument intact.
    if (observer_) observer_(c);
}

void AudioEngine::record(Call::Kind kind, float volume) {
    Call c;
    c.kind = kind;
    c.volume = volume;
    record(std::move(c));
}

}  // namespace engine

/*
 * Plays effects and music through SDL2_mixer and opens the device only when a sound is first
 * wanted. Both play calls go through ensureOpen(), which succeeds once or fails for good. Loaded
 * files are cached by path until destruction. Two tables tie effect ids to mixer channels in both
 * directions, because the mixer reuses a channel once its sound ends and an old id must not reach
 * the new sound. Volumes set before the device opens are remembered and applied on opening.
 */
#include "engine/platform/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {
// Enough for every looping tool sound and the taps over it.
constexpr int kChannels = 32;
}  // namespace

SdlAudioBackend::~SdlAudioBackend() {
    // Without an open device nothing was loaded, and a failed open has already shut its subsystems
    // down.
    if (!open_) return;
    // Playback stops before the chunks and the music are freed, since the mixer reads their memory
    // while they sound.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioBackend::toMixerVolume(float v) {
    // Written as a negated test so that NaN gives silence too, as zero and negative values do.
    // With the mixer's maximum of 128, 0.5 gives 64 and 1.5 is clamped to 128.
    if (!(v > 0)) return 0;
    return int(std::lround(std::min(v, 1.0f) * MIX_MAX_VOLUME));
}

bool SdlAudioBackend::ensureOpen() {
    if (open_) return true;
    if (failed_) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failed_ = true;
        log("SdlAudioBackend: no audio (%s); the game stays silent", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);  // wav needs no decoder; a missing one only fails its own files
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        failed_ = true;
        log("SdlAudioBackend: cannot open the audio device (%s); the game stays silent", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open_ = true;
    const int n = Mix_AllocateChannels(kChannels);
    // Sized by what the mixer really allocated, so every channel index is checked against this
    // table.
    ownerOf_.assign(size_t(std::max(n, 0)), 0);
    Mix_Volume(-1, toMixerVolume(effectsVolume_));
    Mix_VolumeMusic(toMixerVolume(musicVolume_));
    return true;
}

Mix_Chunk* SdlAudioBackend::chunkFor(const std::string& fullPath) {
    const auto it = chunks_.find(fullPath);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(fullPath.c_str());
    if (!chunk) log("SdlAudioBackend: cannot load '%s': %s", fullPath.c_str(), Mix_GetError());
    // A failed load is stored as null, so a bad file is tried and logged once.
    chunks_.emplace(fullPath, chunk);
    return chunk;
}

void SdlAudioBackend::playEffect(uint32_t id, const std::string& fullPath, bool loop, float volume) {
    if (fullPath.empty() || !ensureOpen()) return;
    Mix_Chunk* chunk = chunkFor(fullPath);
    if (!chunk) return;
    const int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || size_t(ch) >= ownerOf_.size()) {
        // A channel without an entry in the owner table could not be stopped by id later, so its
        // sound is cut at once.
        if (ch >= 0) Mix_HaltChannel(ch);
        if (!channelsFullLogged_) {
            channelsFullLogged_ = true;
            log("SdlAudioBackend: no free channel for '%s'; extra effects are dropped", fullPath.c_str());
        }
        return;
    }
    // The channel may have been the finished effect of another id, which must no longer reach it.
    if (ownerOf_[size_t(ch)] != 0) channelOf_.erase(ownerOf_[size_t(ch)]);
    ownerOf_[size_t(ch)] = id;
    channelOf_[id] = ch;
    Mix_Volume(ch, toMixerVolume(volume));
}

void SdlAudioBackend::stopEffect(uint32_t id) {
    const auto it = channelOf_.find(id);
    if (it == channelOf_.end()) return;
    const int ch = it->second;
    // The id is forgotten even when its effect has already ended; halting an idle channel does
    // nothing.
    channelOf_.erase(it);
    if (ownerOf_[size_t(ch)] != id) return;
    ownerOf_[size_t(ch)] = 0;
    Mix_HaltChannel(ch);
}

void SdlAudioBackend::pauseAll() {
    if (open_) Mix_Pause(-1);
}

void SdlAudioBackend::resumeAll() {
    if (open_) Mix_Resume(-1);
}

void SdlAudioBackend::setEffectsVolume(float v) {
    effectsVolume_ = v;
    if (open_) Mix_Volume(-1, toMixerVolume(v));
}

void SdlAudioBackend::playMusic(const std::string& fullPath, bool loop) {
    // The old track goes first in every case, so an empty path simply stops the music.
    if (open_) Mix_HaltMusic();
    if (music_) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    if (fullPath.empty() || !ensureOpen()) return;
    music_ = Mix_LoadMUS(fullPath.c_str());
    if (!music_) {
        log("SdlAudioBackend: cannot load music '%s': %s", fullPath.c_str(), Mix_GetError());
        return;
    }
    Mix_VolumeMusic(toMixerVolume(musicVolume_));
    // -1 repeats for ever; 1 plays it through once.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0)
        log("SdlAudioBackend: cannot play music '%s': %s", fullPath.c_str(), Mix_GetError());
}

void SdlAudioBackend::setMusicVolume(float v) {
    musicVolume_ = v;
    if (open_) Mix_VolumeMusic(toMixerVolume(v));
}

bool SdlAudioBackend::isEffectSounding(uint32_t id) const {
    const auto it = channelOf_.find(id);
    // A finished effect keeps its table entry until its channel is reused, so the mixer has the
    // last word. A paused channel still counts as playing.
    return open_ && it != channelOf_.end() && Mix_Playing(it->second) != 0;
}

bool SdlAudioBackend::isMusicPlaying() const { return open_ && music_ && Mix_PlayingMusic() != 0; }

}  // namespace engine

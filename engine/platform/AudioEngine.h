#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// What actually makes sound (SDL_mixer in the window host); the engine works and records without one.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void playEffect(uint32_t id, const std::string& fullPath, bool loop, float volume) = 0;
    virtual void stopEffect(uint32_t id) = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    virtual void setEffectsVolume(float v) = 0;
    // Replaces the music; an empty path (the file is missing) just stops it.
    virtual void playMusic(const std::string& fullPath, bool loop) = 0;
    virtual void setMusicVolume(float v) = 0;
};

// Music and effects. Effect ids start at 1, are never reused and never 0; stopping 0, an unknown or a finished
// id does nothing. A missing or empty file is silent but still recorded with an id.
class AudioEngine {
public:
    static AudioEngine& getInstance();

    uint32_t playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void stopEffect(uint32_t id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(float v);
    float getEffectsVolume() const { return effectsVolume_; }
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void setBackgroundMusicVolume(float v);
    float getBackgroundMusicVolume() const { return musicVolume_; }
    // True while an effect plays (until stopped, or until its length elapses; loops until stopped).
    bool isEffectPlaying(uint32_t id) const;
    // Advances the length model (called by the director each frame).
    void tick(float dt);
    // Length in seconds assumed for an effect file (default 2 s), settable by tests.
    void setEffectLength(const std::string& file, float seconds);

    // The back end that makes sound (not owned); null records only.
    void setBackend(AudioBackend* backend) { backend_ = backend; }
    AudioBackend* getBackend() const { return backend_; }

    // Every call, for tests and the trace.
    struct Call {
        enum class Kind {
            PLAY,
            STOP,
            STOP_ALL,
            PAUSE_ALL,
            RESUME_ALL,
            EFFECTS_VOLUME,
            MUSIC,
            MUSIC_VOLUME
        } kind = Kind::PLAY;
        std::string file;
        uint32_t id = 0;
        bool loop = false;
        float volume = 1.0f;      // the effects volume in force (play), the new volume (volume calls)
        bool wasPlaying = false;  // stop: whether the id was playing
        bool paused = false;      // play: effects paused at the time
        float pitch = 1.0f, pan = 0.0f, gain = 1.0f;  // play: as the caller asked
        bool audible = false;  // play, music: a file was found and handed on (to the back end when set)
    };
    const std::vector<Call>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    void setCallObserver(std::function<void(const Call&)> fn) { observer_ = std::move(fn); }
    // Forgets playing effects and volumes (between tests); ids keep counting up.
    void reset();

private:
    void record(Call c);
    // Records a call that carries only its kind and a volume.
    void record(Call::Kind kind, float volume);
    // Full path of a sound, or "" (logged once per name) when it is missing.
    std::string resolve(const std::string& file);
    struct Playing {
        std::string file;
        bool loop = false;
        double left = 0;
        bool paused = false;
    };
    std::map<uint32_t, Playing> playing_;
    std::map<std::string, float> lengths_;
    uint32_t nextId_ = 1;
    float effectsVolume_ = 1.0f, musicVolume_ = 1.0f;
    bool paused_ = false;
    AudioBackend* backend_ = nullptr;
    std::vector<Call> calls_;
    std::function<void(const Call&)> observer_;
    std::vector<std::string> missingLogged_;
};

}  // namespace engine

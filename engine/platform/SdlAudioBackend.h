#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/AudioEngine.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// Sound through SDL2_mixer: the device opens on the first sound, one mixer channel per playing effect id. When
// the device cannot be opened it says so once and stays silent.
class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend() = default;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;
    ~SdlAudioBackend() override;

    void playEffect(uint32_t id, const std::string& fullPath, bool loop, float volume) override;
    void stopEffect(uint32_t id) override;
    void pauseAll() override;
    void resumeAll() override;
    void setEffectsVolume(float v) override;
    void playMusic(const std::string& fullPath, bool loop) override;
    void setMusicVolume(float v) override;

    // True once the device is open.
    bool isOpen() const { return open_; }
    // True after a failed open (the back end is silent from then on).
    bool hasFailed() const { return failed_; }
    // Whether the effect's channel still plays it (a finished or stopped effect gives false).
    bool isEffectSounding(uint32_t id) const;
    // Whether music is loaded and playing.
    bool isMusicPlaying() const;
    // Number of sound files loaded so far (each is loaded once).
    std::size_t loadedEffectCount() const { return chunks_.size(); }

private:
    // Opens the device on first use; false when sound is unavailable.
    bool ensureOpen();
    Mix_Chunk* chunkFor(const std::string& fullPath);
    static int toMixerVolume(float v);

    bool open_ = false;
    bool failed_ = false;
    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    std::map<std::string, Mix_Chunk*> chunks_;  // null for files that failed to load
    std::map<uint32_t, int> channelOf_;         // effect id -> mixer channel
    std::vector<uint32_t> ownerOf_;             // mixer channel -> effect id (0 for none)
    _Mix_Music* music_ = nullptr;
    bool channelsFullLogged_ = false;
};

}  // namespace engine

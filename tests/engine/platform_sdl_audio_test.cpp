/*
 * Drives the SDL audio backend with a generated WAV file, without needing a real sound card. The
 * backend opens its device at the first sound and not at construction, so tests play something
 * first and only then ask whether the device failed, skipping themselves if it did. Effects are
 * addressed by ids chosen by the caller, music by file path. The last test forces a driver that
 * does not exist, to check that failure is quiet.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/SdlAudioBackend.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A short mono 16-bit tone, written as a WAV so the mixer has something real to load.
void writeTone(const fs::path& p, double seconds) {
    // Two bytes per sample: 5 seconds at 22050 Hz give 110250 samples and 220500 bytes of data.
    const uint32_t rate = 22050, samples = uint32_t(rate * seconds), bytes = samples * 2;
    std::ofstream out(p, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first eight bytes: 4 for WAVE, 24 for the format chunk and
    // 8 for the data chunk header make 36, plus the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // The format chunk is 16 bytes long: PCM, one channel, sample rate, bytes per second, bytes
    // per frame and bits per sample, in that order.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (uint32_t i = 0; i < samples; ++i) u16(uint16_t(int16_t(8000 * std::sin(i * 0.1))));
}

// Why the device did not open, for the skip message.
std::string noDevice() {
    return "no audio device: " + (LogRecord::lines().empty() ? std::string("?") : LogRecord::lines().back().text);
}

class SdlAudioTest : public testing::Test {
protected:
    void SetUp() override {
        // Tests never reach a real sound card, whatever runs them.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // A fatal failure in SetUp keeps the test body from running, so nothing is written to an
        // empty path.
        ASSERT_FALSE(dir_.empty());
        tone_ = (dir_ / "tap (1) it's.wav").string();
        // Long enough that a sound which is not looped is still playing when the checks reach it.
        writeTone(tone_, 5.0);
        LogRecord::clear();
    }

    // Must be declared before dir_, whose initialiser reads it; members are initialised in
    // declaration order.
    TempFolder folder_{"sdl-audio-test"};
    const fs::path dir_ = folder_.path();
    std::string tone_;
};

TEST_F(SdlAudioTest, EffectsGetAChannelPerIdAndStaleIdsStopNothing) {
    SdlAudioBackend backend;
    backend.setEffectsVolume(0.5f);
    EXPECT_FALSE(backend.isOpen());  // nothing opened before the first sound
    backend.playEffect(1, tone_, false, 1.0f);
    if (backend.hasFailed()) GTEST_SKIP() << noDevice();
    ASSERT_TRUE(backend.isOpen());
    backend.playEffect(2, tone_, true, 0.5f);
    EXPECT_TRUE(backend.isEffectSounding(1));
    EXPECT_TRUE(backend.isEffectSounding(2));
    // Ids 1 and 2 both play the tone file, yet it is loaded once and shared.
    EXPECT_EQ(backend.loadedEffectCount(), 1u);  // one load per file

    backend.stopEffect(1);
    EXPECT_FALSE(backend.isEffectSounding(1));
    EXPECT_TRUE(backend.isEffectSounding(2));
    backend.playEffect(3, tone_, false, 1.0f);  // may take the channel id 1 had
    // Id 1 has already been stopped, and its channel may now belong to id 3. Stopping by a
    // remembered channel number alone would silence the wrong sound.
    backend.stopEffect(1);
    backend.stopEffect(99);
    EXPECT_TRUE(backend.isEffectSounding(3));
    EXPECT_TRUE(backend.isEffectSounding(2));

    backend.pauseAll();
    backend.resumeAll();
    EXPECT_TRUE(backend.isEffectSounding(2));
    EXPECT_EQ(LogRecord::lines().size(), 0u);
}

TEST_F(SdlAudioTest, MusicReplacesItselfAndAnEmptyPathStopsIt) {
    SdlAudioBackend backend;
    backend.playMusic(tone_, true);
    if (backend.hasFailed()) GTEST_SKIP() << noDevice();
    EXPECT_TRUE(backend.isMusicPlaying());
    backend.setMusicVolume(0);
    EXPECT_TRUE(backend.isMusicPlaying());  // muted, not stopped
    // Starting music while music is playing replaces it, with no stop needed in between.
    backend.playMusic(tone_, false);
    EXPECT_TRUE(backend.isMusicPlaying());
    backend.playMusic("", true);
    EXPECT_FALSE(backend.isMusicPlaying());
}

TEST_F(SdlAudioTest, UnloadableFilesAreSilentAndLoggedOnce) {
    SdlAudioBackend backend;
    const std::string bad = (dir_ / "not sound.mp3").string();
    std::ofstream(bad) << "this is text";
    backend.playEffect(1, bad, false, 1.0f);
    if (backend.hasFailed()) GTEST_SKIP() << noDevice();
    backend.playEffect(2, bad, false, 1.0f);
    EXPECT_FALSE(backend.isEffectSounding(1));
    EXPECT_FALSE(backend.isEffectSounding(2));
    // The second attempt at the same bad file adds no line, so a sound triggered repeatedly cannot
    // flood the log.
    EXPECT_EQ(LogRecord::count("not sound.mp3"), 1);
    backend.playMusic(bad, true);
    EXPECT_FALSE(backend.isMusicPlaying());
}

TEST_F(SdlAudioTest, NoDeviceMeansOneLogLineAndSilence) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string because the setenv below may invalidate the pointer that getenv
    // returned.
    const std::string saved = old ? old : "";
    // Has to overwrite, as SetUp has already made sure the variable is set.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        // The inner scope destroys the backend while the bogus driver is still in force, before
        // the environment is restored.
        SdlAudioBackend backend;
        backend.playEffect(1, tone_, false, 1.0f);
        backend.playEffect(2, tone_, true, 1.0f);
        backend.playMusic(tone_, true);
        backend.setEffectsVolume(0.2f);
        backend.stopEffect(2);
        EXPECT_TRUE(backend.hasFailed());
        EXPECT_FALSE(backend.isOpen());
        EXPECT_FALSE(backend.isEffectSounding(2));
        EXPECT_FALSE(backend.isMusicPlaying());
    }
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    // Three play calls needed the device, but only the first failure is logged. The later calls
    // are ignored without another line.
    EXPECT_EQ(LogRecord::lines().size(), 1u);
}

}  // namespace

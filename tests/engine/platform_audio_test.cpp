/*
 * Checks the audio engine's bookkeeping without any real sound. A play request looks its name up
 * through the file search paths, receives an id, is added to the engine's list of calls and, if
 * the file was found, goes on to the back end, here a fake that turns each call into text. Effects
 * end by a length model that moves only when the engine is ticked, so tests count frames instead
 * of waiting. The engine and the file utilities are singletons, which is why the fixture sets them
 * up before each test and detaches its own objects afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Stands in for the mixer and writes down what reached it.
class FakeBackend : public AudioBackend {
public:
    std::vector<std::string> calls;
    // Notes only the file name, so the expected text does not depend on the temporary folder. The
    // volume is cut to four characters: 0.5 prints as "0.500000" and is kept as "0.50".
    void playEffect(uint32_t id, const std::string& path, bool loop, float volume) override {
        calls.push_back("play " + std::to_string(id) + " " + fs::path(path).filename().string() +
                        (loop ? " loop" : "") + " " + std::to_string(volume).substr(0, 4));
    }
    void stopEffect(uint32_t id) override { calls.push_back("stop " + std::to_string(id)); }
    void pauseAll() override { calls.push_back("pause"); }
    void resumeAll() override { calls.push_back("resume"); }
    void setEffectsVolume(float v) override { calls.push_back("effects volume " + std::to_string(v).substr(0, 4)); }
    void playMusic(const std::string& path, bool loop) override {
        calls.push_back("music '" + fs::path(path).filename().string() + "'" + (loop ? " loop" : ""));
    }
    void setMusicVolume(float v) override { calls.push_back("music volume " + std::to_string(v).substr(0, 4)); }
};

// Sound names as the game spells them: blanks, a blank before the extension, apostrophes, ';' and '&'.
const char* const kTap = "tap sound.mp3";
const char* const kLevel = "level  screen .mp3";
const char* const kOdd = "it's a;b&c.wav";

// Gives each test a private folder holding the three sounds, a fresh engine and an empty log.
class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.empty());
        // The content is no valid sound, which is enough here: the files only have to exist, since
        // effect lengths come from the model and the fake plays nothing.
        for (const char* n : {kTap, kLevel, kOdd}) std::ofstream(dir_ / n) << "not really sound";
        saved_ = files().getSearchPaths();
        // The temporary folder becomes the only search path, so any other relative name counts as
        // missing.
        files().setSearchPaths({dir_.string()});
        audio().reset();
        audio().setCallObserver(nullptr);
        audio().setBackend(&backend_);
        LogRecord::clear();
    }
    void TearDown() override {
        // The engine outlives the fixture while backend_ dies with it, so the pointer must be
        // withdrawn first.
        audio().setBackend(nullptr);
        files().setSearchPaths(saved_);
    }
    static AudioEngine& audio() { return AudioEngine::getInstance(); }
    static FileUtils& files() { return FileUtils::getInstance(); }
    // Advances the engine in steps of 1/60 s: 30 frames stand for half a second.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) audio().tick(1.0f / 60.0f);
    }

    // Must stay declared above dir_, which is initialised from it; members are initialised in the
    // order of their declaration.
    TempFolder folder_{"audio-test"};
    const fs::path dir_ = folder_.path();
    std::vector<std::string> saved_;
    FakeBackend backend_;
};

TEST_F(AudioTest, IdsCountUpFromOneAndAreNeverReused) {
    const uint32_t a = audio().playEffect(kTap);
    const uint32_t b = audio().playEffect("");
    const uint32_t c = audio().playEffect("missing.mp3");
    // Only a lower bound, because the counter runs on across tests in the same process and the
    // first id here depends on what ran before.
    EXPECT_GE(a, 1u);
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(c, a + 2);
    audio().stopAllEffects();
    audio().reset();
    // Neither stopping everything nor a reset rewinds the counter, so the fourth play gets a + 3.
    EXPECT_EQ(audio().playEffect(kTap), a + 3);
}

TEST_F(AudioTest, AStaleIdStopsNothing) {
    audio().setEffectLength(kTap, 0.5f);
    const uint32_t old = audio().playEffect(kTap);
    frames(30);  // 0.5 s: it has ended
    EXPECT_FALSE(audio().isEffectPlaying(old));
    // Looped, so that it cannot end by itself and the stray stops below are the only thing that
    // could silence it.
    const uint32_t now = audio().playEffect(kTap, true);
    backend_.calls.clear();

    // An id that has ended, zero, which is not handed out, and one far beyond the newest. Each
    // stop is recorded with wasPlaying false, but none may reach the back end or touch the running
    // effect.
    for (uint32_t id : {old, 0u, now + 1000}) {
        SCOPED_TRACE(id);
        audio().stopEffect(id);
        EXPECT_EQ(audio().calls().back().kind, AudioEngine::Call::Kind::STOP);
        EXPECT_EQ(audio().calls().back().id, id);
        EXPECT_FALSE(audio().calls().back().wasPlaying);
    }
    EXPECT_TRUE(backend_.calls.empty());
    EXPECT_TRUE(audio().isEffectPlaying(now));

    audio().stopEffect(now);
    EXPECT_TRUE(audio().calls().back().wasPlaying);
    EXPECT_EQ(audio().calls().back().file, kTap);
    EXPECT_FALSE(audio().isEffectPlaying(now));
    audio().stopEffect(now);  // twice: the second is a recorded no-op
    EXPECT_FALSE(audio().calls().back().wasPlaying);
    EXPECT_EQ(backend_.calls, std::vector<std::string>{"stop " + std::to_string(now)});
}

TEST_F(AudioTest, LengthModelEndsEffectsOnTheExactFrameAndLoopsForever) {
    const uint32_t plain = audio().playEffect(kTap);  // default 2 s
    audio().setEffectLength(kOdd, 0.5f);
    const uint32_t half = audio().playEffect(kOdd);
    const uint32_t looped = audio().playEffect(kOdd, true);
    // The frame before the end and the end itself are checked in pairs: 29 + 1 frames make 0.5 s,
    // and 89 + 1 more make 120 frames, the default 2 s. Rounding in the summed float steps must
    // not shift either end by a frame.
    frames(29);
    EXPECT_TRUE(audio().isEffectPlaying(half));
    frames(1);
    EXPECT_FALSE(audio().isEffectPlaying(half));
    frames(89);
    EXPECT_TRUE(audio().isEffectPlaying(plain));
    frames(1);
    EXPECT_FALSE(audio().isEffectPlaying(plain));
    // 100 s, or 200 times the effect's length, pass without ending the loop.
    frames(6000);
    EXPECT_TRUE(audio().isEffectPlaying(looped));
}

TEST_F(AudioTest, PausedEffectsKeepTheirTimeAndLaterPlaysRunOn) {
    audio().setEffectLength(kTap, 1.0f);
    const uint32_t before = audio().playEffect(kTap);
    frames(30);
    audio().pauseAllEffects();
    // Started during the pause, this effect is marked as paused in the record, yet its time runs:
    // it is over after 60 of the next 600 frames. The earlier one stays frozen with 30 of its 60
    // frames left, and needs exactly those after the resume.
    const uint32_t during = audio().playEffect(kTap);
    EXPECT_TRUE(audio().calls().back().paused);
    frames(600);
    EXPECT_TRUE(audio().isEffectPlaying(before));
    EXPECT_FALSE(audio().isEffectPlaying(during));
    audio().resumeAllEffects();
    frames(29);
    EXPECT_TRUE(audio().isEffectPlaying(before));
    frames(1);
    EXPECT_FALSE(audio().isEffectPlaying(before));
    audio().playEffect(kTap);
    EXPECT_FALSE(audio().calls().back().paused);
    const std::vector<std::string> want = {"play " + std::to_string(before) + " tap sound.mp3 1.00", "pause",
                                           "play " + std::to_string(during) + " tap sound.mp3 1.00", "resume",
                                           "play " + std::to_string(during + 1) + " tap sound.mp3 1.00"};
    EXPECT_EQ(backend_.calls, want);
}

TEST_F(AudioTest, VolumeInForceIsRecordedWithEveryPlay) {
    audio().setEffectsVolume(0);
    const uint32_t silent = audio().playEffect(kTap);
    audio().setEffectsVolume(1);
    // The record keeps the engine's volume, 1.0, apart from this play's own gain, 0.5; the back
    // end receives their product, 0.50.
    audio().playEffect(kTap, false, 1.0f, 0.0f, 0.5f);
    // The clamped value 1.0, not the requested 2.0, appears in the record, the getter and the back
    // end alike.
    audio().setEffectsVolume(2.0f);  // clamped

    using K = AudioEngine::Call::Kind;
    const auto& c = audio().calls();
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[0].kind, K::EFFECTS_VOLUME);
    EXPECT_EQ(c[1].kind, K::PLAY);  // heard by nobody, still recorded
    EXPECT_EQ(c[1].id, silent);
    EXPECT_EQ(c[1].volume, 0.0f);
    EXPECT_EQ(c[3].volume, 1.0f);
    EXPECT_EQ(c[3].gain, 0.5f);
    EXPECT_EQ(c[4].volume, 1.0f);
    EXPECT_EQ(audio().getEffectsVolume(), 1.0f);
    const std::vector<std::string> want = {
        "effects volume 0.00", "play " + std::to_string(silent) + " tap sound.mp3 0.00", "effects volume 1.00",
        "play " + std::to_string(silent + 1) + " tap sound.mp3 0.50", "effects volume 1.00"};
    EXPECT_EQ(backend_.calls, want);
}

TEST_F(AudioTest, StopAllLeavesTheMusicAlone) {
    audio().playBackgroundMusic(kLevel, true);
    audio().setBackgroundMusicVolume(0);  // muted music keeps playing
    const uint32_t a = audio().playEffect(kTap, true);
    const uint32_t b = audio().playEffect(kOdd);
    // Recorded as a single STOP_ALL, but the back end gets one stop for each playing effect, in
    // the order they were started, and nothing for the music.
    audio().stopAllEffects();
    EXPECT_FALSE(audio().isEffectPlaying(a));
    EXPECT_FALSE(audio().isEffectPlaying(b));
    const std::vector<std::string> want = {"music 'level  screen .mp3' loop",
                                           "music volume 0.00",
                                           "play " + std::to_string(a) + " tap sound.mp3 loop 1.00",
                                           "play " + std::to_string(b) + " it's a;b&c.wav 1.00",
                                           "stop " + std::to_string(a),
                                           "stop " + std::to_string(b)};
    EXPECT_EQ(backend_.calls, want);
    EXPECT_EQ(audio().calls().back().kind, AudioEngine::Call::Kind::STOP_ALL);
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 0.0f);
}

TEST_F(AudioTest, MissingSoundsAreSilentRecordedAndLoggedOncePerName) {
    const uint32_t a = audio().playEffect("Missing Tap.mp3");
    // The same missing name again: it gets a new id and a new record, but no second log line.
    const uint32_t b = audio().playEffect("Missing Tap.mp3");
    const uint32_t e = audio().playEffect("");
    audio().playEffect("TAP SOUND.mp3");  // names are case-sensitive
    audio().playBackgroundMusic("missing music.mp3", true);
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, a);
    EXPECT_NE(e, 0u);
    EXPECT_TRUE(audio().isEffectPlaying(a));  // the length model does not depend on what is on disk

    const auto& c = audio().calls();
    ASSERT_EQ(c.size(), 5u);
    for (const auto& call : c) EXPECT_FALSE(call.audible) << call.file;
    EXPECT_EQ(c[0].file, "Missing Tap.mp3");
    EXPECT_EQ(LogRecord::count("Missing Tap.mp3"), 1);
    EXPECT_EQ(LogRecord::count("TAP SOUND.mp3"), 1);
    // The three lines are for the missing tap, the wrongly cased name and the missing music.
    EXPECT_EQ(LogRecord::lines().size(), 3u);  // no line for the deliberately empty name
    // The back end hears no missing effect; missing music stops what played before.
    EXPECT_EQ(backend_.calls, std::vector<std::string>{"music '' loop"});
}

TEST_F(AudioTest, ObserverSeesEachCallAndNoBackendStillRecords) {
    audio().setBackend(nullptr);
    std::vector<AudioEngine::Call::Kind> seen;
    // The observer writes to a local vector by reference, so it has to be taken off the engine
    // before this test returns.
    audio().setCallObserver([&](const AudioEngine::Call& c) { seen.push_back(c.kind); });
    const uint32_t id = audio().playEffect(kTap);
    audio().stopEffect(id);
    audio().pauseAllEffects();
    audio().resumeAllEffects();
    audio().playBackgroundMusic(kLevel);
    using K = AudioEngine::Call::Kind;
    EXPECT_EQ(seen, (std::vector<K>{K::PLAY, K::STOP, K::PAUSE_ALL, K::RESUME_ALL, K::MUSIC}));
    // Audible tells whether the sound's file was found; it is true here although no back end is
    // attached.
    EXPECT_TRUE(audio().calls()[0].audible);
    EXPECT_FALSE(audio().calls()[4].loop);
    audio().setCallObserver(nullptr);
}

}  // namespace

// Leaving the make-up table ends what it still had pending: a compliment on its way does not sound in the fade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/AudioEngine.h"
#include "makeup_fixture.h"

namespace {

using namespace makeuptest;
using Kind = engine::AudioEngine::Call::Kind;

// An item put on asks for a compliment 1.0 s later; home tapped once the item's 0.5 s lock is over drops it, for
// home and for next alike.
TEST(MakeUpLeaving, AComplimentOnItsWayIsDroppedWhenTheTableIsLeft) {
    for (const bool home : {true, false}) {
        SCOPED_TRACE(home ? "home" : "next");
        Settled f;
        MakeUp& m = f.m();
        tapItem(f, 1, 1);
        ASSERT_TRUE(m.isScheduled("PlayVocal"));
        auto& audio = engine::AudioEngine::getInstance();
        const std::size_t before = audio.calls().size();
        f.tap(home ? m.homeButton : m.nextButton);
        ASSERT_EQ(f.h.screen(), "RoundFadeTransition");
        // Short of the next scene's own opening voice.
        f.h.advance(0.9);
        std::vector<std::string> plays;
        for (std::size_t i = before; i < audio.calls().size(); ++i)
            if (audio.calls()[i].kind == Kind::PLAY) plays.push_back(audio.calls()[i].file);
        EXPECT_EQ(plays, std::vector<std::string>{"Other button.mp3"}) << "only the button's own click";
    }
}

}  // namespace

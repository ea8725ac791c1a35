/*
 * Steps MyEffect::ShakingJelly frame by frame and reads the scale of its target at the end of each
 * step, then starts it twice so that two runs overlap.
 */
#include <gtest/gtest.h>

#include "ToolkitScene.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/MyEffect.h"

TEST(MyEffect, JellySwellsSquashesBothWaysAndSettlesAtTheCanvasScale) {
    ToolkitScene s;
    engine::Sprite* thumb = engine::Sprite::create("MS_tool1.png");
    s.layer->addChild(thumb);
    // Starting away from 1 shows that the steps go to absolute scales: the sprite ends at 1.0, not
    // back at 0.5 and 0.7.
    thumb->setScale(0.5f, 0.7f);
    MyEffect::ShakingJelly(thumb, 0.1f, 0.1f);
    s.h.frames(1);  // 0 s
    struct Step {
        int frames;
        float sx, sy;
    };
    // After the 0.1 s wait, five 0.1 s steps to absolute scales.
    const Step steps[] = {{6, 0.5f, 0.7f}, {6, 1.2f, 1.2f}, {6, 1.0f, 1.2f},
                          {6, 1.2f, 1.0f}, {6, 1.0f, 1.2f}, {6, 1.0f, 1.0f}};
    for (const Step& step : steps) {
        // Six frames at 60 per second make one 0.1 s step.
        s.h.frames(step.frames);
        EXPECT_NEAR(thumb->getScaleX(), step.sx, 1e-4);
        EXPECT_NEAR(thumb->getScaleY(), step.sy, 1e-4);
    }
    EXPECT_EQ(thumb->getNumberOfRunningActions(), 0u);
}

TEST(MyEffect, ASecondTapWhileTheFirstRunsStillEndsAtTheCanvasScale) {
    ToolkitScene s;
    engine::Sprite* thumb = engine::Sprite::create("MS_tool1.png");
    s.layer->addChild(thumb);
    MyEffect::ShakingJelly(thumb, 0.1f, 0.1f);
    s.h.frames(20);
    MyEffect::ShakingJelly(thumb, 0.1f, 0.1f);
    // The second call does not stop the first, so both run together.
    EXPECT_EQ(thumb->getNumberOfRunningActions(), 2u);
    // The second run needs 37 frames, its first being at 0 s, so 40 see it through.
    s.h.frames(40);
    EXPECT_EQ(thumb->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(thumb->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(thumb->getScaleY(), 1.0f);
}

/*
 * Builds the main menu in its start state, brings it in with an intro and keeps it moving
 * afterwards. init places the sprites from the layout tables, with buttons, table and tools at
 * scale 0, and arms a timer for startingEffect, which scales them up one after another. The
 * buttons and the title then pass into the endless wobble of buttonEffect. The girl runs a loop of
 * her own: randomAnimation plays a short animation, queues the idle one and calls itself again
 * through a timer on idleTimerSprite. tallOffset is set once during set-up and shifts the
 * placements that follow, so it has to be known before them.
 */
#include "game/shell/MainScreen.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/AudioEngine.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/allclasses/RandomFraction.h"
#include "game/allclasses/SpriteHelpers.h"
#include "game/bridge/demoClass.h"
#include "game/shell/MainScreenTables.h"
#include "game/state/AppFlags.h"
#include "game/state/LanguageID.h"
#include "game/state/MakeoverLook.h"

using namespace mainscreen;

engine::Scene* MainScreen::createScene() { return makeScene<MainScreen>("MainScreen"); }

MainScreen* MainScreen::create() { return makeScreen<MainScreen>(); }

bool MainScreen::init() {
    if (!BaseScreen::init()) {
        return false;
    }
    startReports();
    ResetMakeoverLook();
    // The order matters: the tall layout is worked out on the background sprite, and the sprites
    // added after it read the resulting offset. The title must exist before its language is
    // applied, and the girl is added before the table so that the table is drawn over her.
    addBackground();
    applyTallLayout();
    addButtonsAndTitle();
    showTitleForLanguage();
    addGirl();
    addTableAndTools();
    touchCount = 0;
    startTimers();
    addTouchListener();
    return true;
}

void MainScreen::startReports() {
    reportScreen("MainScreen");
    promotionAtInit();
}

void MainScreen::addBackground() {
    // The background picture also serves as busySprite, so it is made before the entry lock is
    // set.
    busySprite = createSprite(this, kBackgroundPicture, kBackgroundPosition);
    holdBusy(kEntryLock);
}

void MainScreen::applyTallLayout() { tallOffset = squeezeForTallScreen(busySprite, kTallOffset); }

// Turns a table row into a child sprite. With an offset of 130, a top-row sprite at y 870 goes to
// 1000 and a bottom-row sprite at y 0 goes to -130; a shift of 0 leaves y alone.
engine::Sprite* MainScreen::addMenuSprite(const MenuSprite& row) {
    engine::Sprite* sprite =
        createSprite(this, row.picture, engine::Vec2(row.position.x, row.position.y + row.tallShift * tallOffset));
    if (row.anchor) {
        sprite->setAnchorPoint(*row.anchor);
    }
    if (row.rotation != 0.0f) {
        sprite->setRotation(row.rotation);
    }
    // The scale is optional because 0 is a real value here: it hides a sprite until its pop. An
    // empty scale keeps the one the sprite was created with.
    if (row.scale) {
        sprite->setScale(*row.scale);
    }
    if (!row.visible) {
        sprite->setVisible(false);
    }
    return sprite;
}

void MainScreen::addButtonsAndTitle() {
    webLeft = addMenuSprite(kWebLeft);
    webRight = addMenuSprite(kWebRight);
    playButton = addMenuSprite(kPlayButton);
    languageButton = addMenuSprite(kLanguageButton);
    shareButton = addMenuSprite(kShareButton);
    musicToggle = addMenuSprite(kMusicToggle);
    // The table row carries the "on" picture, so only the off state needs a change.
    if (music == 0) {
        musicToggle->setTexture(kMusicOffPicture);
    }
    effectsToggle = addMenuSprite(kEffectsToggle);
    if (effects == 0) {
        effectsToggle->setTexture(kEffectsOffPicture);
    }
    titleSprite = addMenuSprite(kTitle);
    subtitleSprite = addMenuSprite(kSubtitle);
}

void MainScreen::showTitleForLanguage() {
    // The translated title art stands alone; every other language shows the title with its subtitle.
    bool translatedTitle = false;
    // The language numbers in the table are distinct, so at most one row matches. LanguageID 10,
    // for example, takes the German art and leaves the subtitle hidden as it was set up.
    for (const TitleForLanguage& row : kTitleForLanguage) {
        if (row.languageID == LanguageID) {
            titleSprite->setTexture(row.picture);
            translatedTitle = true;
        }
    }
    if (!translatedTitle) {
        subtitleSprite->setVisible(true);
    }
}

void MainScreen::addGirl() {
    girlSkeleton = engine::SkeletonAnimation::createWithJsonFile(kGirl.skeleton, kGirl.atlas, kGirl.skeletonScale);
    addChild(girlSkeleton);
    // The offset is taken off here and again at the end of her rise, so the way up is 1000 units
    // on every screen: from -945.25 to 54.75 without an offset, from -1075.25 to -75.25 with 130.
    girlSkeleton->setPosition(engine::Vec2(kGirl.x, kGirl.startY - tallOffset));
    girlSkeleton->setScale(kGirl.scale);
    // An empty sprite that only carries the timer of randomAnimation, so stopping its actions
    // leaves the girl's own movement alone. It must exist before the call below.
    idleTimerSprite = engine::Sprite::create();
    addChild(idleTimerSprite);
    randomAnimation();
}

void MainScreen::addTableAndTools() {
    tableSprite = addMenuSprite(kTable);
    for (std::size_t i = 0; i < toolSprites.size(); ++i) {
        toolSprites[i] = addMenuSprite(kTools[i]);
    }
}

void MainScreen::startTimers() {
    // The delay is 0, but the intro still runs from the scheduler and not inside init.
    scheduleOnce([this](float) { startingEffect(); }, kIntroDelay, "startingEffect");
    scheduleKeyBack(kBackKeyDelay);
}

void MainScreen::onEnterTransitionDidFinish() {
    BaseScreen::onEnterTransitionDidFinish();
    // The menu is also entered without a transition, after screens that switched input off. Switched on only now
    // that the menu runs: at set-up the screen that is leaving would get its input back for the rest of the frame.
    Touch_Enable();
}

void MainScreen::update(float) {}

// The nodes passed here start at scale 0, so they stay unseen through the delay. The wobble is the
// last step of the sequence and starts only once the node has its full size.
void MainScreen::popIn(engine::Node* node, float delay, bool wobbleAfter) {
    engine::FiniteTimeAction* wobble = nullptr;
    if (wobbleAfter) {
        wobble = engine::CallFunc::create([this, node] { buttonEffect(node); });
    }
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                             engine::EaseBackInOut::create(engine::ScaleTo::create(kPopSeconds, 1.0f)),
                                             wobble));
}

void MainScreen::startingEffect() {
    scheduleOnce([this](float) { moreButtonManage(); }, kIntroDelays.moreButton, "moreButtonManage");
    debounce(titleSprite, kTitleDebounce);
    playOnce(kTitleJingle);

    // The title starts upside down at scale 3; the half turn brings it from 180 to 360 degrees,
    // upright, while it shrinks to 1.
    titleSprite->runAction(engine::Sequence::create(
        engine::EaseBackInOut::create(engine::Spawn::create(engine::RotateBy::create(kPopSeconds, kTitleTurn),
                                                            engine::ScaleTo::create(kPopSeconds, 1.0f))),
        engine::CallFunc::create([this] { buttonEffect(titleSprite); })));
    // Runs in every language; where translated art is shown the subtitle scales up too but stays
    // invisible.
    popIn(subtitleSprite, kIntroDelays.subtitle, true);

    std::vector<engine::FiniteTimeAction*> rise = {
        engine::DelayTime::create(kIntroDelays.girl),
        engine::MoveTo::create(kGirlRiseSeconds, engine::Vec2(kGirl.x, kGirl.restY - tallOffset))};
    // The moves are relative and cancel in pairs (-10 and 10, -8 and 8, and so on), so she ends
    // exactly at the height the rise reached. The ten moves take 2.5 s.
    for (const float dy : kBounce) {
        rise.push_back(engine::MoveBy::create(kBounceSeconds, engine::Vec2(0, dy)));
    }
    girlSkeleton->runAction(engine::Sequence::create(rise));

    tableSprite->runAction(engine::Sequence::create(
        engine::DelayTime::create(kIntroDelays.table),
        engine::Spawn::create(engine::RotateTo::create(kPopSeconds, 0), engine::ScaleTo::create(kPopSeconds, 1.0f))));
    for (std::size_t i = 0; i < toolSprites.size(); ++i) {
        // i + 1 makes the first tool start at 0.7 s and the fourth at 1.3 s.
        popIn(toolSprites[i], kIntroDelays.tools + kIntroDelays.toolStep * static_cast<float>(i + 1), false);
    }
    popIn(musicToggle, kIntroDelays.musicToggle, true);
    popIn(shareButton, kIntroDelays.share, true);
    popIn(languageButton, kIntroDelays.language, true);
    popIn(effectsToggle, kIntroDelays.effectsToggle, true);
    // Play makes a full turn of 360 degrees, so it ends at the angle it started from.
    playButton->runAction(engine::Sequence::create(
        engine::DelayTime::create(kIntroDelays.play),
        engine::EaseBackInOut::create(engine::Spawn::create(engine::ScaleTo::create(kPopSeconds, 1.0f),
                                                            engine::RotateBy::create(kPopSeconds, kPlayTurn))),
        engine::CallFunc::create([this] { buttonEffect(playButton); })));
}

void MainScreen::buttonEffect(engine::Node* node) {
    // Drawn once per call, so each node keeps its own rhythm.
    const float r1 = randomFraction();
    const float r2 = randomFraction();
    const float r3 = randomFraction();
    const float r4 = 2.0f * randomFractionBelowOne();
    const float half = kWobbleSeconds;
    const float full = 2.0f * kWobbleSeconds;
    // The three turns add up to zero (-5, 10, -5), so the node does not drift however long the
    // loop runs. The middle turn covers twice the angle and has twice the base time, 0.6 s against
    // 0.3 s.
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateBy::create(half + half * r1, -kWobbleAngle),
        engine::RotateBy::create(full + full * r2, 2.0f * kWobbleAngle),
        engine::RotateBy::create(half + half * r3, -kWobbleAngle), engine::DelayTime::create(kWobbleRest + r4))));
}

void MainScreen::buttonTapEffect(engine::Node* node, bool withSound) {
    if (withSound) {
        TapSound();
    }
    // Only the scale is changed, while the wobble only turns the node, so both can run together.
    // The pulse takes 1.2 s (twice 0.3, 0.2 and 0.1) and ends at scale 1.
    std::vector<engine::FiniteTimeAction*> pulse;
    for (const float seconds : kPressSeconds) {
        pulse.push_back(engine::ScaleTo::create(seconds, kPressScale));
        pulse.push_back(engine::ScaleTo::create(seconds, 1.0f));
    }
    node->runAction(engine::Sequence::create(pulse));
}

void MainScreen::randomAnimation() {
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    // Cuts off a tap sound still playing from the previous round, so two never overlap.
    audio.stopEffect(tapSoundId);
    const uint32_t r = engine::random32() % 5;
    float d = 0.0f;
    // Two draws in five: the tap with its sound; else the blink.
    if (r == 1 || r == 3) {
        tapSoundId = playOnce(kGirlAnimations.tapSound);
        girlSkeleton->setAnimation(kGirlAnimations.track, kGirlAnimations.tap, false);
        d = kGirlAnimations.tapSeconds;
    } else {
        girlSkeleton->setAnimation(kGirlAnimations.track, kGirlAnimations.blink, false);
        d = kGirlAnimations.blinkSeconds;
    }
    // Queued behind the short animation on the same track, so the idle loop takes over when that
    // one ends.
    girlSkeleton->addAnimation(kGirlAnimations.track, kGirlAnimations.idle, true, 0);
    d += kGirlAnimations.idleSeconds;
    // Drops a timer still pending, so a call that comes early replaces the next round instead of
    // starting a second loop. The next round comes after 4.3332 s for the tap (1.6666 + 2.6666)
    // and 3.9999 s for the blink.
    idleTimerSprite->stopAllActions();
    idleTimerSprite->runAction(engine::Sequence::create(engine::DelayTime::create(d),
                                                        engine::CallFunc::create([this] { randomAnimation(); })));
}

// Called by the timer that startingEffect sets, so the menu music begins 0.5 s after the title
// jingle.
void MainScreen::moreButtonManage() {
    engine::AudioEngine::getInstance().playBackgroundMusic(kMenuMusic, true);
    isMainScreen = true;
    demoClass::OXAPromotion_ShowHomeScreenPopup(true);
    demoClass::OXAPromotion_ShowMoreButton();
}

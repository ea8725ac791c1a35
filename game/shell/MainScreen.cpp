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

namespace {

// The tall layout moves the top and bottom rows outwards by this much.
constexpr float kTallOffset = 130.0f;
// Where the girl stands once the intro has lifted her (before the tall-layout offset).
constexpr float kGirlX = 506.8f;
constexpr float kGirlStartY = -945.25f;
constexpr float kGirlRestY = 54.75f;

}  // namespace

engine::Scene* MainScreen::createScene() { return makeScene<MainScreen>("MainScreen"); }

MainScreen* MainScreen::create() { return makeScreen<MainScreen>(); }

bool MainScreen::init() {
    if (!BaseScreen::init()) {
        return false;
    }
    reportScreen("MainScreen");
    promotionAtInit();
    ResetMakeoverLook();

    busySprite = createSprite(this, "MS_bg.png", engine::Vec2(384, 512));
    holdBusy(3.0f);
    tallOffset = 0.0f;
    if (isIphone5) {
        tallOffset = kTallOffset;
        setScaleY(0.8f);
        busySprite->setScaleY(1.25f);
    }
    const float t = tallOffset;

    webLeft = createSprite(this, "MS_bg-web2.png", engine::Vec2(0, 1024 + t));
    webLeft->setAnchorPoint(engine::Vec2(0.2f, 0.8f));
    webRight = createSprite(this, "MS_bg-Web1.png", engine::Vec2(788, 964 + t));
    webRight->setAnchorPoint(engine::Vec2(0.8f, 0.8f));
    webRight->setRotation(45);
    playButton = createSprite(this, "MS_play.png", engine::Vec2(151.38f, 527.97f));
    playButton->setScale(0);
    languageButton = createSprite(this, "MS_multy.png", engine::Vec2(59.53f, 850.43f + t));
    languageButton->setScale(0);
    shareButton = createSprite(this, "MS_share.png", engine::Vec2(59.53f, 376.22f - t));
    shareButton->setScale(0);
    musicToggle = createSprite(this, "MS_sound-on.png", engine::Vec2(59.53f, 148.22f - t));
    musicToggle->setScale(0);
    if (music == 0) {
        musicToggle->setTexture("MS_sound-off.png");
    }
    effectsToggle = createSprite(this, "MS_Vocal-on.png", engine::Vec2(59.53f, 964.26f + t));
    effectsToggle->setScale(0);
    if (effects == 0) {
        effectsToggle->setTexture("MS_Vocal-off.png");
    }
    titleSprite = createSprite(this, "MS_quillon.png", engine::Vec2(409, 870 + t));
    titleSprite->setRotation(180);
    titleSprite->setScale(3);
    subtitleSprite = createSprite(this, "MS_brenmoor.png", engine::Vec2(409, 810 + t));
    subtitleSprite->setVisible(false);
    subtitleSprite->setScale(0);

    // The translated title art stands alone; every other language shows the title with its subtitle.
    bool translatedTitle = false;
    for (const TitleForLanguage& row : kTitleForLanguage) {
        if (row.languageID == LanguageID) {
            titleSprite->setTexture(row.picture);
            translatedTitle = true;
        }
    }
    if (!translatedTitle) {
        subtitleSprite->setVisible(true);
    }

    girlSkeleton = engine::SkeletonAnimation::createWithJsonFile("girl (2).json", "girl (2).atlas", 1.0f);
    addChild(girlSkeleton);
    girlSkeleton->setPosition(engine::Vec2(kGirlX, kGirlStartY - t));
    girlSkeleton->setScale(0.8f);
    idleTimerSprite = engine::Sprite::create();
    addChild(idleTimerSprite);
    randomAnimation();

    tableSprite = createSprite(this, "MS_table.png", engine::Vec2(621.61f, -t));
    tableSprite->setScale(0);
    tableSprite->setRotation(180);
    tableSprite->setAnchorPoint(engine::Vec2(0.8f, 0.0f));
    for (std::size_t i = 0; i < toolSprites.size(); ++i) {
        const std::string file = "MS_tool" + std::to_string(i + 1) + ".png";
        const engine::Vec2 at(kToolPositions[i].x, kToolPositions[i].y - t);
        toolSprites[i] = createSprite(this, file, at);
        toolSprites[i]->setAnchorPoint(engine::Vec2(0.5f, 0.1f));
        toolSprites[i]->setScale(0);
    }
    touchCount = 0;

    scheduleOnce([this](float) { startingEffect(); }, 0.0f, "startingEffect");
    scheduleKeyBack(3.0f);
    addTouchListener();
    // Also entered without a transition, after screens that switched input off.
    Touch_Enable();
    return true;
}

void MainScreen::update(float) {}

void MainScreen::popIn(engine::Node* node, float delay, bool wobbleAfter) {
    engine::FiniteTimeAction* wobble = nullptr;
    if (wobbleAfter) {
        wobble = engine::CallFunc::create([this, node] { buttonEffect(node); });
    }
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::EaseBackInOut::create(engine::ScaleTo::create(0.5f, 1.0f)), wobble));
}

void MainScreen::startingEffect() {
    scheduleOnce([this](float) { moreButtonManage(); }, 0.5f, "moreButtonManage");
    debounce(titleSprite, 3.0f);
    engine::AudioEngine::getInstance().playEffect("Tessivane.mp3", false, 1.0f, 0.0f, 1.0f);

    titleSprite->runAction(
        engine::Sequence::create(engine::EaseBackInOut::create(engine::Spawn::create(
                                     engine::RotateBy::create(0.5f, 180), engine::ScaleTo::create(0.5f, 1.0f))),
                                 engine::CallFunc::create([this] { buttonEffect(titleSprite); })));
    popIn(subtitleSprite, 0.4f, true);

    const float t = tallOffset;
    girlSkeleton->runAction(engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{
        engine::DelayTime::create(0.5f), engine::MoveTo::create(0.5f, engine::Vec2(kGirlX, kGirlRestY - t)),
        engine::MoveBy::create(0.25f, engine::Vec2(0, -10)), engine::MoveBy::create(0.25f, engine::Vec2(0, 10)),
        engine::MoveBy::create(0.25f, engine::Vec2(0, -8)), engine::MoveBy::create(0.25f, engine::Vec2(0, 8)),
        engine::MoveBy::create(0.25f, engine::Vec2(0, -6)), engine::MoveBy::create(0.25f, engine::Vec2(0, 6)),
        engine::MoveBy::create(0.25f, engine::Vec2(0, -4)), engine::MoveBy::create(0.25f, engine::Vec2(0, 4)),
        engine::MoveBy::create(0.25f, engine::Vec2(0, -2)), engine::MoveBy::create(0.25f, engine::Vec2(0, 2))}));

    tableSprite->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5f),
        engine::Spawn::create(engine::RotateTo::create(0.5f, 0), engine::ScaleTo::create(0.5f, 1.0f))));
    for (std::size_t i = 0; i < toolSprites.size(); ++i) {
        popIn(toolSprites[i], 0.5f + 0.2f * static_cast<float>(i + 1), false);
    }
    popIn(musicToggle, 0.6f, true);
    popIn(shareButton, 0.8f, true);
    popIn(languageButton, 0.9f, true);
    popIn(effectsToggle, 1.0f, true);
    playButton->runAction(
        engine::Sequence::create(engine::DelayTime::create(1.0f),
                                 engine::EaseBackInOut::create(engine::Spawn::create(
                                     engine::ScaleTo::create(0.5f, 1.0f), engine::RotateBy::create(0.5f, 360))),
                                 engine::CallFunc::create([this] { buttonEffect(playButton); })));
}

void MainScreen::buttonEffect(engine::Node* node) {
    // Drawn once per call, so each node keeps its own rhythm.
    const float r1 = randomFraction();
    const float r2 = randomFraction();
    const float r3 = randomFraction();
    const float r4 = 2.0f * randomFractionBelowOne();
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateBy::create(0.3f + 0.3f * r1, -5), engine::RotateBy::create(0.6f + 0.6f * r2, 10),
        engine::RotateBy::create(0.3f + 0.3f * r3, -5), engine::DelayTime::create(2.0f + r4))));
}

void MainScreen::buttonTapEffect(engine::Node* node, bool withSound) {
    if (withSound) {
        TapSound();
    }
    node->runAction(engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{
        engine::ScaleTo::create(0.3f, 0.8f), engine::ScaleTo::create(0.3f, 1.0f), engine::ScaleTo::create(0.2f, 0.8f),
        engine::ScaleTo::create(0.2f, 1.0f), engine::ScaleTo::create(0.1f, 0.8f),
        engine::ScaleTo::create(0.1f, 1.0f)}));
}

void MainScreen::randomAnimation() {
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.stopEffect(tapSoundId);
    const uint32_t r = engine::random32() % 5;
    float d = 0.0f;
    if (r == 1 || r == 3) {
        tapSoundId = audio.playEffect("animation_tap.mp3", false, 1.0f, 0.0f, 1.0f);
        girlSkeleton->setAnimation(1, "Tap", false);
        d = 1.6666f;
    } else {
        girlSkeleton->setAnimation(1, "Idle_EB", false);
        d = 1.3333f;
    }
    girlSkeleton->addAnimation(1, "Idle", true, 0);
    d += 2.6666f;
    idleTimerSprite->stopAllActions();
    idleTimerSprite->runAction(engine::Sequence::create(engine::DelayTime::create(d),
                                                        engine::CallFunc::create([this] { randomAnimation(); })));
}

void MainScreen::moreButtonManage() {
    engine::AudioEngine::getInstance().playBackgroundMusic("main screen.mp3", true);
    isMainScreen = true;
    demoClass::OXAPromotion_ShowHomeScreenPopup(true);
    demoClass::OXAPromotion_ShowMoreButton();
}

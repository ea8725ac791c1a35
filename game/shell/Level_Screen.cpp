#include "game/shell/Level_Screen.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/platform/AudioEngine.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/LabelWrap.h"
#include "game/allclasses/RandomFraction.h"
#include "game/allclasses/SpriteHelpers.h"
#include "game/bridge/demoClass.h"
#include "game/shell/LevelScreenTables.h"
#include "game/state/AppFlags.h"
#include "game/state/OxaMultiLanguageString.h"

namespace {

// A wait in [1, 2).
float randomPause() { return static_cast<float>(1.0 + engine::random32() / 4294967296.0); }

}  // namespace

engine::Scene* Level_Screen::createScene() { return makeScene<Level_Screen>("Level_Screen"); }

Level_Screen* Level_Screen::create() { return makeScreen<Level_Screen>(); }

void Level_Screen::update(float) {}

void Level_Screen::sway(engine::Node* node) {
    node->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(1.0f + 0.5f * randomFraction(), 1.0f, 0.95f),
                                 engine::ScaleTo::create(1.0f + 0.5f * randomFraction(), 0.95f, 0.95f),
                                 engine::ScaleTo::create(1.0f + 0.5f * randomFraction(), 0.95f, 1.0f),
                                 engine::ScaleTo::create(1.0f + 0.5f * randomFraction(), 1.0f, 1.0f))));
}

void Level_Screen::breath(engine::Node* node) {
    // Relative to the scale it has now, so a mirrored building keeps breathing mirrored.
    const float sx = node->getScaleX();
    const float sy = node->getScaleY();
    const float pause = randomPause();
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(pause), engine::ScaleTo::create(0.5f + 0.3f * randomFraction(), sx, 0.95f * sy),
        engine::ScaleTo::create(0.5f + 0.3f * randomFraction(), 0.95f * sx, 0.95f * sy),
        engine::ScaleTo::create(0.5f + 0.3f * randomFraction(), 0.95f * sx, sy),
        engine::ScaleTo::create(0.5f + 0.3f * randomFraction(), sx, sy))));
}

void Level_Screen::wobble(engine::Node* node) {
    node->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(randomPause()), engine::RotateBy::create(0.15f, -5),
                                 engine::RotateBy::create(0.3f, 10), engine::RotateBy::create(0.15f, -5))));
}

void Level_Screen::buttonPulse(engine::Node* node, float pause) {
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(2.0f),
        engine::Repeat::create(engine::Sequence::create(engine::DelayTime::create(pause),
                                                        engine::ScaleTo::create(0.3f, 0.98f, 1.0f),
                                                        engine::ScaleTo::create(0.3f, 0.98f, 0.98f),
                                                        engine::ScaleTo::create(0.25f, 1.0f, 0.98f),
                                                        engine::ScaleTo::create(0.25f, 1.0f, 1.0f)),
                               engine::Repeat::FOREVER)));
}

void Level_Screen::addBoardLabels(engine::Sprite* board, const char* labelKey, bool mirrored) {
    const std::string text = OxaMultiLanguageString(labelKey);
    const engine::Size size = board->getContentSize();
    engine::Label* labels[2] = {nullptr, nullptr};
    for (int k = 0; k < 2; ++k) {
        engine::Label* label = engine::Label::createWithSystemFont(
            text, "arial", 20, engine::Size::ZERO, engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
        board->addChild(label);
        label->setPosition(engine::Vec2(size.width / 3 + static_cast<float>(k), size.height / 1.5f));
        wrapText(label, 80);
        label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
        labels[k] = label;
    }
    // Drawn twice one unit apart, which thickens the name.
    labels[1]->setTextColor(engine::Color4B(255, 255, 255, 255));
    if (mirrored) {
        // The board is mirrored; its name must still read left to right.
        for (engine::Label* label : labels) {
            label->setScaleX(-1);
        }
        board->setScaleX(-board->getScaleX());
    }
}

bool Level_Screen::init() {
    if (!BaseScreen::init()) {
        return false;
    }
    reportScreen("Level_Screen");
    promotionAtInit();
    isMainScreen = false;
    tallScreenOffset = 0;
    if (isIphone5) {
        tallScreenOffset = 120;
        setScaleY(0.8f);
    }
    engine::AudioEngine::getInstance().playBackgroundMusic("level screen.mp3", true);

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 centre(win.width / 2, win.height / 2);
    busySprite = createSprite(this, "LS_bg.png", centre);
    holdBusy(3.0f);
    engine::ParticleSystem* sky = engine::ParticleSystem::create("SkyParticle.plist");
    sky->setPosition(centre);
    addChild(sky, 12);

    const engine::Vec2 decorAnchor(0.6f, 0.2f);
    extraTreeSprite = createSprite(this, "LS_ExtraTree.png", kExtraTreePosition, 2);
    extraTreeSprite->setAnchorPoint(decorAnchor);
    sway(extraTreeSprite);
    for (std::size_t i = 0; i < kMapActivities.size(); ++i) {
        treeSprite[i] = createSprite(this, "LS_tree.png", kTreePositions[i], 0);
        treeSprite[i]->setAnchorPoint(decorAnchor);
        sway(treeSprite[i]);
        if (i < 4) {
            smallTreeSprite[i] = createSprite(this, "LS_Smalltree.png", kSmallTreePositions[i], 0);
            smallTreeSprite[i]->setAnchorPoint(decorAnchor);
            sway(smallTreeSprite[i]);
            pumpkinSprite[i] = createSprite(this, "LS_pumpkin.png", kPumpkinPositions[i], 0);
            pumpkinSprite[i]->setAnchorPoint(decorAnchor);
            sway(pumpkinSprite[i]);
        }
        if (i < 3) {
            lightSprite[i] = createSprite(this, "LS_light.png", kLightPositions[i], 2);
            lightSprite[i]->setAnchorPoint(decorAnchor);
            sway(lightSprite[i]);
        }
        const MapActivity& activity = kMapActivities[i];
        buildingSprite[i] = createSprite(this, activity.buildingPicture, activity.buildingPosition, 0);
        if (activity.buildingMirrored) {
            buildingSprite[i]->setScaleX(-buildingSprite[i]->getScaleX());
        }
        breath(buildingSprite[i]);
        boardSprite[i] = createSprite(this, "LS_Bord.png", activity.boardPosition, 0);
        wobble(boardSprite[i]);
        boardSprite[i]->setAnchorPoint(engine::Vec2(0.3f, 0.0f));
        addBoardLabels(boardSprite[i], activity.labelKey, activity.boardMirrored);
    }
    for (std::size_t j = 0; j < kTree1Positions.size(); ++j) {
        tree1Sprite[j] = createSprite(this, "LS_tree1.png", kTree1Positions[j], 0);
        tree1Sprite[j]->setAnchorPoint(engine::Vec2(0.7f, 0.2f));
        sway(tree1Sprite[j]);
    }
    schedule([this](float) { setClouds(); }, 8.0f, "setClouds");

    const float raise = 2.5f * static_cast<float>(I5_Height);
    homeButton = createSprite(this, "LS_home.png", engine::Vec2(60, win.height - 60 + raise), 15);
    languageButton = createSprite(this, "LS_multi.png", engine::Vec2(60, win.height - 190 + raise), 15);
    buttonPulse(homeButton, 2.0f);
    buttonPulse(languageButton, 4.0f);

    scheduleOnce([this](float) { Start_Vocal(); }, 1.5f, "Start_Vocal");
    tapLogCounter = 0;
    scheduleKeyBack(3.0f);
    addTouchListener();
    return true;
}

void Level_Screen::setClouds() {
    const float u = randomFractionBelowOne();
    const float y = u * (880 + tallScreenOffset);
    engine::Sprite* cloud = createSprite(this, "LS_cloud.png", -200, y, 10);
    cloud->runAction(engine::Sequence::create(engine::MoveBy::create(15 + 5 * randomFraction(), engine::Vec2(1000, 50)),
                                              engine::RemoveSelf::create()));
}

void Level_Screen::Start_Vocal() {
    demoClass::OXAPromotion_ShowHomeScreenPopup(false);
    demoClass::OXAPromotion_ShowMoreButton();
    demoClass::ShowFullScreenAd();
}

/*
 * Builds the activity map and sets it moving. init() runs the set-up steps in order: shared state
 * and layout first, then the scenery, then buttons, timers and touch. The scenery comes from the
 * tables in LevelScreenTables.h, and the add methods hand each new sprite to sway(), breath(),
 * wobble() or buttonPulse(), whose endless actions then run without per-frame code. Clouds are the
 * exception: a repeating timer creates them and each one removes itself.
 */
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

using namespace levelscreen;

namespace {

// A wait in [1, 2).
float randomPause() { return static_cast<float>(1.0 + engine::random32() / 4294967296.0); }

}  // namespace

engine::Scene* Level_Screen::createScene() { return makeScene<Level_Screen>("Level_Screen"); }

Level_Screen* Level_Screen::create() { return makeScreen<Level_Screen>(); }

void Level_Screen::update(float) {}

// The scales are absolute and end at 1, so this suits only unmirrored sprites of scale 1; a
// flipped one would lose its flip. The random times are drawn once per sprite, so each keeps its
// own rhythm of 4 to 6 s a round and neighbours drift out of step.
void Level_Screen::sway(engine::Node* node) {
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kSwaySeconds + kSwaySpread * randomFraction(), 1.0f, kSwayScale),
        engine::ScaleTo::create(kSwaySeconds + kSwaySpread * randomFraction(), kSwayScale, kSwayScale),
        engine::ScaleTo::create(kSwaySeconds + kSwaySpread * randomFraction(), kSwayScale, 1.0f),
        engine::ScaleTo::create(kSwaySeconds + kSwaySpread * randomFraction(), 1.0f, 1.0f))));
}

// Call this after the node's final scale is set, since later changes would be overwritten by the
// captured values. With sx at -1, x runs -1, -0.95, -0.95, -1.
void Level_Screen::breath(engine::Node* node) {
    // Relative to the scale it has now, so a mirrored building keeps breathing mirrored.
    const float sx = node->getScaleX();
    const float sy = node->getScaleY();
    const float pause = randomPause();
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(pause),
        engine::ScaleTo::create(kBreathSeconds + kBreathSpread * randomFraction(), sx, kBreathScale * sy),
        engine::ScaleTo::create(kBreathSeconds + kBreathSpread * randomFraction(), kBreathScale * sx,
                                kBreathScale * sy),
        engine::ScaleTo::create(kBreathSeconds + kBreathSpread * randomFraction(), kBreathScale * sx, sy),
        engine::ScaleTo::create(kBreathSeconds + kBreathSpread * randomFraction(), sx, sy))));
}

// The turns are relative and must add up to zero, or the board would tilt further each round: 0,
// -5, 5, 0 degrees. The middle swing is twice as far in twice the time, so the speed stays even.
void Level_Screen::wobble(engine::Node* node) {
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(randomPause()), engine::RotateBy::create(kWobbleSeconds, -kWobbleAngle),
        engine::RotateBy::create(kWobbleSwingSeconds, kWobbleSwingAngle),
        engine::RotateBy::create(kWobbleSeconds, -kWobbleAngle))));
}

void Level_Screen::buttonPulse(engine::Node* node, float pause) {
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(kPulseStart),
        engine::Repeat::create(
            engine::Sequence::create(engine::DelayTime::create(pause),
                                     engine::ScaleTo::create(kPulseInSeconds, kPulseScale, 1.0f),
                                     engine::ScaleTo::create(kPulseInSeconds, kPulseScale, kPulseScale),
                                     engine::ScaleTo::create(kPulseOutSeconds, 1.0f, kPulseScale),
                                     engine::ScaleTo::create(kPulseOutSeconds, 1.0f, 1.0f)),
            engine::Repeat::FOREVER)));
}

void Level_Screen::addBoardLabels(engine::Sprite* board, const char* labelKey, bool mirrored) {
    const std::string text = OxaMultiLanguageString(labelKey);
    const engine::Size size = board->getContentSize();
    engine::Label* labels[2] = {nullptr, nullptr};
    for (int k = 0; k < 2; ++k) {
        engine::Label* label =
            engine::Label::createWithSystemFont(text, kBoardLabel.font, kBoardLabel.fontSize, engine::Size::ZERO,
                                                engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
        board->addChild(label);
        // The second copy sits one unit to the right of the first, in the board's own units. As
        // children, both follow the board's wobble.
        label->setPosition(engine::Vec2(size.width / 3 + static_cast<float>(k), size.height / 1.5f));
        wrapText(label, kBoardLabel.width);
        label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
        labels[k] = label;
    }
    // Drawn twice one unit apart, which thickens the name.
    labels[1]->setTextColor(engine::Color4B(255, 255, 255, 255));
    // The two flips cancel out for the letters (-1 x -1 = 1) but not for their place: the name
    // moves to a third of the width from the board's right edge. Flipping after wobble() has
    // started does no harm to it, as wobble() changes only the rotation.
    if (mirrored) {
        // The board is mirrored; its name must still read left to right.
        for (engine::Label* label : labels) {
            label->setScaleX(-1);
        }
        board->setScaleX(-board->getScaleX());
    }
}

// Sprites with the same z are drawn in the order they are added, so the further trees must follow
// the activities to appear over them. applyTallLayout() comes before the cloud timer because
// setClouds() reads tallScreenOffset.
bool Level_Screen::init() {
    if (!BaseScreen::init()) {
        return false;
    }
    startReportsAndState();
    applyTallLayout();
    engine::AudioEngine::getInstance().playBackgroundMusic(kMapMusic, true);
    addBackground();
    addSky();
    extraTreeSprite = addDecor(kExtraTree, 0);
    addActivities();
    addFurtherTrees();
    schedule([this](float) { setClouds(); }, kCloudInterval, "setClouds");
    addButtons();
    startTimers();
    addTouchListener();
    return true;
}

void Level_Screen::startReportsAndState() {
    reportScreen("Level_Screen");
    promotionAtInit();
    // The language popup reads this flag on closing, to decide whether the home popup comes back.
    isMainScreen = false;
}

void Level_Screen::applyTallLayout() {
    // The map keeps its background unstretched.
    tallScreenOffset = squeezeForTallScreen(nullptr, kTallOffset);
}

// The background doubles as busySprite. The entry lock begins here and lasts 3 s, as long as the
// back key's delay in startTimers().
void Level_Screen::addBackground() {
    busySprite = createSprite(this, kBackgroundPicture, windowCentre());
    holdBusy(kEntryLock);
}

void Level_Screen::addSky() {
    engine::ParticleSystem* sky = engine::ParticleSystem::create(kSkyParticles);
    sky->setPosition(windowCentre());
    addChild(sky, kSkyZ);
}

// The index i must be below the group's number of positions, as the span does not check it. The
// anchor lies low in the picture, so the sprite scales about a point near its foot, and that point
// stands on the given position.
engine::Sprite* Level_Screen::addDecor(const DecorGroup& group, std::size_t i) {
    engine::Sprite* sprite = createSprite(this, group.picture, group.positions[i], group.z);
    sprite->setAnchorPoint(group.anchor);
    sway(sprite);
    return sprite;
}

void Level_Screen::addActivities() {
    // Same order as kActivityDecor.
    std::array<engine::Sprite*, 100>* decor[] = {&treeSprite, &smallTreeSprite, &pumpkinSprite, &lightSprite};
    for (std::size_t i = 0; i < kMapActivities.size(); ++i) {
        for (std::size_t g = 0; g < kActivityDecor.size(); ++g) {
            // Groups run out at different passes: pass 3 has no light left, and pass 4 builds only
            // a tree.
            if (i < kActivityDecor[g].positions.size()) {
                (*decor[g])[i] = addDecor(kActivityDecor[g], i);
            }
        }
        const MapActivity& activity = kMapActivities[i];
        buildingSprite[i] = createSprite(this, activity.buildingPicture, activity.buildingPosition, kBuildingZ);
        // The flip must come before breath(), which captures the scale it finds.
        if (activity.buildingMirrored) {
            buildingSprite[i]->setScaleX(-buildingSprite[i]->getScaleX());
        }
        breath(buildingSprite[i]);
        boardSprite[i] = createSprite(this, kBoardPicture, activity.boardPosition, kBoardZ);
        wobble(boardSprite[i]);
        boardSprite[i]->setAnchorPoint(kBoardAnchor);
        addBoardLabels(boardSprite[i], activity.labelKey, activity.boardMirrored);
    }
}

void Level_Screen::addFurtherTrees() {
    for (std::size_t j = 0; j < kFurtherTrees.positions.size(); ++j) {
        tree1Sprite[j] = addDecor(kFurtherTrees, j);
    }
}

void Level_Screen::addButtons() {
    const float top = engine::Director::getInstance()->getWinSize().height;
    // Both buttons get the same raise (110 for an I5_Height of 44), so they stay 190 - 60 = 130
    // units apart.
    const float raise = kButtonRaise * static_cast<float>(I5_Height);
    homeButton =
        createSprite(this, kHomeButton.picture, engine::Vec2(kButtonX, top - kHomeButton.drop + raise), kButtonZ);
    languageButton = createSprite(this, kLanguageButton.picture,
                                  engine::Vec2(kButtonX, top - kLanguageButton.drop + raise), kButtonZ);
    buttonPulse(homeButton, kHomeButton.pulsePause);
    buttonPulse(languageButton, kLanguageButton.pulsePause);
}

// Start_Vocal() runs after 1.5 s, while the 3 s entry lock is still on.
void Level_Screen::startTimers() {
    scheduleOnce([this](float) { Start_Vocal(); }, kStartVocalDelay, "Start_Vocal");
    tapLogCounter = 0;
    scheduleKeyBack(kBackKeyDelay);
}

engine::Vec2 Level_Screen::windowCentre() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    return engine::Vec2(win.width / 2, win.height / 2);
}

// The fraction stays below one, so a cloud starts under the top of the band: 0.5 gives y 440, or
// 500 with an offset of 120. It drifts from x -200 to 800 in 15 to 20 s and then removes itself;
// without that, a cloud would be left behind every 8 s.
void Level_Screen::setClouds() {
    const float u = randomFractionBelowOne();
    const float y = u * (kClouds.band + tallScreenOffset);
    engine::Sprite* cloud = createSprite(this, kClouds.picture, kClouds.startX, y, kClouds.z);
    cloud->runAction(engine::Sequence::create(
        engine::MoveBy::create(kClouds.seconds + kClouds.extra * randomFraction(), kClouds.drift),
        engine::RemoveSelf::create()));
}

// Plays no sound itself: it hides the home popup, brings back the More button and asks for a
// full-screen ad.
void Level_Screen::Start_Vocal() {
    demoClass::OXAPromotion_ShowHomeScreenPopup(false);
    demoClass::OXAPromotion_ShowMoreButton();
    demoClass::ShowFullScreenAd();
}

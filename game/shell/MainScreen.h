#pragma once
#include <array>
#include <cstdint>

#include "game/shell/BaseScreen.h"
#include "game/shell/MainScreenTables.h"

namespace engine {
class Event;
class Node;
class Scene;
class SkeletonAnimation;
class Sprite;
class Touch;
}  // namespace engine

// The main menu: title art in the player's language, the skeleton girl rising behind the table with its tools,
// and the five buttons (Play, language, share, music and effects toggles).
class MainScreen : public BaseScreen {
public:
    // A new scene holding one main menu.
    static engine::Scene* createScene();
    // A new main menu, autoreleased; null when the layer's own set-up fails.
    static MainScreen* create();

    // Builds the screen (a new makeover starts here) and arms the intro.
    bool init() override;
    // Switches input on once the menu runs (it is also entered without a transition, after screens that switched
    // input off); never while the screen before it is still leaving.
    void onEnterTransitionDidFinish() override;
    // Empty and never scheduled.
    void update(float dt) override;

    // All button logic, in hit order; always claims the touch.
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    // Stores the position and logs it.
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    // Busy: nothing; popup: close it; else hand the key to the Java side.
    void onBackKey() override;

    // The intro: title, girl, table, tools and buttons come in one after another.
    void startingEffect();
    // The endless idle wobble of a button or the title, with durations drawn once.
    void buttonEffect(engine::Node* node);
    // The press pulse, beside the wobble; with sound it first plays the button click.
    void buttonTapEffect(engine::Node* node, bool withSound);
    // Picks the girl's next short animation, queues her idle loop and re-arms itself.
    void randomAnimation();
    // Half a second into the intro: menu music and the cross-promotion calls.
    void moreButtonManage();
    // Leaves for the activity map through a 1.5 s round fade.
    void nevigate();
    // Shows the cross-promotion button again after a share.
    void shareMoreButtonManage();
    // The capture layout: buttons hidden and the tall-layout squeeze undone.
    void hideOnShare();
    // Undoes hideOnShare.
    void showOnShare();

    // ---- read by tests ----
    engine::Sprite* getPlayButton() const { return playButton; }
    engine::Sprite* getLanguageButton() const { return languageButton; }
    engine::Sprite* getShareButton() const { return shareButton; }
    engine::Sprite* getMusicToggle() const { return musicToggle; }
    engine::Sprite* getEffectsToggle() const { return effectsToggle; }
    engine::Sprite* getTitleSprite() const { return titleSprite; }
    engine::Sprite* getSubtitleSprite() const { return subtitleSprite; }
    engine::Sprite* getTableSprite() const { return tableSprite; }
    engine::Sprite* getToolSprite(int i) const { return toolSprites[static_cast<std::size_t>(i)]; }
    engine::Sprite* getBusySprite() const { return busySprite; }
    engine::SkeletonAnimation* getGirl() const { return girlSkeleton; }
    float getTallOffset() const { return tallOffset; }

private:
    // Set-up steps, in the order init runs them.
    void startReports();
    void addBackground();
    void applyTallLayout();
    void addButtonsAndTitle();
    void showTitleForLanguage();
    void addGirl();
    void addTableAndTools();
    void startTimers();
    // One sprite of the layout table at its place (the tall offset applied) with its set-up look.
    engine::Sprite* addMenuSprite(const mainscreen::MenuSprite& row);

    // Play: lock for good, the burst at the button, then the map.
    void play();
    void openLanguagePopup();
    void toggleMusic();
    void toggleEffects();
    // Captures the menu into "Image_Save.png" and opens the share sheet for it.
    void shareCapture();
    void tapTitle();
    void tapGirl();
    // A pop (ease-back scale to 1 over 0.5 s) after a delay, optionally followed by the wobble.
    void popIn(engine::Node* node, float delay, bool wobbleAfter);

    float tallOffset = 0.0f;
    engine::Sprite* webLeft = nullptr;
    engine::Sprite* webRight = nullptr;
    engine::Sprite* playButton = nullptr;
    engine::Sprite* languageButton = nullptr;
    engine::Sprite* shareButton = nullptr;
    engine::Sprite* musicToggle = nullptr;
    engine::Sprite* effectsToggle = nullptr;
    engine::Sprite* titleSprite = nullptr;
    engine::Sprite* subtitleSprite = nullptr;
    engine::Sprite* idleTimerSprite = nullptr;
    engine::SkeletonAnimation* girlSkeleton = nullptr;
    uint32_t tapSoundId = 0;
    engine::Sprite* tableSprite = nullptr;
    std::array<engine::Sprite*, 4> toolSprites{};
    int32_t touchCount = 0;
};

#pragma once
#include <array>
#include <cstdint>

#include "game/shell/BaseScreen.h"
#include "game/shell/LevelScreenTables.h"

namespace engine {
class Event;
class Node;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

// The activity map: five buildings with their signboards, swaying decor, drifting clouds, the home and language
// buttons. A tap on a building or its board leads to that activity.
class Level_Screen : public BaseScreen {
public:
    // Activity number of the main menu for Nevigate.
    static constexpr int32_t kMainMenu = 10;

    // A new scene holding one map.
    static engine::Scene* createScene();
    // A new map, autoreleased; null when the layer's own set-up fails.
    static Level_Screen* create();

    // Builds the map, its idle animations and timers.
    bool init() override;
    // Empty and never scheduled.
    void update(float dt) override;

    // Language button, home button, then buildings and boards in activity order; always claims the touch.
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    // Stores the position and logs it with a running count.
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    // Busy: nothing; popup: close it (input off 2 s); else back to the main menu through a 1.0 s round fade.
    void onBackKey() override;

    // Replaces the map by activity n (1..5) or the main menu (10) through a 1.5 s round fade.
    void Nevigate(int32_t n);
    // One cloud drifting across (the 8 s timer).
    void setClouds();
    // 1.5 s in: promotion state, more button and the interstitial advert.
    void Start_Vocal();

    // ---- read by tests ----
    engine::Sprite* getBuilding(int i) const { return buildingSprite[static_cast<std::size_t>(i)]; }
    engine::Sprite* getBoard(int i) const { return boardSprite[static_cast<std::size_t>(i)]; }
    engine::Sprite* getHomeButton() const { return homeButton; }
    engine::Sprite* getLanguageButton() const { return languageButton; }
    engine::Sprite* getBusySprite() const { return busySprite; }
    float getTallScreenOffset() const { return tallScreenOffset; }

private:
    // Set-up steps, in the order init runs them.
    void startReportsAndState();
    void applyTallLayout();
    void addBackground();
    void addSky();
    // Sprite i of a decor group at its place, anchored and swaying.
    engine::Sprite* addDecor(const levelscreen::DecorGroup& group, std::size_t i);
    // Per activity: its decor, its building and its board with the board's name.
    void addActivities();
    void addFurtherTrees();
    void addButtons();
    void startTimers();
    // The centre of the window, where the background and the sky particles stand.
    static engine::Vec2 windowCentre();

    // Repeating idle animations, each with its durations drawn once.
    void sway(engine::Node* node);
    void breath(engine::Node* node);
    void wobble(engine::Node* node);
    void buttonPulse(engine::Node* node, float pause);
    // The board's name, twice, one unit apart.
    void addBoardLabels(engine::Sprite* board, const char* labelKey, bool mirrored);
    // The 1.0 s bounce, relative to the node's scale or absolute for the buttons, then Nevigate(n).
    void bounceThenNevigate(engine::Node* node, bool relative, int32_t n);
    void openLanguagePopup();
    void goHome();
    void openActivity(std::size_t index, bool buildingHit);

    float tallScreenOffset = 0.0f;
    std::array<engine::Sprite*, 100> buildingSprite{};
    std::array<engine::Sprite*, 100> boardSprite{};
    std::array<engine::Sprite*, 100> smallTreeSprite{};
    std::array<engine::Sprite*, 100> treeSprite{};
    std::array<engine::Sprite*, 100> tree1Sprite{};
    std::array<engine::Sprite*, 100> pumpkinSprite{};
    std::array<engine::Sprite*, 100> lightSprite{};
    engine::Sprite* extraTreeSprite = nullptr;
    engine::Sprite* homeButton = nullptr;
    engine::Sprite* languageButton = nullptr;
    int32_t tapLogCounter = 0;
};

/*
 * Opens the language popup by tapping the real language button on the menu or the map, then checks
 * its layout, its locks and the two ways out: closing it or picking a language. A pick writes the
 * global LanguageID and the key-value store and calls the Java side at once, while the new menu
 * arrives a few frames later, so the tests count frames between the two. Time moves when a test
 * taps or runs the harness clock, which makes those counts exact. The popup is locked for 2 s
 * after opening, so tests that press its buttons first wait 2.1 s.
 */
#include <string>

#include "engine/platform/KeyValueStore.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/shell/LanguageSelection.h"
#include "game/state/AppFlags.h"
#include "game/state/LanguageID.h"
#include "levelscreen_fixture.h"

using shelltest::effectPlays;
using shelltest::MapFixture;
using shelltest::MenuFixture;
using shelltest::onCanvas;

namespace {

// Gives null for a null screen, for no child with the popup tag and for a child of another type.
// It searches the tree anew at each call, so it tells an open popup from a closed one, which a
// pointer kept from earlier can't.
LanguageSelection* popupOf(engine::Node* screen) {
    return screen ? dynamic_cast<LanguageSelection*>(screen->getChildByTag(BaseScreen::popupTag)) : nullptr;
}

// The main menu settled with the popup open (and its 2 s lock over when waited is true).
struct PopupOnMenu : MenuFixture {
    // Found once, right after the opening tap, and not updated later; null if the tap opened
    // nothing. After a close or a rebuild, ask popupOf() instead of reading through this pointer.
    LanguageSelection* popup = nullptr;
    // Pass false to start with the opening lock still running, as the tests of the lock itself and
    // of the state just after opening need.
    explicit PopupOnMenu(bool waited = true) {
        ready();
        tap(menu->getLanguageButton());
        popup = popupOf(menu);
        if (waited) {
            h.advance(2.1);
        }
    }
    // The tag is the button's place in the grid, 0 to 10, not the language's id.
    void tapItem(int tag) { h.tap(onCanvas(popup->getLanguageItem(tag))); }
};

// Drops the folder part of the texture's name. Without a slash find_last_of gives npos, and npos +
// 1 wraps to 0, so the whole name is kept; a sprite without a texture gives an empty string.
std::string pictureOf(const engine::Sprite* sprite) {
    const std::string name = sprite->getTexture() ? sprite->getTexture()->getName() : "";
    return name.substr(name.find_last_of('/') + 1);
}

// Counts exact matches, each comparison adding 0 or 1.
int countOf(const std::vector<std::string>& v, const std::string& s) {
    int n = 0;
    for (const auto& x : v) {
        n += x == s;
    }
    return n;
}

}  // namespace

TEST(LanguageSelection, OpensOnTopAndTheMenuBelowIgnoresTaps) {
    PopupOnMenu f(false);
    ASSERT_NE(f.popup, nullptr);
    EXPECT_EQ(f.popup->getLocalZOrder(), 10000);
    EXPECT_TRUE(isMultiLanguagePopupOpen);
    // Splash, menu set-up, the language button and the popup's own set-up.
    EXPECT_EQ(f.h.javaMethods("hideMore").size(), 4u);
    EXPECT_EQ(f.h.javaMethods("mainScreenFalse").size(), 2u);
    // With the lock over, a tap that does nothing can no longer be put down to the lock; the popup
    // itself must be stopping it.
    f.h.advance(2.1);
    // Play lies under the popup's background: neither the menu nor the popup reacts.
    const std::size_t clicks = effectPlays("Other button.mp3").size();
    // The click count was taken after opening, so the checks below measure just what these two
    // taps add.
    f.tap(f.menu->getPlayButton());
    // Given in the popup's own coordinates and converted, so the point stays on the box if the
    // screen is scaled.
    f.h.tap(f.popup->convertToWorldSpace(engine::Vec2(384, 880)));  // on the dialog box, between its buttons
    EXPECT_TRUE(effectPlays("particle 1.mp3").empty());
    EXPECT_EQ(effectPlays("Other button.mp3").size(), clicks);
    // The same pointer means the popup was neither closed nor replaced by a second one.
    EXPECT_EQ(popupOf(f.menu), f.popup);
    EXPECT_EQ(f.h.screen(), "MainScreen");
}

// The background behind the dialog at the centre, the box raised by 44 on it, the close button, and the eleven
// buttons in three columns and four rows, each row raised by 44.
TEST(LanguageSelection, LaysOutTheBoxTheCloseButtonAndElevenButtonsInTheirGrid) {
    PopupOnMenu f(false);
    ASSERT_NE(f.popup, nullptr);
    const auto& menus = f.popup->getChildren();
    // Stops the test on a mismatch, since the code below indexes this list up to 12.
    ASSERT_EQ(menus.size(), 13u);  // background, close, then one menu per language button

    EXPECT_EQ(menus[0]->getPosition(), engine::Vec2(384, 512));
    auto* background = dynamic_cast<engine::MenuItemImage*>(menus[0]->getChildByTag(1000));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(pictureOf(background->getNormalImage()), "Complete_PopupBg.png");
    EXPECT_EQ(pictureOf(background->getSelectedImage()), "Complete_PopupBg.png");
    EXPECT_EQ(background->getScaleX(), 1.0f);
    EXPECT_EQ(background->getScaleY(), 1.0f);
    const engine::Sprite* box = nullptr;
    // The item's normal and selected pictures are among its children too, so the box is found as
    // the sprite that is neither of them.
    for (engine::Node* child : background->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite != background->getNormalImage() && sprite != background->getSelectedImage()) {
            box = sprite;
        }
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(pictureOf(box), "PopUp_Box.png");
    const engine::Size item = background->getContentSize();
    // Measured from the item's lower left corner, so half its size is the centre and 44 is the
    // raise.
    EXPECT_EQ(box->getPosition(), engine::Vec2(item.width / 2, item.height / 2 + 44));

    engine::MenuItemImage* close = f.popup->getCloseItem();
    // The close item sits in a menu of its own, and that parent carries the position; the same
    // holds for the language buttons below.
    EXPECT_EQ(menus[1], close->getParent());
    EXPECT_EQ(close->getTag(), 1001);
    EXPECT_EQ(close->getScaleX(), 1.0f);
    EXPECT_EQ(pictureOf(close->getNormalImage()), "PopUp_Close.png");
    EXPECT_EQ(pictureOf(close->getSelectedImage()), "PopUp_Close.png");
    EXPECT_EQ(close->getParent()->getPosition(), engine::Vec2(675, 894));

    const float columns[] = {180, 380, 580};
    // The raise is already included. The last row lies 160 below the third, while the others are
    // 170 apart.
    const float rows[] = {784, 614, 444, 284};
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        engine::MenuItemImage* button = f.popup->getLanguageItem(i);
        EXPECT_EQ(menus[static_cast<std::size_t>(2 + i)], button->getParent());
        EXPECT_EQ(button->getTag(), i);
        EXPECT_FLOAT_EQ(button->getScaleX(), 0.6f);
        EXPECT_FLOAT_EQ(button->getScaleY(), 0.6f);
        const std::string picture = "Language_" + std::to_string(i) + ".png";
        EXPECT_EQ(pictureOf(button->getNormalImage()), picture);
        EXPECT_EQ(pictureOf(button->getSelectedImage()), picture);
        // Filled from left to right, top row first: button 7 has column 7 % 3 = 1 and row 7 / 3 =
        // 2, so (380, 444). Button 10 ends the last row at (380, 284), leaving its third place
        // empty.
        EXPECT_EQ(button->getParent()->getPosition(), engine::Vec2(columns[i % 3], rows[i / 3]));
    }
}

TEST(LanguageSelection, APickStoresTellsTheJavaSideAndRebuildsTheMenuInItsLanguage) {
    struct Pick {
        int tag;
        // The id that is stored and sent to Java. It doesn't follow the button order: button 0
        // stands for 54 and button 10 for 13.
        int32_t languageID;
        const char* title;
        // Whether the rebuilt menu shows its subtitle; in this table just the last button's
        // language does.
        bool subtitle;
    };
    // Every button: its language, and the title art that language shows.
    const Pick picks[] = {{0, 54, "MS_Chinese(Simplified).png", false},
                          {1, 19, "MS_French.png", false},
                          {2, 10, "MS_German.png", false},
                          {3, 15, "MS_Spanish.png", false},
                          {4, 41, "MS_Russian.png", false},
                          {5, 29, "MS_Korean.png", false},
                          {6, 26, "MS_Japanese.png", false},
                          {7, 34, "MS_Dutch.png", false},
                          {8, 2, "MS_Arabic.png", false},
                          {9, 21, "MS_Hindi.png", false},
                          {10, 13, "MS_quillon.png", true}};
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.tag);
        PopupOnMenu f;
        // Kept for comparing addresses after the switch, not for reading from.
        MainScreen* old = f.menu;
        f.tapItem(p.tag);
        // The tap has ended here, so the 0.1 s wait is counted from this frame: 6 frames at 60 a
        // second. After 5 the old menu still runs, and the sixth brings the new one.
        const uint64_t released = f.h.frame();
        EXPECT_EQ(LanguageID, p.languageID);
        EXPECT_FALSE(isMultiLanguagePopupOpen);
        engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
        EXPECT_TRUE(store.getBoolForKey("IsLocalAppLanguage"));
        EXPECT_EQ(store.getIntegerForKey("MyMultiLanguageID"), p.languageID);
        const auto calls = f.h.javaCalls();
        ASSERT_FALSE(calls.empty());
        // The pick's call must be the latest one, so this is checked before further frames can add
        // others. The id travels as text, such as "54".
        EXPECT_EQ(calls.back().method, "call_multilang");
        EXPECT_EQ(calls.back().args, std::vector<std::string>{std::to_string(p.languageID)});
        // The popup stays until the bare switch 0.1 s later.
        f.h.frames(5);
        EXPECT_EQ(shelltest::runningScreen<MainScreen>(f.h), old);
        f.h.frames(1);
        auto* rebuilt = shelltest::runningScreen<MainScreen>(f.h);
        ASSERT_NE(rebuilt, nullptr);
        EXPECT_NE(rebuilt, old);
        EXPECT_EQ(f.h.screenFrames().back(), released + 6);
        // No fade may come between the two menus.
        EXPECT_EQ(countOf(f.h.screensShown(), "RoundFadeTransition"), 0);
        EXPECT_EQ(pictureOf(rebuilt->getTitleSprite()), p.title);
        EXPECT_EQ(rebuilt->getSubtitleSprite()->isVisible(), p.subtitle);
        EXPECT_TRUE(engine::EventDispatcher::instance().isEnabled());
    }
}

// The second pick falls inside the first one's 6 frame wait. It replaces the stored language but
// doesn't restart the wait: the menu still comes at first + 6, and it shows German because that is
// the language set by then.
TEST(LanguageSelection, TwoQuickPicksBothStoreButTheMenuIsRebuiltOnceInTheLaterLanguage) {
    PopupOnMenu f;
    f.tapItem(1);  // French
    const uint64_t first = f.h.frame();
    f.tapItem(2);                                             // German, 2 frames later
    EXPECT_EQ(f.h.javaMethods("call_multilang").size(), 3u);  // start-up and both picks
    f.h.advance(1.0);
    EXPECT_EQ(countOf(f.h.screensShown(), "MainScreen"), 2);
    EXPECT_EQ(f.h.screenFrames().back(), first + 6);
    EXPECT_EQ(LanguageID, 10);
    EXPECT_EQ(engine::KeyValueStore::getInstance().getIntegerForKey("MyMultiLanguageID"), 10);
    EXPECT_EQ(pictureOf(shelltest::runningScreen<MainScreen>(f.h)->getTitleSprite()), "MS_German.png");
}

// Closing the popup must not cancel the rebuild that a pick has started. Two MainScreen entries
// are the menu the test began on and the rebuilt one.
TEST(LanguageSelection, NeitherTheBackKeyNorTheCloseButtonCanLoseAPick) {
    for (const bool byClose : {false, true}) {
        SCOPED_TRACE(byClose ? "close button" : "back key");
        PopupOnMenu f;
        f.tapItem(3);  // Spanish
        // while the rebuild is pending
        if (byClose) {
            f.h.tap(onCanvas(f.popup->getCloseItem()));
        } else {
            f.h.back();
        }
        f.h.advance(0.5);
        EXPECT_EQ(countOf(f.h.screensShown(), "MainScreen"), 2);
        EXPECT_EQ(pictureOf(shelltest::runningScreen<MainScreen>(f.h)->getTitleSprite()), "MS_Spanish.png");
    }
}

TEST(LanguageSelection, CloseShowsTheMoreButtonAndTellsTheJavaSideOnlyOnTheMenu) {
    struct Case {
        const char* name;
        bool onMap;
        // How many extra mainScreenTrue calls the close should make: one on the menu, none on the
        // map.
        int mainScreenTrue;
    };
    for (const Case& c : {Case{"menu", false, 1}, Case{"map", true, 0}}) {
        SCOPED_TRACE(c.name);
        // Just one of the two is filled per case, and both end with the loop's pass, so each case
        // gets a fresh game. The plain pointers h and screen borrow from whichever was made.
        std::unique_ptr<PopupOnMenu> menu;
        std::unique_ptr<MapFixture> map;
        harness::GameHarness* h = nullptr;
        engine::Node* screen = nullptr;
        if (c.onMap) {
            map = std::make_unique<MapFixture>();
            map->ready();
            map->tap(map->map->getLanguageButton());
            map->h.advance(2.1);
            h = &map->h;
            screen = map->map;
        } else {
            menu = std::make_unique<PopupOnMenu>();
            h = &menu->h;
            screen = menu->menu;
        }
        LanguageSelection* popup = popupOf(screen);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLocalZOrder(), c.onMap ? 100 : 10000);
        // These counts run from the game's start, so the close is judged by the difference.
        const int trueBefore = h->javaCount("HostActivity.mainScreenTrue");
        const int moreBefore = h->javaCount("HostActivity.showMore");
        const std::size_t clicks = effectPlays("Other button.mp3").size();
        h->tap(onCanvas(popup->getCloseItem()));
        EXPECT_EQ(popupOf(screen), nullptr);
        EXPECT_FALSE(isMultiLanguagePopupOpen);
        EXPECT_EQ(h->javaCount("HostActivity.showMore"), moreBefore + 1);
        EXPECT_EQ(h->javaCount("HostActivity.mainScreenTrue"), trueBefore + c.mainScreenTrue);
        EXPECT_EQ(effectPlays("Other button.mp3").size(), clicks + 1);
    }
}

TEST(LanguageSelection, APickOnTheMapLeavesForTheRebuiltMenu) {
    MapFixture f;
    f.ready();
    f.tap(f.map->getLanguageButton());
    f.h.advance(2.1);
    LanguageSelection* popup = popupOf(f.map);
    ASSERT_NE(popup, nullptr);
    f.h.tap(onCanvas(popup->getLanguageItem(4)));  // Russian
    // Twice the 0.1 s wait, enough for the switch. A pick leads to the main menu even when the
    // popup was opened on the map.
    f.h.advance(0.2);
    auto* menu = shelltest::runningScreen<MainScreen>(f.h);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(pictureOf(menu->getTitleSprite()), "MS_Russian.png");
    EXPECT_EQ(LanguageID, 41);
}

TEST(LanguageSelection, MenuBackKeyClosesThePopupAfterItsLockAndThenLocksTwoSeconds) {
    // The popup's lock is still running here: 1.5 s is inside it, and 0.6 s more makes 2.1 s, just
    // past it.
    PopupOnMenu f(false);
    f.h.advance(1.5);
    f.h.back();
    EXPECT_NE(popupOf(f.menu), nullptr) << "within 2 s of opening the back key does nothing";
    f.h.advance(0.6);
    const int trueBefore = f.h.javaCount("HostActivity.mainScreenTrue");
    f.h.back();
    EXPECT_EQ(popupOf(f.menu), nullptr);
    EXPECT_FALSE(isMultiLanguagePopupOpen);
    EXPECT_EQ(f.h.javaCount("HostActivity.mainScreenTrue"), trueBefore + 1);
    f.h.advance(1.5);
    // Closing by the back key starts a second lock, tested by the same 1.5 s and 0.6 s steps. It
    // keeps a repeated press from going straight on to the menu's own back action, seen here as
    // the getInstance call.
    f.h.back();
    EXPECT_EQ(f.h.javaCount("HostActivity.getInstance"), 0);
    f.h.advance(0.6);
    f.h.back();
    EXPECT_EQ(f.h.javaCount("HostActivity.getInstance"), 1);
}

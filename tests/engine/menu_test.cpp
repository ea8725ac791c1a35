/*
 * Taps and drags across a Menu of image items and checks which callbacks fire and whether the
 * scene behind hears the touch. The menu claims a touch that lands on a usable item, tracks the
 * item under the finger and fires it on release. Item callbacks and the scene's own listener write
 * to the same list, so one comparison shows both what fired and what got through. The remaining
 * tests cover items that must stay silent, a callback that removes its own menu, and opacity
 * passed down to the pictures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Sets up a menu in front of a listening scene. The pictures come first, because items are created
// from their file names.
class MenuTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        picture("test_button.png", 100, 50);
        picture("test_button_on.png", 100, 50);
        picture("test_full.png", 768, 1024);
        menu = Menu::create();
        // The centre of the 768 by 1024 canvas. Item positions are offsets from here, so an item
        // at (100, 100) is centred on (484, 612).
        menu->setPosition(384, 512);
        scene->addChild(menu, 1);
        // The scene's own listener behind the menu.
        auto* l = EventListenerTouchAllAtOnce::create();
        l->onTouchesBegan = [this](const std::vector<Touch*>&, Event*) { fired.push_back("scene began"); };
        l->onTouchesEnded = [this](const std::vector<Touch*>&, Event*) { fired.push_back("scene ended"); };
        EventDispatcher::instance().addEventListenerWithSceneGraphPriority(l, scene);
    }
    MenuItemImage* item(const std::string& name, const std::string& file = "test_button.png") {
        // Only the button has a separate selected picture; any other file serves for both states.
        // The callback keeps its own copy of the name, so the argument may be a temporary.
        auto* i = MenuItemImage::create(file, file == "test_button.png" ? "test_button_on.png" : file,
                                        [this, name](Ref*) { fired.push_back(name); });
        menu->addChild(i);
        return i;
    }
    Menu* menu = nullptr;
    std::vector<std::string> fired;
};

TEST_F(MenuTest, FiresOnReleaseAndSwallowsTheTouch) {
    MenuItemImage* play = item("play");  // at the menu's origin: (334..434, 487..537) on screen
    h.touchDown(384, 512);
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(play->isSelected());
    EXPECT_TRUE(play->getSelectedImage()->isVisible());
    EXPECT_FALSE(play->getNormalImage()->isVisible());
    h.touchUp(384, 512);
    EXPECT_EQ(fired, (std::vector<std::string>{"play"}));
    EXPECT_FALSE(play->isSelected());

    // Edges count; a point just outside is not claimed and reaches the scene.
    struct Case {
        Vec2 p;
        bool hits;
    };
    // The 100 by 50 button centred on (384, 512) ends at 434 and 537 and starts at 334 and 487.
    // The misses lie one unit past the right edge and one below the bottom edge.
    const Case cases[] = {{{434, 537}, true}, {{334, 487}, true}, {{435, 512}, false}, {{384, 486}, false}};
    for (const Case& c : cases) {
        fired.clear();
        h.tap(c.p);
        const std::vector<std::string> want =
            c.hits ? std::vector<std::string>{"play"} : std::vector<std::string>{"scene began", "scene ended"};
        EXPECT_EQ(fired, want) << c.p.x << "," << c.p.y;
    }
}

TEST_F(MenuTest, LastAddedItemBeatsTheFullCanvasBackground) {
    MenuItemImage* background = item("background", "test_full.png");
    background->setPosition(0, 0);
    MenuItemImage* lang = item("lang");
    lang->setPosition(100, 100);
    // Both items contain this point, so the choice rests on the order in which they were added.
    h.tap(484, 612);
    EXPECT_EQ(fired, (std::vector<std::string>{"lang"}));
    fired.clear();
    h.tap(50, 50);  // only the background: still swallowed by the menu
    EXPECT_EQ(fired, (std::vector<std::string>{"background"}));
}

TEST_F(MenuTest, SelectionFollowsTheFinger) {
    // The buttons cover x 134 to 234 and 534 to 634. The first drag is claimed on a but fires b,
    // as the item under the finger at release counts; the second ends at 384, in the gap.
    item("a")->setPosition(-200, 0);
    item("b")->setPosition(200, 0);
    h.drag(Vec2(184, 512), Vec2(584, 512), 4);  // ends on b
    EXPECT_EQ(fired, (std::vector<std::string>{"b"}));
    fired.clear();
    h.drag(Vec2(184, 512), Vec2(384, 512), 2);  // ends between them
    EXPECT_TRUE(fired.empty());
}

TEST_F(MenuTest, HiddenDisabledOrSilencedItemsDoNothing) {
    MenuItemImage* play = item("play");
    struct Case {
        const char* what;
        std::function<void()> set, undo;
    };
    // Each row switches off one condition for a tap and undoes it, so a failure points to that row
    // alone.
    const Case cases[] = {
        {"disabled item", [&] { play->setEnabled(false); }, [&] { play->setEnabled(true); }},
        {"invisible item", [&] { play->setVisible(false); }, [&] { play->setVisible(true); }},
        {"disabled menu", [&] { menu->setEnabled(false); }, [&] { menu->setEnabled(true); }},
        {"invisible scene", [&] { scene->setVisible(false); }, [&] { scene->setVisible(true); }},
        {"dispatcher off", [&] { EventDispatcher::instance().setEnabled(false); },
         [&] { EventDispatcher::instance().setEnabled(true); }},
    };
    for (const Case& c : cases) {
        fired.clear();
        c.set();
        h.tap(384, 512);
        c.undo();
        // Checks only that play is silent: whether the scene hears the tap differs between rows,
        // as with a dispatcher that is off.
        for (const std::string& f : fired) EXPECT_NE(f, "play") << c.what;
    }
    fired.clear();
    h.tap(384, 512);
    EXPECT_EQ(fired, (std::vector<std::string>{"play"}));

    // Released while input was off: nothing fires, and the next tap works.
    fired.clear();
    // The menu tracks this touch but does not see its release. It must not stay stuck on it, or
    // the tap that follows would fire nothing.
    h.touchDown(384, 512);
    EventDispatcher::instance().setEnabled(false);
    h.touchUp(384, 512);
    EventDispatcher::instance().setEnabled(true);
    EXPECT_TRUE(fired.empty());
    h.tap(384, 512);
    EXPECT_EQ(fired, (std::vector<std::string>{"play"}));
}

TEST_F(MenuTest, ACallbackMayRemoveItsMenu) {
    auto* quit = MenuItemImage::create("test_button.png", "test_button.png", [this](Ref* sender) {
        // Compare the sender before the removal, while the menu and its children are certain to
        // exist.
        fired.push_back(sender == menu->getChildren().front() ? "sender ok" : "wrong sender");
        // Drops the scene's reference to the menu while the menu is still handling the release, so
        // menu and item must survive until the callback returns. Do not use the menu pointer after
        // the tap.
        menu->removeFromParent();
    });
    menu->addChild(quit);
    h.tap(384, 512);
    h.frames(2);
    EXPECT_EQ(fired, (std::vector<std::string>{"sender ok"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(MenuTest, OpacityCascadesToItemsAndTheirPictures) {
    MenuItemImage* play = item("play");
    Sprite* box = Sprite::create("test_button.png");
    // Added by the test and not one of the item's own pictures, which shows that the cascade
    // reaches any child. With its own opacity at 255 it displays 255 * 100 / 255 = 100.
    play->addChild(box);
    EXPECT_TRUE(menu->isCascadeOpacityEnabled());
    EXPECT_TRUE(play->isCascadeOpacityEnabled());
    menu->setOpacity(100);
    EXPECT_EQ(play->getDisplayedOpacity(), 100);
    EXPECT_EQ(play->getNormalImage()->getDisplayedOpacity(), 100);
    EXPECT_EQ(box->getDisplayedOpacity(), 100);
    EXPECT_EQ(play->getContentSize(), Size(100, 50));
}

}  // namespace

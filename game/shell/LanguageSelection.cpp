/*
 * Builds a full-window popup from menu items that share one callback, and turns a tap into either
 * a close or a stored language. init() hides the promotion views, raises isMultiLanguagePopupOpen
 * and lays the items out, giving each a tag. Button_TouchMethod() reads that tag: close restores
 * the views and removes the layer, while a language tag is looked up in kPopupLanguageIDs, saved,
 * passed to demoClass and followed by a delayed navigate(). pickPending links the two paths,
 * blocking close once a pick has been made. The touch handlers only record a point and take no
 * part in choosing.
 */
#include "game/shell/LanguageSelection.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/MakeNode.h"
#include "game/allclasses/SpriteHelpers.h"
#include "game/bridge/demoClass.h"
#include "game/shell/LanguageSelectionTables.h"
#include "game/shell/MainScreen.h"
#include "game/shell/SwitchScene.h"
#include "game/state/AppFlags.h"
#include "game/state/LanguageID.h"

namespace {

// Both tags lie above the language tags 0..10, so one range check in Button_TouchMethod()
// separates languages from the rest.
constexpr int kBackgroundTag = 1000;
constexpr int kCloseTag = 1001;

}  // namespace

LanguageSelection* LanguageSelection::create() { return makeNode<LanguageSelection>(); }

bool LanguageSelection::init() {
    // Nothing shared has changed yet, so a failed set-up leaves isMultiLanguagePopupOpen and the
    // promotion views as they were.
    if (!engine::Layer::init()) {
        return false;
    }
    demoClass::OXAPromotion_ShowHomeScreenPopup(false);
    isMultiLanguagePopupOpen = true;
    demoClass::OXAPromotion_HideMoreButton();

    winSize = engine::Director::getInstance()->getWinSize();
    engine::log("winSize.height====%f", static_cast<double>(winSize.height));
    I5_Height = isIphone5 ? 44 : 0;
    factorX = winSize.width / kDesignWidth;
    factorY = winSize.height / kDesignHeight;
    const float raise = static_cast<float>(I5_Height);
    const auto callback = [this](engine::Ref* sender) { Button_TouchMethod(sender); };

    backgroundItem = engine::MenuItemImage::create("Complete_PopupBg.png", "Complete_PopupBg.png", callback);
    backgroundItem->setScaleX(factorX);
    backgroundItem->setScaleY(factorY);
    backgroundItem->setTag(kBackgroundTag);
    backgroundMenu = engine::Menu::create();
    backgroundMenu->addChild(backgroundItem);
    backgroundMenu->setPosition(engine::Vec2(winSize.width / 2, winSize.height / 2));
    addChild(backgroundMenu);

    engine::Sprite* box = engine::Sprite::create("PopUp_Box.png");
    // The box is a child of the stretched background, so its position is in the picture's own
    // units and the parent's scale applies to it. That is why raise is not multiplied by factorY
    // here, unlike for the menus below.
    const engine::Size item = backgroundItem->getContentSize();
    box->setPosition(engine::Vec2(item.width / 2, item.height / 2 + raise));
    backgroundItem->addChild(box);

    // The average of both factors scales buttons evenly, so they keep their proportions on any
    // window: factors 1.0 and 1.2 give 1.1.
    const float mean = (factorX + factorY) / 2;
    closeItem = engine::MenuItemImage::create("PopUp_Close.png", "PopUp_Close.png", callback);
    closeItem->setScale(mean);
    closeItem->setTag(kCloseTag);
    closeMenu = engine::Menu::create();
    closeMenu->addChild(closeItem);
    closeMenu->setPosition(engine::Vec2(675 * factorX, (850 + raise) * factorY));
    addChild(closeMenu);

    for (std::size_t i = 0; i < languageItems.size(); ++i) {
        const std::string picture = "Language_" + std::to_string(i) + ".png";
        languageItems[i] = engine::MenuItemImage::create(picture, picture, callback);
        languageItems[i]->setScale(0.6f * mean);
        languageItems[i]->setTag(static_cast<int>(i));
        languageMenus[i] = engine::Menu::create();
        languageMenus[i]->addChild(languageItems[i]);
        // The remainder picks the column and the quotient the row. Button 7 gets column 1 (x 380)
        // and row 2 (y 400); buttons 9 and 10 leave the last cell of row 3 empty.
        const float x = kPopupColumnX[i % kPopupColumnX.size()];
        const float y = kPopupRowY[i / kPopupColumnX.size()] + raise;
        languageMenus[i]->setPosition(engine::Vec2(x * factorX, y * factorY));
        addChild(languageMenus[i]);
    }

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchesBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchesMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchesEnded(t, e); };
    engine::EventDispatcher::instance().addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void LanguageSelection::onKeyReleased(int, engine::Event*) {}

engine::Vec2 LanguageSelection::storeTouchPoint(const engine::Touch* touch) {
    // The point is kept in this layer's own coordinates, not the window's.
    touchPoint = convertToNodeSpace(BaseScreen::glPointOf(touch));
    return touchPoint;
}

bool LanguageSelection::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    // Claims the touch; a one-by-one listener that returns false here gets no move or end for it.
    return true;
}

void LanguageSelection::onTouchesMoved(engine::Touch* touch, engine::Event*) { storeTouchPoint(touch); }

void LanguageSelection::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    engine::log("POSX*%0.2f,POSY*%0.2f", static_cast<double>(touchPoint.x), static_cast<double>(touchPoint.y));
}

void LanguageSelection::Button_TouchMethod(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item) {
        return;
    }
    const int tag = item->getTag();
    if (tag == kCloseTag) {
        // Closing now would take the pending rebuild with the popup, and a pick always leads to the main menu.
        if (pickPending) {
            engine::log("language popup: close ignored, the picked language is being applied");
            return;
        }
        // Undoes the hiding done in init(). The home popup returns only over the main menu,
        // because Level_Screen clears isMainScreen.
        demoClass::OXAPromotion_ShowMoreButton();
        isMultiLanguagePopupOpen = false;
        TapSound();
        if (isMainScreen) {
            demoClass::OXAPromotion_ShowHomeScreenPopup(true);
        }
        // Must stay last: removal can release the layer, so no member may be used after it.
        removeFromParentAndCleanup(true);
        return;
    }
    if (tag < 0 || tag >= static_cast<int>(kPopupLanguageIDs.size())) {
        return;  // the background takes its tap and does nothing
    }
    // Cleared at once although the popup stays up for another 0.1 s; isPickPending() covers that
    // gap.
    isMultiLanguagePopupOpen = false;
    TapSound();
    // The tag is the table index: button 4 stores 41.
    LanguageID = kPopupLanguageIDs[static_cast<std::size_t>(tag)];
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    store.setBoolForKey("IsLocalAppLanguage", true);
    store.flush();
    store.setIntegerForKey("MyMultiLanguageID", LanguageID);
    store.flush();
    demoClass::My_LanguageCodeIs(LanguageID);
    // A second pick within the 0.1 s keeps the first countdown: the menu is rebuilt once, in the later language.
    pickPending = true;
    scheduleOnce([this](float) { navigate(); }, 0.1f, "navigate");
}

void LanguageSelection::navigate() { switchScene(MainScreen::createScene()); }

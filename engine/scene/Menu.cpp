/*
 * Lets one finger pick a clickable item. The menu's swallowing listener asks itemForTouch() for
 * the item under the finger, keeps it in selectedItem_ while the touch moves, and activates it
 * when the touch ends. Items hold only their state, pictures and callback; they never listen for
 * touches themselves. selectedItem_ does not own its item, so it is cleared when that item is
 * removed through the menu or the menu leaves the scene.
 */
#include "engine/scene/Menu.h"

#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Sprite.h"

namespace engine {

// One hidden ancestor is enough for false, since a node's own flag says nothing about its parents.
// A null node gives true.
bool isShownWithAncestors(const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// ---- MenuItem ----

bool MenuItem::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    return true;
}

void MenuItem::activate() {
    // A disabled item stays silent even when activated directly from code.
    if (!enabled_ || !callback_) return;
    // The callback may remove this item (or replace the scene): keep it and the callback alive until it returns.
    RefPtr<Ref> keep(this);
    Callback cb = callback_;
    cb(this);
}

void MenuItem::selected() { selected_ = true; }
void MenuItem::unselected() { selected_ = false; }
void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

// ---- MenuItemImage ----

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Callback cb) {
    // The empty name means there is no disabled picture.
    return create(normal, selected, "", std::move(cb));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback cb) {
    auto* item = new MenuItemImage();
    if (!item->initWithFiles(normal, selected, disabled, std::move(cb))) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemImage::initWithFiles(const std::string& normal, const std::string& selected, const std::string& disabled,
                                  Callback cb) {
    if (!MenuItem::init()) return false;
    callback_ = std::move(cb);
    // Returns null both for an empty name and for a failed load. A missing picture does not fail
    // the item, so every later use of these pointers has to test for null.
    auto place = [this](const std::string& file) -> Sprite* {
        if (file.empty()) return nullptr;
        Sprite* s = Sprite::create(file);
        if (!s) {
            log("MenuItemImage: cannot load %s", file.c_str());
            return nullptr;
        }
        s->setAnchorPoint(Vec2(0, 0));
        s->setPosition(Vec2(0, 0));
        addChild(s);
        return s;
    };
    normal_ = place(normal);
    selectedImage_ = place(selected);
    disabled_ = place(disabled);
    // Only the normal picture sets the content size, which is also the box itemForTouch() tests;
    // larger selected or disabled pictures do not widen it.
    if (normal_) setContentSize(normal_->getContentSize());
    updateImages();
    return true;
}

void MenuItemImage::updateImages() {
    // The normal picture is the fallback: a disabled item without a disabled picture shows it, and
    // so does a selected one without a selected picture. Being disabled outranks being selected.
    Sprite* shown = normal_;
    if (!enabled_ && disabled_)
        shown = disabled_;
    else if (enabled_ && selected_ && selectedImage_)
        shown = selectedImage_;
    for (Sprite* s : {normal_, selectedImage_, disabled_})
        if (s) s->setVisible(s == shown);
}

void MenuItemImage::selected() {
    MenuItem::selected();
    updateImages();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    updateImages();
}

void MenuItemImage::setEnabled(bool enabled) {
    // The base call comes first because updateImages() reads the flag it changes.
    MenuItem::setEnabled(enabled);
    updateImages();
}

// ---- Menu ----

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (!menu->initWithArray(items)) {
        menu->release();
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::init() { return initWithArray({}); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Node::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(win);
    // With the anchor ignored for position, this puts the menu's origin at half the window size,
    // so an item at (0, 0) appears in the middle of the window when the parent starts at the
    // window's corner.
    setPosition(Vec2(win.width / 2, win.height / 2));
    setCascadeOpacityEnabled(true);
    for (MenuItem* item : items)
        if (item) addChild(item);

    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
    EventDispatcher::instance().addEventListenerWithSceneGraphPriority(listener_, this);
    return true;
}

MenuItem* Menu::itemForTouch(const Vec2& world) const {
    const auto& kids = getChildren();
    // Walks the children backwards, so where two items overlap the later one wins.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // Testing in the item's own space lets a plain rectangle work for moved, scaled or rotated
        // items.
        const Vec2 local = item->convertToNodeSpace(world);
        const Size& s = item->getContentSize();
        if (Rect(0, 0, s.width, s.height).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // One pointer: a selection still held belongs to a touch whose end was dropped while input was off.
    if (selectedItem_) {
        selectedItem_->unselected();
        selectedItem_ = nullptr;
    }
    if (!enabled_ || !isShownWithAncestors(this)) return false;
    MenuItem* item = itemForTouch(touch->getLocation());
    // Returning false leaves a touch that misses every item unclaimed, so listeners behind the
    // menu can still get it.
    if (!item) return false;
    selectedItem_ = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    MenuItem* item = itemForTouch(touch->getLocation());
    // Selection follows the finger: press on A and slide to B, and A is unselected, B selected,
    // and release activates B. Sliding onto empty space leaves null, so release does nothing;
    // sliding back selects again.
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (selectedItem_) selectedItem_->selected();
}

void Menu::onTouchEnded(Touch* touch) {
    MenuItem* item = selectedItem_;
    // Cleared before the callback runs, because the callback may remove the item or the whole menu
    // and no pointer to it should remain.
    selectedItem_ = nullptr;
    if (!item) return;
    RefPtr<Ref> keepMenu(this);
    // The item returns to its normal look before its callback, which may disable it or change the
    // scene.
    item->unselected();
    item->activate();
}

void Menu::onTouchCancelled(Touch*) {
    // A cancelled touch undoes the highlight without activating the item.
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = nullptr;
}

void Menu::removeChild(Node* child, bool cleanup) {
    // Must come before the base call, which may free the child and leave a dangling pointer for
    // the next move or end of the touch.
    if (child == selectedItem_) selectedItem_ = nullptr;
    Node::removeChild(child, cleanup);
}

void Menu::onExit() {
    // A finger held on an item when the menu leaves selects nothing afterwards.
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = nullptr;
    Node::onExit();
}

}  // namespace engine

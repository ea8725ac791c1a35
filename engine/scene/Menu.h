#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Sprite;
class Touch;
class EventListenerTouchOneByOne;

// A tappable item of a menu: selected while the finger is on it, activated on release.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    bool init() override;
    // Calls the callback with this item as sender (only while enabled).
    virtual void activate();
    // The finger went down on (or moved onto) this item.
    virtual void selected();
    // The finger left this item or was lifted.
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    void setCallback(Callback cb) { callback_ = std::move(cb); }
    // The item's own rect (0,0,w,h) in its parent's space.
    Rect rect() const { return getBoundingBox(); }

protected:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// An item shown by a normal picture, a selected picture and an optional disabled picture.
class MenuItemImage : public MenuItem {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback cb);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 Callback cb);
    virtual bool initWithFiles(const std::string& normal, const std::string& selected, const std::string& disabled,
                               Callback cb);
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    Sprite* getNormalImage() const { return normal_; }
    Sprite* getSelectedImage() const { return selectedImage_; }
    Sprite* getDisabledImage() const { return disabled_; }

private:
    // Shows the one picture that matches the state.
    void updateImages();

    Sprite* normal_ = nullptr;  // children
    Sprite* selectedImage_ = nullptr;
    Sprite* disabled_ = nullptr;
};

// A full-window node (anchor ignored for position) whose items sit in its own coordinates. Its one-by-one listener
// swallows: a touch that begins on an item is the menu's, and the item fires when released while still selected.
class Menu : public Node {
public:
    static Menu* create();
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    template <typename... Items>
    static Menu* create(MenuItem* first, Items*... rest) {
        return createWithArray(std::vector<MenuItem*>{first, rest...});
    }
    bool init() override;
    virtual bool initWithArray(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void onExit() override;
    // Forgets the selection when the selected item is removed.
    void removeChild(Node* child, bool cleanup = true) override;
    // The item under the finger, or null.
    MenuItem* getSelectedItem() const { return selectedItem_; }

protected:
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);
    // The last-added visible, enabled item whose own rect holds the world point.
    MenuItem* itemForTouch(const Vec2& world) const;

    EventListenerTouchOneByOne* listener_ = nullptr;  // owned by the dispatcher
    MenuItem* selectedItem_ = nullptr;
    bool enabled_ = true;
};

// True when the node and every ancestor are visible.
bool isShownWithAncestors(const Node* node);

}  // namespace engine

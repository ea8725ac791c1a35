#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/dressup/FullBodyFigure.h"
#include "game/shell/ActivityScreen.h"

namespace engine {
class Event;
class Layer;
class Menu;
class MenuItemImage;
class Ref;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

// The photo booth: the dressed girl over four backgrounds, framed photos saved to the gallery, the camera hand-over
// with the Java side and posing the figure. The members are the scene's whole state, in the order the booth's
// design lists them; the tests and the bench read them directly.
class Camera_fnal_main : public ActivityScreen {
public:
    // ---- template: construction, set-up, the back key ----
    // A new scene holding one photo booth; null when it cannot be built (logged).
    static engine::Scene* createScene();
    // A new photo booth, autoreleased; null when the layer's own set-up fails.
    static Camera_fnal_main* create();
    // Lays out the scene in its fixed order and starts its timers; false only when the layer set-up fails.
    bool init() override;
    // The home button, top left.
    void Menu_NExtbtn();
    // Input on: the end of a touch lock.
    void TouchEnable();
    // The opening voice line; its id is kept so that a compliment can stop it.
    void start_Vocal();
    // The three buttons stop, and start again, taking taps.
    void disbale_buttons();
    void enable_buttons();
    // Clears one popup flag, the camera popup's first; the popup it closed is dropped from the scene.
    void resetFalg();
    // The back key: closes the camera popup, else the photo popup, else leaves for the map.
    void onBackKey() override;
    // The touches property; no flow reads it.
    virtual const std::vector<engine::Touch*>* gettouches();
    virtual void settouches(const std::vector<engine::Touch*>* array);

    // ---- backgrounds, the saved photo, compliments ----
    // The menu callback of the three buttons: nothing while a popup is open, else the sender's branch.
    void camera_button_action(engine::Ref* sender);
    // Tag 101: the next of the four backgrounds.
    void nextBackground();
    // Tag 102: the capture, the popup 0.1 s later, a compliment; the buttons rest for 4 s.
    void savePhoto();
    // The scene without its buttons into "Image_Save.png"; show_Photo follows.
    void take_Photo();
    // The framed photo popup, the framed picture over "Image_Save.png", then the gallery request.
    void show_Photo();
    // A spoken compliment, at most one every 2 s.
    void Appreciation();

    // ---- the camera hand-over ----
    // Tag 103: the figure cut-out "Girl.png", the Java camera, then the poll.
    void openCamera();
    // The per-frame poll of the store for the Java side's answer.
    void Check();

    // ---- posing ----
    // Closes an open popup by its close button, takes the home button, or mirrors and arms the figure.
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    // Drags the armed figure inside its band, hiding the buttons.
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    // Shows the buttons again and disarms the figure.
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    using BaseScreen::onTouchesBegan;
    using BaseScreen::onTouchesEnded;
    using BaseScreen::onTouchesMoved;

    // ---- state ----
    // The touch at its start in the saved-photo frame's and in the camera frame's own coordinates.
    engine::Vec2 touchInPhotoPopup;
    engine::Vec2 touchInCameraPopup;
    // A background change happened since the last save.
    bool backgroundChanged = false;
    bool isPhotoPopupOpen = false;
    bool isCameraPopupOpen = false;
    // Effect id of the opening voice line.
    uint32_t vocalId = 0;
    engine::Sprite* photoPopupClose = nullptr;
    engine::Sprite* cameraPopupClose = nullptr;
    // The nineteen layers of the dressed girl; bodySprite's box is where a touch poses her.
    FullBodyFigure figure;
    // Holds the figure: moved, mirrored and captured as one; its tag is the drag mark.
    engine::Layer* figureLayer = nullptr;
    // While it runs an action its taps are ignored.
    engine::Sprite* homeButton = nullptr;
    // Number of the background picture, 1 to 4.
    int32_t backgroundIndex = 0;
    engine::Sprite* backgroundSprite = nullptr;
    // The current touch in this layer's coordinates.
    engine::Vec2 touchLocation;
    engine::MenuItemImage* saveButton = nullptr;
    engine::MenuItemImage* cameraButton = nullptr;
    engine::MenuItemImage* backgroundButton = nullptr;
    engine::Menu* buttonMenu = nullptr;
    // The saved-photo popup: frame, capture, backdrop (null while none is open).
    engine::Sprite* photoPopup = nullptr;
    engine::Sprite* photoPopupPicture = nullptr;
    engine::Sprite* photoPopupBg = nullptr;
    // The camera popup: backdrop, picture and frame (null while none is shown).
    engine::Sprite* cameraPopupBg = nullptr;
    const std::vector<engine::Touch*>* touches = nullptr;
    engine::Sprite* cameraPicture = nullptr;
    engine::Sprite* cameraPopup = nullptr;

private:
    // ---- set-up steps, in their order ----
    void startReportsAndTimers();
    void addBackground();
    void addButtons();
    // False when a layer of the figure cannot be made.
    bool addFigure();
    void applyTallLayout();

    // The booth's leave: every sound effect and every timer of the scene (the per-frame ones and the camera poll
    // included) stop.
    void stopSceneWork();
    // The four controls the captures leave out and a drag hides.
    void setControlsVisible(bool visible);
    // The press pulse of a button.
    static void pulse(engine::MenuItemImage* button);
    // A popup frame at the canvas centre with its close button, backdrop and (optionally) picture.
    engine::Sprite* buildFrame(int z, const char* backdrop, const engine::Vec2& closeAt, engine::Sprite*& close,
                               engine::Sprite*& backdropSprite);
    // Scales the photo popup to 0 at once: it is no longer shown.
    void hidePhotoPopup();
    // Removes a closed popup from the scene.
    void dropPhotoPopup();
    void dropCameraPopup();
    // The picture and the frame wait, then slide off to the right; they are dropped once closed and gone.
    void slideCameraPopupAway();
    // The picture of "Photo_Take" 1: its popup, or (unreadable or missing) a return without a picture.
    void showCameraPicture();
};

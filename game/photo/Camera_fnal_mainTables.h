#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/base/Geometry.h"
#include "game/dressup/FullBodyFigure.h"
#include "game/photo/Camera_fnal_main.h"

// The photo booth's data: where each part of the scene goes, its pictures, z orders, delays, sounds, the store keys
// of the camera hand-over and the posing band. Positions are design units of the 768 x 1024 canvas.
namespace photo {

// ---- timers from the scene's start ----
inline constexpr float kOpeningVoiceDelay = 1.0f;
inline constexpr float kBackKeyDelay = 1.5f;
inline constexpr float kEntryLock = 3.0f;
inline constexpr const char* kOpeningVoice = "It's time to  take a good picture.mp3";

// ---- z orders on the scene layer ----
inline constexpr int kBackgroundZ = 0;
inline constexpr int kFigureLayerZ = 0;
inline constexpr int kHomeButtonZ = 0;
inline constexpr int kButtonMenuZ = 100;
inline constexpr int kCameraPictureZ = 199;
inline constexpr int kCameraPopupZ = 200;
inline constexpr int kPhotoPopupZ = 1000;
// Inside a popup frame.
inline constexpr int kPopupBackdropZ = -1;
inline constexpr int kPopupPictureZ = -1;
inline constexpr int kPopupCloseZ = 2;

// ---- background ----
inline constexpr const char* kBackgroundPattern = "Background_%d.png";
inline constexpr int32_t kFirstBackground = 1;
inline constexpr int32_t kBackgroundCount = 4;
inline constexpr const char* kBackgroundSound = "background change sparkle.mp3";

// ---- the figure: the shadow is built but never seen, the eye white one unit higher than in dress-up ----
inline constexpr FigureVariant kPhotoFigure{.shadowOpacity = 0, .eyeWhiteRise = 1.0f};

// ---- the home button ----
inline constexpr const char* kHomePicture = "Setting_2_11.png";
inline constexpr float kHomeScale = 1.3f;
inline constexpr float kHomeX = 60.0f;
// Its y is this plus kHomeTallRise times the tall-screen offset.
inline constexpr float kHomeBaseY = 961.0f;
inline constexpr float kHomeTallRise = 2.5f;
// The squash of a home press: to (x, y) times the canvas scale, each step this long.
inline constexpr float kHomeSquashStep = 0.2f;
inline const engine::Vec2 kHomeSquash{0.9f, 0.75f};
inline const engine::Vec2 kHomeSquashEnd{1.0f, 0.8f};
inline constexpr float kHomeFade = 1.0f;

// ---- the back key ----
inline constexpr float kBackKeyFade = 1.5f;
// Input stays off this long after the back key closed a popup; the flag clears then too.
inline constexpr float kPopupCloseLock = 2.0f;

// ---- the three buttons, one menu; camera_button_action finds the sender's row by its tag ----
struct PhotoButton {
    // The item's member.
    engine::MenuItemImage* Camera_fnal_main::*member = nullptr;
    // Normal and pressed picture.
    const char* picture = nullptr;
    int tag = 0;
    engine::Vec2 position{};
    // The branch the button runs.
    void (Camera_fnal_main::*action)() = nullptr;
    // The branch is skipped while the button still pulses from the last press.
    bool waitsForPulse = false;
};
inline constexpr std::size_t kButtonCount = 3;
// In the order they are added to the menu.
inline const std::array<PhotoButton, kButtonCount> kPhotoButtons = {{
    {.member = &Camera_fnal_main::backgroundButton,
     .picture = "photo_view_bg_button.png",
     .tag = 101,
     .position = {703.0f, 371.0f},
     .action = &Camera_fnal_main::nextBackground,
     .waitsForPulse = true},
    {.member = &Camera_fnal_main::saveButton,
     .picture = "SaveButton.png",
     .tag = 102,
     .position = {703.0f, 241.0f},
     .action = &Camera_fnal_main::savePhoto,
     .waitsForPulse = true},
    // Every press of the camera runs the hand-over again, pulse or not.
    {.member = &Camera_fnal_main::cameraButton,
     .picture = "CameraFront.png",
     .tag = 103,
     .position = {703.0f, 111.0f},
     .action = &Camera_fnal_main::openCamera,
     .waitsForPulse = false},
}};
// The press pulse: uniformly to this times the canvas scale and back, each step this long.
inline constexpr float kPulseScale = 0.8f;
inline constexpr float kPulseStep = 0.2f;

// ---- the saved photo ----
inline constexpr const char* kClickSound = "Camera Click.mp3";
inline constexpr const char* kSaveFile = "Image_Save.png";
inline constexpr float kShowPhotoDelay = 0.1f;
inline constexpr float kSaveButtonsLock = 4.0f;
inline constexpr const char* kFramePicture = "PSV_Frame_1.png";
inline constexpr const char* kClosePicture = "Camera_close.png";
inline constexpr float kCloseScale = 0.8f;
inline constexpr const char* kPhotoBackdropPicture = "PopUp_Bg.png";
inline const engine::Vec2 kPhotoCloseAt{50.0f, 972.0f};
// Both popups' backdrops.
inline const engine::Vec2 kBackdropScale{3.0f, 5.0f};
// A capture inside its frame, times its full size.
inline const engine::Vec2 kPictureInFrame{0.85f, 0.9f};
// The saved-photo popup's pop-in: grows to this times the canvas scale while it turns once.
inline constexpr float kPopInSeconds = 0.5f;
inline constexpr float kPopInTurn = 360.0f;
inline const engine::Vec2 kPhotoPopupScale{0.79f, 0.8f};

// ---- compliments after a save ----
// Held on the scene layer while a compliment plays: no second one in that time.
inline constexpr float kComplimentLock = 2.0f;
// After a background change.
inline constexpr std::array<const char*, 5> kBackgroundCompliments = {
    "Good One.mp3", "GREAT PICTURE .mp3", "Perfect.mp3", "Superb.mp3", "Nice One.mp3",
};
// Any other save.
inline constexpr std::array<const char*, 7> kPhotoCompliments = {
    "Amazing Click.mp3", "Good click.mp3",  "Good Photo.mp3",
    "GOOD SNAP .mp3",    "NICE CLICK .mp3", "IT;S MEMOMRABLE PICTURE .mp3",
    "NICE POSE .mp3",
};

// ---- the camera hand-over ----
inline constexpr const char* kCameraSound = "tap button.mp3";
inline constexpr const char* kGalleryOpenKey = "Gallary_Open";
inline constexpr const char* kPhotoTakeKey = "Photo_Take";
inline constexpr const char* kBackToPicViewKey = "BackToPicView";
// "Photo_Take": a picture is ready; the Java side's own state; consumed.
inline constexpr int kPictureReady = 1;
inline constexpr int kCameraBusy = 3;
inline constexpr int kConsumed = 10;
// "BackToPicView": the player came back without a picture.
inline constexpr int kCameBackEmpty = 1;
inline constexpr const char* kFigureFile = "Girl.png";
inline constexpr const char* kCameraFile = "Camera_Screen_Full_main.png";
// The figure cut-out is squeezed this much vertically.
inline constexpr float kFigureCutScaleY = 0.95f;
inline constexpr const char* kCameraBackdropPicture = "Complete_PopupBg.png";
inline const engine::Vec2 kCameraCloseAt{50.0f, 992.0f};
// When the buttons take taps again after a picture, after the Java side's own state, after an empty return.
inline constexpr float kPictureButtonsLock = 3.0f;
inline constexpr float kCameraBusyButtonsLock = 3.0f;
inline constexpr float kEmptyReturnButtonsLock = 1.0f;

// ---- closing the camera popup: it waits, then slides off to the right ----
inline constexpr float kSlideWait = 1.0f;
inline constexpr float kSlideSeconds = 0.8f;
inline constexpr float kSlideToX = 4036.0f;

// ---- posing ----
inline constexpr const char* kMirrorSound = "tap button.mp3";
// The drag mark, the tag of the figure layer: none (the engine's -1) when built, armed by a touch on the body,
// disarmed at its end.
inline constexpr int kDragArmed = 0;
inline constexpr int kDragDisarmed = 10;
// A move places the figure only inside this band (strictly), at the clamped finger minus kDragOrigin.
inline const engine::Rect kDragBand{215.0f, 350.0f, 375.0f, 150.0f};
inline constexpr float kClampMinX = 305.0f;
inline constexpr float kClampMaxX = 496.0f;
inline constexpr float kClampMinY = 315.0f;
inline constexpr float kClampMaxY = 487.0f;
inline const engine::Vec2 kDragOrigin{400.0f, 400.0f};

}  // namespace photo

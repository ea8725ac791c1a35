#include "game/photo/Camera_fnal_mainTables.h"

#include "game/photo/Camera_fnal_main.h"

namespace photo {

const std::array<PhotoButton, kButtonCount> kPhotoButtons = {{
    {&Camera_fnal_main::backgroundButton,
     "photo_view_bg_button.png",
     101,
     {703.0f, 371.0f},
     &Camera_fnal_main::nextBackground,
     true},
    {&Camera_fnal_main::saveButton, "SaveButton.png", 102, {703.0f, 241.0f}, &Camera_fnal_main::savePhoto, true},
    // Every press of the camera runs the hand-over again, pulse or not.
    {&Camera_fnal_main::cameraButton, "CameraFront.png", 103, {703.0f, 111.0f}, &Camera_fnal_main::openCamera, false},
}};

}  // namespace photo

#pragma once
#include <cstdint>

// Process-wide flags shared by the screens. Start-up fixes the tall-screen pair; the screens flip the rest.

// The tall-screen layout is in force (start-up sets it; nothing clears it).
extern bool isIphone5;
// Tall-screen offset in design units (44 after start-up).
extern int32_t I5_Height;
// True while the main menu (or the splash before it) is the screen under the language popup.
extern bool isMainScreen;
// True from the language popup's set-up until it is closed, picked from or removed.
extern bool isMultiLanguagePopupOpen;
// Sound toggles flipped by the main menu: 1 = on, 0 = off; 1 at load, not stored between runs.
extern int32_t music;
extern int32_t effects;
// The spa's picture set of the girl's face and eyebrows (always 1).
extern int32_t WhichCharacter;

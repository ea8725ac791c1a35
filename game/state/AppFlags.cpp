/*
 * Defines the shared flags and the values they have at load.
 */
#include "game/state/AppFlags.h"

bool isIphone5 = false;
int32_t I5_Height = 0;
bool isMainScreen = false;
bool isMultiLanguagePopupOpen = false;
int32_t music = 1;
int32_t effects = 1;
int32_t WhichCharacter = 1;

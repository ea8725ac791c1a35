#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace engine {
class Dictionary;
}

// Number of languages the game knows; LanguageID is a position in kLanguageCodes.
inline constexpr int32_t kLanguageCount = 55;
// English, the fallback for any device language not in the list.
inline constexpr int32_t kEnglishLanguageID = 13;

// The two-letter codes, position = LanguageID.
extern const std::array<const char*, kLanguageCount> kLanguageCodes;

// The language in force (0..54): set at start-up, by every lookup and by the language popup.
extern int32_t LanguageID;
// The translation table read from "MultiLanguage.plist"; one reference is held for the whole run.
extern engine::Dictionary* towerPositions;

// Position of a code in the list (exact, case-sensitive); 13 when it is not there.
int32_t LanguageIDForCode(const std::string& code);
// The player's stored pick; false when none was made or the stored number is outside 0..54.
bool StoredLanguageChoice(int32_t& id);
// Asks the Java side for the device language and maps it; "" (method missing) gives 13.
int32_t DeviceLanguageID();

#include "game/state/LanguageID.h"

#include <climits>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/JniHelper.h"
#include "engine/platform/KeyValueStore.h"

const std::array<const char*, kLanguageCount> kLanguageCodes = {
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en", "eo", "es", "et", "fa", "fi",
    "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka", "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl",
    "pt", "px", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};

int32_t LanguageID = kEnglishLanguageID;
engine::Dictionary* towerPositions = nullptr;

int32_t LanguageIDForCode(const std::string& code) {
    for (int32_t i = 0; i < kLanguageCount; ++i) {
        if (code == kLanguageCodes[size_t(i)]) return i;
    }
    return kEnglishLanguageID;
}

namespace {

// Every lookup asks again, so a bad stored choice is told once while it lasts, not at every label.
void logOnce(const std::string& message) {
    static std::string last;
    if (message == last) return;
    last = message;
    engine::log("%s", message.c_str());
}

}  // namespace

bool StoredLanguageChoice(int32_t& id) {
    auto& store = engine::KeyValueStore::getInstance();
    if (!store.getBoolForKey("IsLocalAppLanguage")) return false;
    // Only the popup writes it, but a store edited by hand must not index past the table, and an id that is not
    // a stored whole number is no choice at all (not language 0).
    constexpr int kNotAWholeNumber = INT_MIN;
    const int stored = store.getIntegerForKey("MyMultiLanguageID", kNotAWholeNumber);
    if (stored == kNotAWholeNumber) {
        logOnce("MyMultiLanguageID is missing or not a whole number; using the device language");
        return false;
    }
    if (stored < 0 || stored >= kLanguageCount) {
        logOnce("MyMultiLanguageID " + std::to_string(stored) + " is out of range; using the device language");
        return false;
    }
    id = stored;
    return true;
}

int32_t DeviceLanguageID() {
    // A missing method gives "", which, like any code not in the list, means English.
    const std::string code =
        engine::JniHelper::callStaticStringMethod("PlatformUtils", "getCurrentLanguage", "()Ljava/lang/String;");
    return LanguageIDForCode(code);
}

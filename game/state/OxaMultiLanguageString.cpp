/*
 * Turns a key into text for the language in force, which is worked out again on each call, and
 * falls back to the key itself. Both outcomes pass through one set that owns the characters behind
 * the returned pointer.
 */
#include "game/state/OxaMultiLanguageString.h"

#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/platform/PropertyList.h"
#include "game/state/LanguageID.h"

namespace {

// Texts handed out, kept for the whole run: the table gives copies, and callers keep only the pointer.
const char* keptKey(const std::string& key) {
    // Growing an unordered_set does not move its elements, so earlier pointers stay valid.
    // Inserting a text already held returns the existing one, so repeated lookups add nothing.
    static std::unordered_set<std::string> kept;
    return kept.insert(key).first->c_str();
}

}  // namespace

const char* OxaMultiLanguageString(std::string key) {
    LanguageID = DeviceLanguageID();
    int32_t chosen = 0;
    if (StoredLanguageChoice(chosen)) LanguageID = chosen;

    if (!towerPositions) {
        engine::log("translation table not loaded; \"%s\" shown as it is", key.c_str());
        return keptKey(key);
    }
    const engine::Value& entry = (*towerPositions)[key];
    const engine::ValueVector& texts = entry.asValueVector();
    // With 14 texts, language 13 is the last that can be found; 14 gives the key.
    if (entry.getType() != engine::Value::Type::VECTOR || size_t(LanguageID) >= texts.size() ||
        texts[size_t(LanguageID)].getType() != engine::Value::Type::STRING) {
        engine::log("no translation of \"%s\" for language %d; the key is shown", key.c_str(), LanguageID);
        return keptKey(key);
    }
    return keptKey(texts[size_t(LanguageID)].asString());
}

#include "game/hair_salon/HairSalonViewConfig.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "game/allclasses/Canvas.h"

namespace {

constexpr const char* kTableFile = "HairSalonConfig.plist";
// The salon's rotation memory holds this many strands per side.
constexpr int32_t kMaxPerSide = 300;

// The loaded table, kept (retained) until the end of the run.
engine::Dictionary* table = nullptr;
// Strand counts, worked out once per load so that their complaints are logged once.
int32_t frontCount = 0;
int32_t backCount = 0;
// Entries already complained about since the last load; a bad entry is logged once, not at every visit.
std::set<std::string> reported;

const engine::ValueMap& root() {
    static const engine::ValueMap empty;
    return table ? table->map() : empty;
}

const engine::Value& entry(const engine::ValueMap& map, const std::string& key) {
    static const engine::Value none;
    const auto it = map.find(key);
    return it == map.end() ? none : it->second;
}

// The number held by a value: plist numbers, or text that is wholly a finite decimal number.
bool readNumber(const engine::Value& value, float& out) {
    switch (value.getType()) {
    case engine::Value::Type::INTEGER:
    case engine::Value::Type::FLOAT:
        out = value.asFloat();
        return std::isfinite(out);
    case engine::Value::Type::STRING: {
        const std::string text = value.asString();
        const char* begin = text.c_str();
        char* end = nullptr;
        errno = 0;
        const float number = std::strtof(begin, &end);
        if (end == begin || errno == ERANGE || !std::isfinite(number)) return false;
        while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
        if (*end != '\0') return false;
        out = number;
        return true;
    }
    default:
        return false;
    }
}

// A design point from its two coordinate values. A coordinate that is missing or not a number counts as 0 (a
// wholly missing entry lands at (0, 0)), with one log line for that entry.
engine::Vec2 designPoint(const engine::Value& xValue, const engine::Value& yValue, const std::string& what) {
    float x = 0;
    float y = 0;
    const bool xOk = readNumber(xValue, x);
    const bool yOk = readNumber(yValue, y);
    if (!xOk) x = 0;
    if (!yOk) y = 0;
    if ((!xOk || !yOk) && reported.insert(what).second) {
        engine::log("HairSalonConfig: %s has no usable %s; that coordinate is 0", what.c_str(),
                    !xOk && !yOk ? "PosX and PosY" : (!xOk ? "PosX" : "PosY"));
    }
    return {x, y};
}

// The run of keys "0", "1", ... under side / "PosX", capped at what the salon can hold.
int32_t countSide(const char* side) {
    const engine::ValueMap& xs = entry(entry(root(), side).asValueMap(), "PosX").asValueMap();
    int32_t run = 0;
    while (xs.count(std::to_string(run)) != 0) ++run;
    if (static_cast<std::size_t>(run) != xs.size()) {
        engine::log("HairSalonConfig: %s/PosX holds %zu keys but only \"0\" to \"%d\" in a run; using %d strands", side,
                    xs.size(), static_cast<int>(run) - 1, static_cast<int>(run));
    }
    if (run > kMaxPerSide) {
        engine::log("HairSalonConfig: %s lists %d strands; only the first %d are used", side, static_cast<int>(run),
                    static_cast<int>(kMaxPerSide));
        run = kMaxPerSide;
    }
    return run;
}

engine::Vec2 strandRoot(const char* side, int32_t i) {
    const engine::ValueMap& hair = entry(root(), side).asValueMap();
    const std::string key = std::to_string(i);
    return designToWindow(designPoint(entry(entry(hair, "PosX").asValueMap(), key),
                                      entry(entry(hair, "PosY").asValueMap(), key),
                                      std::string(side) + " strand " + key));
}

}  // namespace

void HairSalonViewConfig::Initialize() { LoadFile(kTableFile); }

void HairSalonViewConfig::LoadFile(const std::string& file) {
    std::string path = engine::FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) {
        engine::log("HairSalonConfig: %s not found; the salon has no face layout and no strands", file.c_str());
        path = file;
    }
    engine::Dictionary* loaded = engine::PropertyList::createDictionaryFromFile(path);
    loaded->retain();
    if (table) table->release();
    table = loaded;
    reported.clear();
    frontCount = countSide("FrontHair");
    backCount = countSide("BackHair");
}

engine::Vec2 HairSalonViewConfig::PositionOfObject(const std::string& name) {
    const engine::ValueMap& object = entry(root(), name).asValueMap();
    return designToWindow(designPoint(entry(object, "PosX"), entry(object, "PosY"), "object " + name));
}

engine::Vec2 HairSalonViewConfig::PositionOfFrontHair(int32_t i) { return strandRoot("FrontHair", i); }

engine::Vec2 HairSalonViewConfig::PositionOfBackHair(int32_t i) { return strandRoot("BackHair", i); }

int32_t HairSalonViewConfig::totalFrontHair() { return frontCount; }

int32_t HairSalonViewConfig::totalBackHair() { return backCount; }

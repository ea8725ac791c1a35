/*
 * Turns XML property lists into trees of Value objects and converts those values to the type a
 * caller asks for. readFile() finds and loads the text, parse() has pugixml check the XML, and
 * PlistReader then walks the elements, with read() and readDict() calling each other for nested
 * containers. A fault at any of these stages is logged and gives an empty map, never a partly
 * filled one. The conversions report no errors: text that is not a number reads as zero, and a
 * container read as a scalar gives zero, false or empty text.
 */
#include "engine/platform/PropertyList.h"

#include <locale.h>
#include <pugixml.hpp>

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Numbers in tables are written with a dot whatever the user's locale says.
double parseCDouble(const std::string& s) {
    // Created once and kept for the whole run. Parsing stops at the first character that doesn't
    // fit, so "12px" gives 12 and "abc" gives 0.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (cLocale == locale_t(nullptr)) return std::strtod(s.c_str(), nullptr);
    return strtod_l(s.c_str(), nullptr, cLocale);
}

// Casting a double outside int's range is undefined, so the limits are applied first. NaN needs
// its own test because it fails both comparisons. Fractions are cut towards zero: 3.9 gives 3 and
// 1e10 gives INT_MAX.
int clampToInt(double d) {
    if (std::isnan(d)) return 0;
    if (d >= double(INT_MAX)) return INT_MAX;
    if (d <= double(INT_MIN)) return INT_MIN;
    return int(d);
}

}  // namespace

Value::Value(bool b) : type_(Type::BOOLEAN), b_(b) {}
Value::Value(int i) : type_(Type::INTEGER), i_(i) {}
Value::Value(double d) : type_(Type::FLOAT), d_(d) {}
Value::Value(std::string s) : type_(Type::STRING), s_(std::move(s)) {}
Value::Value(ValueVector v) : type_(Type::VECTOR), v_(std::make_shared<ValueVector>(std::move(v))) {}
Value::Value(ValueMap m) : type_(Type::MAP), m_(std::make_shared<ValueMap>(std::move(m))) {}

// The int constructor sets the type, then the full 64-bit number is stored over its zero.
// 3000000000 is kept whole this way, and only asInt() clamps it.
Value Value::integer(long long i) {
    Value v(0);
    v.i_ = i;
    return v;
}

double Value::asDouble() const {
    switch (type_) {
    case Type::BOOLEAN:
        return b_ ? 1.0 : 0.0;
    case Type::INTEGER:
        return double(i_);
    case Type::FLOAT:
        return d_;
    case Type::STRING:
        return parseCDouble(s_);
    default:
        return 0.0;
    }
}

float Value::asFloat() const {
    // A double beyond float's range has no float value (converting it is undefined): it becomes the infinity of its
    // sign, as rounding would make it, so readers that check for finite numbers refuse it.
    const double d = asDouble();
    // 1e39 becomes infinity here. NaN fails both comparisons and stays NaN through the cast.
    if (d > double(FLT_MAX)) return INFINITY;
    if (d < -double(FLT_MAX)) return -INFINITY;
    return float(d);
}

int Value::asInt() const {
    // Integers are clamped directly, without a detour through double; the other types go through
    // asDouble(), so the text "2.7" gives 2.
    if (type_ == Type::INTEGER) return i_ > INT_MAX ? INT_MAX : i_ < INT_MIN ? INT_MIN : int(i_);
    return clampToInt(asDouble());
}

bool Value::asBool() const {
    switch (type_) {
    case Type::BOOLEAN:
        return b_;
    case Type::INTEGER:
        return i_ != 0;
    case Type::FLOAT:
        return d_ != 0.0;
    case Type::STRING:
        // The words must match in lower case; other text counts as true only when it reads as a
        // nonzero number. "1" is true, while "no" and "TRUE" read as 0 and are false.
        return s_ == "true" || s_ == "yes" || parseCDouble(s_) != 0.0;
    default:
        return false;
    }
}

std::string Value::asString() const {
    switch (type_) {
    case Type::BOOLEAN:
        return b_ ? "true" : "false";
    case Type::INTEGER:
        return std::to_string(i_);
    case Type::FLOAT: {
        // The shortest text that reads back as the same number.
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, d_);
        // to_chars writes no terminating zero, so the end pointer it returns sets the length.
        return std::string(buf, r.ptr);
    }
    case Type::STRING:
        return s_;
    default:
        return {};
    }
}

const ValueVector& Value::asValueVector() const {
    // The shared empty vector lets callers loop over a value of the wrong type without a check,
    // and the returned reference stays valid.
    static const ValueVector empty;
    return type_ == Type::VECTOR && v_ ? *v_ : empty;
}

const ValueMap& Value::asValueMap() const {
    static const ValueMap empty;
    return type_ == Type::MAP && m_ ? *m_ : empty;
}

Dictionary* Dictionary::create(ValueMap map) {
    auto* d = new Dictionary;
    d->map_ = std::move(map);
    d->autorelease();
    return d;
}

// Unlike std::map's operator, a missing key inserts nothing: the caller gets a reference to one
// shared default Value.
const Value& Dictionary::operator[](const std::string& key) const {
    static const Value null;
    const auto it = map_.find(key);
    return it == map_.end() ? null : it->second;
}

namespace {

// Reads one plist element tree; the first structural fault is kept in `error` and ends the read.
class PlistReader {
public:
    std::string error;

    // Returns an empty Value once `error` is set, so callers must test `error` after each call and
    // not the result.
    Value read(const pugi::xml_node& node) {
        if (!error.empty()) return {};
        const std::string tag = node.name();
        if (tag == "dict") return Value(readDict(node));
        if (tag == "array") {
            Nesting in(*this);
            if (!error.empty()) return {};
            ValueVector items;
            for (auto child = node.first_child(); child; child = child.next_sibling()) {
                if (child.type() != pugi::node_element) continue;
                items.push_back(read(child));
                if (!error.empty()) return {};
            }
            return Value(std::move(items));
        }
        // Data and dates stay as their written text; nothing is decoded.
        if (tag == "string" || tag == "data" || tag == "date") return Value(text(node));
        if (tag == "integer") {
            const std::string t = trim(text(node));
            long long v = 0;
            const char* b = t.data();
            // from_chars takes no leading plus sign, so "+7" is read from its second character.
            // "+-7" keeps its plus and is refused, instead of passing as -7.
            if (t.size() > 1 && t[0] == '+' && t[1] != '-') ++b;
            const auto r = std::from_chars(b, t.data() + t.size(), v);
            // Empty text, trailing characters and numbers beyond 64 bits all end the read, whereas
            // a real that can't be parsed becomes 0.
            if (r.ec != std::errc() || r.ptr != t.data() + t.size()) {
                error = "bad integer '" + t + "'";
                return {};
            }
            return Value::integer(v);
        }
        if (tag == "real") return Value(parseCDouble(text(node)));
        if (tag == "true") return Value(true);
        if (tag == "false") return Value(false);
        error = "unknown element <" + tag + ">";
        return {};
    }

    // Children must alternate between a key and its value; haveKey tells which one is due. Nodes
    // that are not elements, such as whitespace, are skipped without changing the turn.
    ValueMap readDict(const pugi::xml_node& node) {
        Nesting in(*this);
        if (!error.empty()) return {};
        ValueMap map;
        std::string key;
        bool haveKey = false;
        for (auto child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            if (!haveKey) {
                if (std::strcmp(child.name(), "key") != 0) {
                    error = std::string("<") + child.name() + "> where a <key> was expected";
                    return {};
                }
                key = text(child);
                haveKey = true;
                continue;
            }
            if (std::strcmp(child.name(), "key") == 0) {
                error = "key '" + key + "' has no value";
                return {};
            }
            Value v = read(child);
            if (!error.empty()) return {};
            // A repeated key keeps its last value.
            map.insert_or_assign(key, std::move(v));
            haveKey = false;
        }
        // The last key has no following element to expose a missing value, so it is checked after
        // the loop.
        if (haveKey) error = "key '" + key + "' has no value";
        return map;
    }

private:
    // One level deeper for as long as it lives; past the limit it sets the error, so the reader's recursion stays
    // far from the end of the stack.
    struct Nesting {
        PlistReader& reader;
        explicit Nesting(PlistReader& r) : reader(r) {
            // The depth goes up even past the limit, because the destructor lowers it in every
            // case. An earlier error is left in place.
            if (++reader.depth_ > PropertyList::kMaxDepth && reader.error.empty())
                reader.error = "nested deeper than " + std::to_string(PropertyList::kMaxDepth) + " levels";
        }
        ~Nesting() { --reader.depth_; }
    };
    int depth_ = 0;

    // All character data of an element, exactly as written (entities decoded, CDATA included).
    static std::string text(const pugi::xml_node& node) {
        // Character data may be split into several nodes, for instance around a CDATA section, so
        // the pieces are joined in order.
        std::string out;
        for (auto c = node.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
        return out;
    }
};

}  // namespace

ValueMap PropertyList::parse(const std::string& xml, const std::string& nameForLog) {
    pugi::xml_document doc;
    // Whitespace-only strings are table entries too (a blank translation), so they are kept.
    const auto result = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) {
        log("PropertyList: '%s' is malformed at offset %lld: %s", nameForLog.c_str(),
            static_cast<long long>(result.offset), result.description());
        return {};
    }
    pugi::xml_node root = doc.document_element();
    if (root && std::strcmp(root.name(), "plist") == 0) {
        // The plist wrapper is optional: with it, its first child element becomes the root;
        // without it, the document element itself must be the dictionary.
        root = root.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    }
    if (!root || std::strcmp(root.name(), "dict") != 0) {
        log("PropertyList: '%s' has no root dictionary", nameForLog.c_str());
        return {};
    }
    PlistReader reader;
    ValueMap map = reader.readDict(root);
    // The map may be partly filled when an error is set, so it is dropped as a whole.
    if (!reader.error.empty()) {
        log("PropertyList: '%s' is malformed: %s", nameForLog.c_str(), reader.error.c_str());
        return {};
    }
    return map;
}

ValueMap PropertyList::readFile(const std::string& path) {
    const auto& files = FileUtils::getInstance();
    const std::string full = files.fullPathForFilename(path);
    std::string text;
    // An empty full path means the name was not resolved, so no read is tried.
    if (full.empty() || !files.readFile(full, text)) {
        log("PropertyList: cannot read '%s'", path.c_str());
        return {};
    }
    return parse(text, path);
}

// The result is never null: a missing or malformed file gives an empty dictionary, with the reason
// in the log.
Dictionary* PropertyList::createDictionaryFromFile(const std::string& path) {
    return Dictionary::create(readFile(path));
}

}  // namespace engine

#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

// A property-list value: null, bool, integer, real, string, array or dictionary.
class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, FLOAT, STRING, VECTOR, MAP };
    Value() = default;
    explicit Value(bool b);
    explicit Value(int i);
    explicit Value(double d);
    explicit Value(std::string s);
    explicit Value(ValueVector v);
    explicit Value(ValueMap m);

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::NONE; }
    // Numbers from text are read in the C locale, atof-like: 0 when the text holds no number.
    float asFloat() const;
    double asDouble() const;
    int asInt() const;
    bool asBool() const;
    std::string asString() const;
    // Empty for anything that is not an array / dictionary.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;

    // An integer that keeps its full 64-bit value (plist integers may exceed int).
    static Value integer(long long i);

private:
    Type type_ = Type::NONE;
    bool b_ = false;
    long long i_ = 0;
    double d_ = 0;
    std::string s_;
    std::shared_ptr<ValueVector> v_;
    std::shared_ptr<ValueMap> m_;
};

// A reference-counted dictionary (the engine hands tables out this way so that callers can keep one reference).
class Dictionary : public Ref {
public:
    static Dictionary* create(ValueMap map);
    const ValueMap& map() const { return map_; }
    // The value under a key, or a null Value.
    const Value& operator[](const std::string& key) const;

private:
    ValueMap map_;
};

// XML property lists with a root dict: dict, array, string (whitespace kept), integer, real, true, false.
// A missing or malformed file gives an empty result and one log line.
class PropertyList {
public:
    // Deepest nesting of arrays and dictionaries read; a deeper file is refused as malformed.
    static constexpr int kMaxDepth = 100;
    // Reads a file (asset name through the search paths, or absolute path).
    static ValueMap readFile(const std::string& path);
    // Parses text.
    static ValueMap parse(const std::string& xml, const std::string& nameForLog = "<text>");
    // Reads a file into a reference-counted dictionary (autoreleased, never null).
    static Dictionary* createDictionaryFromFile(const std::string& path);
};

}  // namespace engine

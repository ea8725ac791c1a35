/*
 * Turns JSON skeleton text into bones, slots, default-skin attachments and bone timelines, then
 * answers lookups by name. Parsing first bounds the nesting, then builds bones, slots, skin and
 * animations in that order, because each later section turns names into indexes of an earlier one.
 * Small readers replace absent or mistyped fields with fallbacks, while a number out of range
 * raises a per-thread flag that is checked once building ends. A failed parse leaves the output
 * empty, not half filled. Lengths and positions are scaled as they are read, so the stored data is
 * already in final units.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using json = nlohmann::json;

// Deepest nesting of arrays and objects read; the skeleton format needs six.
constexpr int kMaxDepth = 100;
// No position, angle, scale, size or time of a skeleton comes near this.
constexpr double kMaxMagnitude = 1e6;

// Set when a number of the file being read has no sane value; parse then refuses the whole file.
thread_local bool t_badNumber = false;

// True when arrays and objects nest deeper than `limit` (strings skipped), before anything is built from the text.
bool nestedDeeperThan(const std::string& text, int limit) {
    // Counts the brackets open at this point of the text; nothing is allocated, so the cost is one
    // pass over the characters.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // A backslash skips the character after it, so an escaped quote doesn't end the string
            // and brackets later in that string stay uncounted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 100, the 101st bracket open at once stops the scan.
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            // Unmatched closers merely lower the count; bad syntax is left for the JSON parser to
            // reject.
            --depth;
        }
    }
    return false;
}

// A JSON number as a float; one out of all sane range is noted and gives the fallback.
float saneNumber(const json& j, float fallback) {
    // Checked as a double before narrowing. The limit itself passes: 1000000 is kept, 1000001
    // raises the flag.
    const double v = j.get<double>();
    if (std::isfinite(v) && std::fabs(v) <= kMaxMagnitude) return float(v);
    t_badNumber = true;
    return fallback;
}

// Readers that never throw: a missing or mistyped field gives the fallback.
float numberOr(const json& o, const char* key, float fallback) {
    if (!o.is_object()) return fallback;
    const auto it = o.find(key);
    // A number written as a string counts as mistyped and gives the fallback without raising the
    // flag.
    if (it == o.end() || !it->is_number()) return fallback;
    return saneNumber(*it, fallback);
}

std::string stringOr(const json& o, const char* key, const std::string& fallback = {}) {
    if (!o.is_object()) return fallback;
    const auto it = o.find(key);
    if (it == o.end() || !it->is_string()) return fallback;
    return it->get<std::string>();
}

// Returns a pointer into the JSON tree, or null when the key is absent or the value is no object.
// It is valid only while that tree lives.
const json* member(const json& o, const char* key) {
    if (!o.is_object()) return nullptr;
    const auto it = o.find(key);
    return it == o.end() ? nullptr : &*it;
}

// "RRGGBBAA" (or "RRGGBB"); anything else gives white.
Color4F hexColour(const std::string& s) {
    if (s.size() != 8 && s.size() != 6) return {};
    // Checked up front because strtol would accept a sign or stop quietly at a bad digit.
    if (s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return {};
    auto channel = [&](std::size_t i) {
        // Two hex digits become 0 to 1: "FF8000" gives 1, 128/255 (about 0.5) and 0, with alpha 1
        // because six digits carry none.
        return i + 2 <= s.size() ? float(std::strtol(s.substr(i, 2).c_str(), nullptr, 16)) / 255.0f : 1.0f;
    };
    return Color4F(channel(0), channel(2), channel(4), s.size() == 8 ? channel(6) : 1.0f);
}

// Accepts the several ways a key can state its easing: no "curve" or an unknown word is linear,
// "stepped" holds, an array supplies four bezier values, and a lone number is the first value with
// "c2" to "c4" beside it.
Curve readCurve(const json& key) {
    const json* c = member(key, "curve");
    if (!c) return Curve::linear();
    if (c->is_string()) return c->get<std::string>() == "stepped" ? Curve::stepped() : Curve::linear();
    if (c->is_array() && c->size() >= 4) {
        float v[4] = {0, 0, 1, 1};
        // An element that isn't a number keeps its default from 0, 0, 1, 1; elements past the
        // fourth are ignored.
        for (std::size_t i = 0; i < 4; ++i)
            if ((*c)[i].is_number()) v[i] = saneNumber((*c)[i], v[i]);
        return Curve::bezier(v[0], v[1], v[2], v[3]);
    }
    if (c->is_number())
        return Curve::bezier(saneNumber(*c, 0), numberOr(key, "c2", 0), numberOr(key, "c3", 1), numberOr(key, "c4", 1));
    return Curve::linear();
}

// The latest "time" anywhere inside an animation, whichever timeline kind holds it.
float latestTime(const json& j) {
    // Recurses through the whole value, which is bounded because parse has already limited the
    // nesting. Keys without a time count as 0, so keys at none, 0.5 and 1.2 give 1.2.
    float t = 0;
    if (j.is_object()) {
        if (const json* time = member(j, "time"); time && time->is_number()) t = saneNumber(*time, 0);
        for (const auto& [k, v] : j.items()) t = std::max(t, latestTime(v));
    } else if (j.is_array()) {
        for (const auto& v : j) t = std::max(t, latestTime(v));
    }
    return t;
}

// Fills out with the usable keys of one bone property. False means there were none, and the caller
// then drops the timeline, so stored timelines have at least one key.
bool readTimeline(const json& keys, BoneTimeline::Kind kind, float scale, BoneTimeline& out) {
    if (!keys.is_array()) return false;
    out.kind = kind;
    for (const json& k : keys) {
        if (!k.is_object()) continue;
        BoneKeyframe f;
        f.time = numberOr(k, "time", 0);
        f.curve = readCurve(k);
        switch (kind) {
        case BoneTimeline::Kind::ROTATE:
            // "angle" wins over "value". Both are read either way, so an out-of-range "value"
            // refuses the file even when "angle" is present.
            f.v1 = numberOr(k, "angle", numberOr(k, "value", 0));
            break;
        case BoneTimeline::Kind::TRANSLATE:
            f.v1 = numberOr(k, "x", 0) * scale;
            f.v2 = numberOr(k, "y", 0) * scale;
            break;
        case BoneTimeline::Kind::SCALE:
            // Scale keys default to 1 and ignore the length scale, since they are factors and not
            // distances.
            f.v1 = numberOr(k, "x", 1);
            f.v2 = numberOr(k, "y", 1);
            break;
        }
        out.keys.push_back(f);
    }
    // Puts keys in time order whatever the file's order; the stable sort keeps keys of equal time
    // as the file lists them.
    std::stable_sort(out.keys.begin(), out.keys.end(),
                     [](const BoneKeyframe& a, const BoneKeyframe& b) { return a.time < b.time; });
    return !out.keys.empty();
}

}  // namespace

bool SkeletonData::parse(const std::string& text, float scale, SkeletonData& out, std::string& error) {
    out = SkeletonData();
    if (nestedDeeperThan(text, kMaxDepth)) {
        error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return false;
    }
    // The flag outlives a call, so one left set by an earlier parse on this thread would refuse a
    // good file.
    t_badNumber = false;
    if (!read(text, scale, out, error)) {
        out = SkeletonData();
        return false;
    }
    // Building can succeed with the flag set, because the readers carry on with fallbacks; the
    // verdict falls here.
    if (t_badNumber) {
        out = SkeletonData();
        error = "a number out of any sane range";
        return false;
    }
    return true;
}

bool SkeletonData::read(const std::string& text, float scale, SkeletonData& out, std::string& error) {
    // The false argument turns exceptions off: bad syntax yields a discarded value, tested next.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    const json* bones = member(root, "bones");
    if (!bones || !bones->is_array() || bones->empty()) {
        error = "no bones";
        return false;
    }
    for (const json& b : *bones) {
        BoneData bone;
        bone.name = stringOr(b, "name");
        if (bone.name.empty()) {
            error = "a bone without a name";
            return false;
        }
        const std::string parent = stringOr(b, "parent");
        if (!parent.empty()) {
            // Only bones already appended are found, so a parent must come earlier in the file.
            // Every parent index is therefore smaller than its child's, which rules out cycles and
            // lets a single forward pass compose transforms.
            bone.parent = out.findBone(parent);
            if (bone.parent < 0) {
                error = "bone '" + bone.name + "' names an unknown parent '" + parent + "'";
                return false;
            }
        }
        bone.x = numberOr(b, "x", 0) * scale;
        bone.y = numberOr(b, "y", 0) * scale;
        bone.rotation = numberOr(b, "rotation", 0);
        bone.scaleX = numberOr(b, "scaleX", 1);
        bone.scaleY = numberOr(b, "scaleY", 1);
        bone.length = numberOr(b, "length", 0) * scale;
        out.bones_.push_back(bone);
    }

    if (const json* slots = member(root, "slots"); slots && slots->is_array()) {
        for (const json& s : *slots) {
            SlotData slot;
            slot.name = stringOr(s, "name");
            const std::string bone = stringOr(s, "bone");
            slot.bone = out.findBone(bone);
            // A slot without a bone fails too, since unnamed bones were refused above and the
            // lookup gives -1.
            if (slot.name.empty() || slot.bone < 0) {
                error = "slot '" + slot.name + "' names an unknown bone '" + bone + "'";
                return false;
            }
            slot.attachment = stringOr(s, "attachment");
            slot.color = hexColour(stringOr(s, "color", "ffffffff"));
            slot.additive = stringOr(s, "blend") == "additive";
            out.slots_.push_back(slot);
        }
    }
    // One map per slot, made even when the file has no skins, so a slot index is valid in both
    // lists.
    out.skin_.resize(out.slots_.size());

    // The default skin comes as {"default": {...}} in older files and as [{"name": "default", ...}] in newer ones.
    const json* skin = nullptr;
    if (const json* skins = member(root, "skins")) {
        if (skins->is_object()) {
            skin = member(*skins, "default");
        } else if (skins->is_array()) {
            // If several entries are named "default", the last one decides.
            for (const json& s : *skins)
                if (stringOr(s, "name") == "default") skin = member(s, "attachments");
        }
    }
    if (skin && skin->is_object()) {
        for (const auto& [slotName, atts] : skin->items()) {
            const int slot = out.findSlot(slotName);
            // Unlike a slot with an unknown bone, a skin entry for an unknown slot is skipped and
            // the file still loads.
            if (slot < 0 || !atts.is_object()) continue;
            for (const auto& [attName, a] : atts.items()) {
                const std::string type = stringOr(a, "type", "region");
                if (type != "region") continue;  // meshes and the rest are not drawn
                RegionAttachmentData att;
                att.name = attName;
                // The atlas name comes from "path", then "name", then the key. The map below is
                // keyed by the key itself, which is what findAttachment looks up.
                att.path = stringOr(a, "path", stringOr(a, "name", attName));
                att.x = numberOr(a, "x", 0) * scale;
                att.y = numberOr(a, "y", 0) * scale;
                att.rotation = numberOr(a, "rotation", 0);
                att.scaleX = numberOr(a, "scaleX", 1);
                att.scaleY = numberOr(a, "scaleY", 1);
                att.width = numberOr(a, "width", 0) * scale;
                att.height = numberOr(a, "height", 0) * scale;
                att.color = hexColour(stringOr(a, "color", "ffffffff"));
                out.skin_[std::size_t(slot)][attName] = att;
            }
        }
    }

    if (const json* anims = member(root, "animations"); anims && anims->is_object()) {
        for (const auto& [name, a] : anims->items()) {
            AnimationData anim;
            anim.name = name;
            // Taken from the whole animation, so timelines that aren't stored, such as those of
            // unknown bones, still lengthen it.
            anim.duration = latestTime(a);
            if (const json* bonesTl = member(a, "bones"); bonesTl && bonesTl->is_object()) {
                for (const auto& [boneName, tls] : bonesTl->items()) {
                    const int bone = out.findBone(boneName);
                    if (bone < 0) continue;
                    static const std::pair<const char*, BoneTimeline::Kind> kinds[] = {
                        {"rotate", BoneTimeline::Kind::ROTATE},
                        {"translate", BoneTimeline::Kind::TRANSLATE},
                        {"scale", BoneTimeline::Kind::SCALE}};
                    // Each bone's timelines are stored in the order rotate, translate, scale,
                    // whatever the file's order.
                    for (const auto& [key, kind] : kinds) {
                        const json* keys = member(tls, key);
                        BoneTimeline tl;
                        tl.bone = bone;
                        if (keys && readTimeline(*keys, kind, scale, tl)) anim.timelines.push_back(std::move(tl));
                    }
                }
            }
            out.animations_.push_back(std::move(anim));
        }
    }
    return true;
}

// Linear search; with duplicate names the first wins, and -1 means none.
int SkeletonData::findBone(const std::string& name) const {
    for (std::size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return int(i);
    return -1;
}

int SkeletonData::findSlot(const std::string& name) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return int(i);
    return -1;
}

// The pointer refers into this object's own list, so parsing into the object again invalidates it.
const AnimationData* SkeletonData::findAnimation(const std::string& name) const {
    for (const AnimationData& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

const RegionAttachmentData* SkeletonData::findAttachment(int slot, const std::string& name) const {
    if (slot < 0 || std::size_t(slot) >= skin_.size()) return nullptr;
    const auto it = skin_[std::size_t(slot)].find(name);
    return it == skin_[std::size_t(slot)].end() ? nullptr : &it->second;
}

// Ordered by slot index, then by attachment name. The pointers refer into this object's maps and
// last only as long as those entries.
std::vector<std::pair<int, const RegionAttachmentData*>> SkeletonData::allAttachments() const {
    std::vector<std::pair<int, const RegionAttachmentData*>> out;
    for (std::size_t s = 0; s < skin_.size(); ++s)
        for (const auto& [name, att] : skin_[s]) out.emplace_back(int(s), &att);
    return out;
}

}  // namespace engine

#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/skeleton/Curve.h"

namespace engine {

// A bone's setup pose: rotation in degrees counter-clockwise, y up, relative to its parent bone.
struct BoneData {
    std::string name;
    int parent = -1;  // index of the parent bone (bones come parent first), -1 for the root
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    float length = 0;
};

// A rectangular picture fixed to a bone: centre (x, y) in bone space, its own rotation and scale.
struct RegionAttachmentData {
    std::string name;
    std::string path;  // atlas region name (the attachment's name unless "path" or "name" says otherwise)
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    float width = 0, height = 0;
    Color4F color;
};

// A draw-order place holding one bone's attachment.
struct SlotData {
    std::string name;
    int bone = -1;
    std::string attachment;  // the setup-pose attachment, empty for none
    Color4F color;
    bool additive = false;
};

// One key of a bone timeline: the values take effect at `time` and ease towards the next key along `curve`.
struct BoneKeyframe {
    float time = 0;
    float v1 = 0, v2 = 0;  // angle, or x and y
    Curve curve;
};

// Keys of one bone property: rotate adds degrees, translate adds to x and y, scale multiplies the setup scale.
struct BoneTimeline {
    enum class Kind { ROTATE, TRANSLATE, SCALE };
    Kind kind = Kind::ROTATE;
    int bone = -1;
    std::vector<BoneKeyframe> keys;
};

// A named animation; its duration is the time of its last key of any kind.
struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> timelines;
};

// A JSON skeleton: bones, slots, the default skin's region attachments and the animations' bone timelines.
class SkeletonData {
public:
    // Parses JSON text, scaling lengths and positions by scale; false with a reason when it is malformed, nested
    // too deep or holds a number beyond any sane range.
    static bool parse(const std::string& text, float scale, SkeletonData& out, std::string& error);

    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    const AnimationData* findAnimation(const std::string& name) const;
    // The default skin's attachment of a slot, or null.
    const RegionAttachmentData* findAttachment(int slot, const std::string& name) const;

    const std::vector<BoneData>& getBones() const { return bones_; }
    const std::vector<SlotData>& getSlots() const { return slots_; }
    const std::vector<AnimationData>& getAnimations() const { return animations_; }
    // Every region attachment of the default skin (slot index, data).
    std::vector<std::pair<int, const RegionAttachmentData*>> allAttachments() const;

private:
    // Builds the skeleton from the parsed text.
    static bool read(const std::string& text, float scale, SkeletonData& out, std::string& error);
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<std::map<std::string, RegionAttachmentData>> skin_;  // by slot index
    std::vector<AnimationData> animations_;
};

}  // namespace engine

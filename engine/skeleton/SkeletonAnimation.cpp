/*
 * Plays keyframed bone animations and draws the picture regions attached to the bones. Loading
 * parses the skeleton, then the atlas, then fetches one texture per atlas page. Each track holds a
 * current entry and a queue; update moves the track clocks, and applyPose rebuilds everything from
 * them: bone poses, world transforms, then the list of regions with corners and texture
 * coordinates. Drawing and bounds read that list only, so any change to the tracks has to be
 * followed by applyPose before it shows.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Time within this of a queued start counts as the start, as for actions and timers.
constexpr double kTimeEpsilon = 1e-4;
constexpr float kPi = 3.14159265358979323846f;

// T(x, y) R(rotation, counter-clockwise) S(sx, sy).
AffineTransform localMap(float x, float y, float rotation, float sx, float sy) {
    const float r = rotation * kPi / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    // Scale acts first, then rotation, then the offset. At 90 degrees with scale (2, 1) the first
    // pair is (0, 2): the local x axis points up at double length.
    return AffineTransform{c * sx, s * sx, -s * sy, c * sy, x, y};
}

// The slash is kept so a file name can be appended directly: "a/b.atlas" gives "a/", and a bare
// name gives an empty string.
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The value of a timeline at time t; false before its first key (the setup pose holds then).
bool sample(const BoneTimeline& tl, double t, float& v1, float& v2) {
    const auto& keys = tl.keys;
    // The outputs are left untouched on false, so the caller must not use them.
    if (keys.empty() || t < double(keys.front().time)) return false;
    if (t >= double(keys.back().time)) {
        v1 = keys.back().v1;
        v2 = keys.back().v2;
        return true;
    }
    // Finds the first key strictly after t. The two checks above put t between the first and last
    // key, so both this key and the one before it exist. The keys have to be sorted by time.
    const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                       [](double time, const BoneKeyframe& k) { return time < double(k.time); });
    const BoneKeyframe& k1 = *next;
    const BoneKeyframe& k0 = *(next - 1);
    const double span = double(k1.time) - double(k0.time);
    // The curve belongs to the earlier key. Between keys at 0.5 and 1.0, time 0.75 passes 0.5 to
    // it.
    const float f = k0.curve.apply(span > 0 ? float((t - double(k0.time)) / span) : 1.0f);
    float d1 = k1.v1 - k0.v1;
    if (tl.kind == BoneTimeline::Kind::ROTATE) {
        // Turn the short way round between keys.
        d1 = std::remainder(d1, 360.0f);
    }
    v1 = k0.v1 + d1 * f;
    v2 = k0.v2 + (k1.v2 - k0.v2) * f;
    return true;
}

// Clamping before the cast keeps values outside 0..1 from wrapping round; 0.5 becomes 128.
uint8_t toByte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

// Gives a usable node even when loading fails: it then has no bones and no regions, and draws
// nothing.
SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                         float scale) {
    auto* node = new SkeletonAnimation();
    node->autorelease();
    node->Node::init();
    node->loaded_ = node->load(jsonFile, atlasFile, scale);
    if (!node->loaded_) {
        // The skeleton may have parsed before the atlas failed, so both are emptied to keep them
        // consistent.
        node->data_ = SkeletonData();
        node->atlas_ = Atlas();
    }
    // Fills the pose at once, so bones and bounds can be queried before the first update.
    node->applyPose();
    return node;
}

SkeletonAnimation::~SkeletonAnimation() {
    for (Texture2D* t : pages_)
        if (t) t->release();
}

bool SkeletonAnimation::load(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    FileUtils& files = FileUtils::getInstance();
    const std::string jsonPath = files.fullPathForFilename(jsonFile);
    std::string text;
    if (jsonPath.empty() || !files.readFile(jsonPath, text)) {
        log("SkeletonAnimation: no skeleton '%s'; the node stays empty", jsonFile.c_str());
        return false;
    }
    std::string error;
    if (!SkeletonData::parse(text, scale, data_, error)) {
        log("SkeletonAnimation: skeleton '%s' is malformed (%s); the node stays empty", jsonFile.c_str(),
            error.c_str());
        return false;
    }
    const std::string atlasPath = files.fullPathForFilename(atlasFile);
    if (atlasPath.empty() || !files.readFile(atlasPath, text)) {
        log("SkeletonAnimation: no atlas '%s' for '%s'; the node stays empty", atlasFile.c_str(), jsonFile.c_str());
        return false;
    }
    if (!Atlas::parse(text, atlas_, error)) {
        log("SkeletonAnimation: atlas '%s' is malformed (%s); the node stays empty", atlasFile.c_str(), error.c_str());
        return false;
    }
    // Missing regions are counted and reported in one message and do not fail the load; applyPose
    // skips them.
    int missing = 0;
    std::string firstMissing;
    for (const auto& [slot, att] : data_.allAttachments()) {
        if (atlas_.findRegion(att->path)) continue;
        if (missing++ == 0) firstMissing = att->path;
    }
    if (missing > 0)
        log("SkeletonAnimation: atlas '%s' lacks %d region(s) of '%s', first '%s'; they are not drawn",
            atlasFile.c_str(), missing, jsonFile.c_str(), firstMissing.c_str());
    // Textures are fetched only after both files have parsed, so a failed load leaves pages_
    // empty.
    loadPages(atlasFile, atlasPath);
    return true;
}

void SkeletonAnimation::loadPages(const std::string& atlasFile, const std::string& atlasPath) {
    FileUtils& files = FileUtils::getInstance();
    TextureCache& cache = TextureCache::getInstance();
    // pages_ must stay in step with the atlas's page list, because regions find their texture by
    // page index.
    for (const AtlasPage& page : atlas_.getPages()) {
        Texture2D* tex = nullptr;
        const std::string beside = folderOf(atlasPath) + page.name;
        if (files.isFileExist(beside)) {
            tex = cache.addImage(beside);
        } else if (!FileUtils::isAbsolutePath(atlasFile)) {
            // An asset page without a PNG: the texture cache draws its manifest placeholder.
            tex = cache.addImage(folderOf(atlasFile) + page.name);
        }
        if (!tex) {
            // The placeholder is cached under a key made from the path, so later nodes with the
            // same missing page share it.
            const std::string key = "<skeleton page> " + beside;
            tex = cache.getTextureForKey(key);
            if (!tex) {
                log("SkeletonAnimation: atlas page '%s' is missing; a grey placeholder is drawn", beside.c_str());
                Image img;
                // A page without a size line has width and height 0, and an image needs at least
                // one pixel.
                img.width = std::max(1, page.width);
                img.height = std::max(1, page.height);
                img.pixels.assign(std::size_t(img.width) * std::size_t(img.height) * 4, 200);
                tex = cache.addImage(img, key);
            }
        }
        if (tex) tex->retain();
        // A null is stored too; leaving it out would shift the index of the pages after it.
        pages_.push_back(tex);
    }
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::update(float dt) {
    for (auto& [index, track] : tracks_) {
        // The clock also runs on a track with no current animation, which is how the delay of its
        // first queued entry is counted.
        track.current.time += double(dt);
        // Leftover time carries into the entry that follows, so queued starts land on exact frames.
        while (!track.queue.empty() && track.current.time + kTimeEpsilon >= track.queue.front().delay) {
            // With a start at 1.0 and a clock of 1.04, the next entry begins at 0.04. The maximum
            // covers a clock just short of the start, let through by the epsilon, which would give
            // a negative time.
            const double left = std::max(0.0, track.current.time - track.queue.front().delay);
            track.current = track.queue.front();
            track.current.time = left;
            // The loop then tests the following entry against the new clock, so one long step can
            // pass through several short entries.
            track.queue.pop_front();
        }
    }
    applyPose();
}

// Track entries keep this pointer, so data_ must not be replaced while any track refers to it.
const AnimationData* SkeletonAnimation::animationOrLog(const std::string& name) const {
    const AnimationData* anim = data_.findAnimation(name);
    if (!anim) log("SkeletonAnimation: no animation '%s'; nothing changes", name.c_str());
    return anim;
}

bool SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    const AnimationData* anim = animationOrLog(name);
    // An unknown name returns before the track is touched, so whatever was playing goes on.
    if (!anim) return false;
    Track& t = tracks_[track];
    t.queue.clear();
    // Starts from time 0 even if the same animation is already playing.
    t.current = TrackEntry{anim, loop, 0.0, 0.0};
    applyPose();
    return true;
}

// The stored start is measured on the clock of the entry in front, not from now. A positive delay
// is used as that start; zero or less counts back from the end of the entry in front.
bool SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    const AnimationData* anim = animationOrLog(name);
    if (!anim) return false;
    Track& t = tracks_[track];
    if (!t.current.animation && t.queue.empty()) {
        // Nothing is playing or waiting, so the idle clock is reset and the delay counts from this
        // call.
        t.current.time = 0;
        if (delay <= 0) {
            t.current = TrackEntry{anim, loop, 0.0, 0.0};
            applyPose();
            return true;
        }
        t.queue.push_back(TrackEntry{anim, loop, 0.0, double(delay)});
        return true;
    }
    const TrackEntry& before = t.queue.empty() ? t.current : t.queue.back();
    double start = double(delay);
    if (delay <= 0) {
        const double length = before.animation ? double(before.animation->duration) : 0.0;
        // Behind a 2 second animation, a delay of -0.5 starts the next at 1.5. Behind one of 0.3
        // seconds it would be -0.2, which becomes 0. A looping entry counts as a single pass.
        start = std::max(0.0, length + double(delay));
    }
    // Queued behind an entry that has already played past that point: start with the next step, not part-way in.
    if (t.queue.empty()) start = std::max(start, t.current.time);
    // A 1 second loop already at 3.4 with delay 0 gets a start of 3.4, so the next update switches
    // over instead of waiting for the loop to come round.
    t.queue.push_back(TrackEntry{anim, loop, 0.0, start});
    return true;
}

// Drops the queue as well as the current entry. Bones that no other track moves return to the
// setup pose at once.
void SkeletonAnimation::clearTrack(int track) {
    tracks_.erase(track);
    applyPose();
}

void SkeletonAnimation::clearTracks() {
    tracks_.clear();
    applyPose();
}

std::string SkeletonAnimation::getCurrentAnimationName(int track) const {
    const auto it = tracks_.find(track);
    // A track whose first entry is still waiting for its delay has no current animation and gives
    // an empty name.
    if (it == tracks_.end() || !it->second.current.animation) return {};
    return it->second.current.animation->name;
}

// The time is not wrapped, so on a looping track it keeps growing past the duration; -1 means
// nothing is playing.
float SkeletonAnimation::getTrackTime(int track) const {
    const auto it = tracks_.find(track);
    if (it == tracks_.end() || !it->second.current.animation) return -1.0f;
    return float(it->second.current.time);
}

bool SkeletonAnimation::isTrackLooping(int track) const {
    const auto it = tracks_.find(track);
    return it != tracks_.end() && it->second.current.animation && it->second.current.loop;
}

std::size_t SkeletonAnimation::getQueuedCount(int track) const {
    const auto it = tracks_.find(track);
    return it == tracks_.end() ? 0 : it->second.queue.size();
}

float SkeletonAnimation::getAnimationDuration(const std::string& name) const {
    const AnimationData* anim = data_.findAnimation(name);
    return anim ? anim->duration : -1.0f;
}

std::vector<std::string> SkeletonAnimation::getAnimationNames() const {
    std::vector<std::string> out;
    for (const AnimationData& a : data_.getAnimations()) out.push_back(a.name);
    return out;
}

// The pointer refers into pose_, so the values behind it change with each applyPose. An unknown
// name gives null.
const SkeletonAnimation::BonePose* SkeletonAnimation::findBone(const std::string& name) const {
    const int i = data_.findBone(name);
    return i < 0 ? nullptr : &pose_[std::size_t(i)];
}

// Poses the bones as if no track existed, then puts the tracks back. Their clocks are unchanged,
// so the next update brings the animation back.
void SkeletonAnimation::setToSetupPose() {
    auto saved = std::move(tracks_);
    // A moved-from map is valid but its contents are unspecified, so it is emptied explicitly.
    tracks_.clear();
    applyPose();
    tracks_ = std::move(saved);
}

void SkeletonAnimation::applyPose() {
    const auto& bones = data_.getBones();
    pose_.resize(bones.size());
    // Starting from the setup pose each time means no offset builds up over frames, and a property
    // with no key falls back to its setup value.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BoneData& b = bones[i];
        pose_[i] = BonePose{b.x, b.y, b.rotation, b.scaleX, b.scaleY, AffineTransform::IDENTITY};
    }
    // Tracks apply in number order; a later track's key wins over an earlier one's on the same property.
    for (const auto& [index, track] : tracks_) {
        const TrackEntry& e = track.current;
        if (!e.animation) continue;
        const double duration = double(e.animation->duration);
        double t = e.time;
        // At time 5 with a duration of 2, a loop samples at 1 and a single play holds at 2. The
        // duration test keeps fmod from dividing by zero, which would give NaN.
        if (e.loop && duration > 0)
            t = std::fmod(t, duration);
        else
            t = std::min(t, duration);
        for (const BoneTimeline& tl : e.animation->timelines) {
            float v1 = 0, v2 = 0;
            // Before a timeline's first key the property keeps the setup value or what a lower
            // track gave it.
            if (!sample(tl, t, v1, v2)) continue;
            const BoneData& setup = bones[std::size_t(tl.bone)];
            BonePose& p = pose_[std::size_t(tl.bone)];
            switch (tl.kind) {
            case BoneTimeline::Kind::ROTATE:
                // Rotation and translation keys are offsets from the setup pose, scale keys are
                // factors on it. A setup angle of 30 with a key of 15 gives 45. The result is
                // assigned, not added, which is what lets a later track override.
                p.rotation = setup.rotation + v1;
                break;
            case BoneTimeline::Kind::TRANSLATE:
                p.x = setup.x + v1;
                p.y = setup.y + v2;
                break;
            case BoneTimeline::Kind::SCALE:
                p.scaleX = setup.scaleX * v1;
                p.scaleY = setup.scaleY * v2;
                break;
            }
        }
    }
    // Reads the parent's world transform while filling the child's, so parents must come before
    // their children in the bone list.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        BonePose& p = pose_[i];
        const AffineTransform local = localMap(p.x, p.y, p.rotation, p.scaleX, p.scaleY);
        p.world = bones[i].parent >= 0 ? pose_[std::size_t(bones[i].parent)].world.concat(local) : local;
    }

    // Rebuilt in slot order, which is also the drawing order: later slots cover earlier ones.
    regions_.clear();
    const auto& slots = data_.getSlots();
    for (std::size_t s = 0; s < slots.size(); ++s) {
        if (slots[s].attachment.empty()) continue;
        const RegionAttachmentData* att = data_.findAttachment(int(s), slots[s].attachment);
        const AtlasRegion* region = att ? atlas_.findRegion(att->path) : nullptr;
        if (!region) continue;
        // The packed part of the picture inside the attachment's full rectangle (trimmed edges stay empty).
        const float rsx = region->origWidth > 0 ? att->width / region->origWidth : 1.0f;
        const float rsy = region->origHeight > 0 ? att->height / region->origHeight : 1.0f;
        // Offsets are in original picture pixels and need scaling to the attachment. With width
        // 100, original width 50, offset 5 and region width 40, the scale is 2, left is -50 + 10 =
        // -40 and right is -40 + 80 = 40.
        const float left = -att->width / 2 + region->offsetX * rsx;
        const float bottom = -att->height / 2 + region->offsetY * rsy;
        const float right = left + float(region->width) * rsx;
        const float top = bottom + float(region->height) * rsy;
        // The attachment's placement is relative to its bone, so the corners end up in skeleton
        // space; draw adds the node's own transform.
        const AffineTransform toSkeleton = pose_[std::size_t(slots[s].bone)].world.concat(
            localMap(att->x, att->y, att->rotation, att->scaleX, att->scaleY));
        PosedRegion pr;
        pr.slot = int(s);
        pr.page = region->page;
        pr.corners[0] = toSkeleton.apply(Vec2(left, bottom));
        pr.corners[1] = toSkeleton.apply(Vec2(right, bottom));
        pr.corners[2] = toSkeleton.apply(Vec2(left, top));
        pr.corners[3] = toSkeleton.apply(Vec2(right, top));

        const AtlasPage& page = atlas_.getPages()[std::size_t(region->page)];
        const Texture2D* tex = std::size_t(region->page) < pages_.size() ? pages_[std::size_t(region->page)] : nullptr;
        // Region positions are in the atlas's page pixels, so its stated size comes first: x = 512
        // on a 1024 page is 0.5 whatever the texture's resolution. The texture's width, then 1,
        // stand in when no size was given.
        const float pw = page.width > 0 ? float(page.width) : (tex ? float(tex->getPixelsWide()) : 1.0f);
        const float ph = page.height > 0 ? float(page.height) : (tex ? float(tex->getPixelsHigh()) : 1.0f);
        const float x = float(region->x), y = float(region->y);
        const float w = float(region->width), h = float(region->height);
        if (!region->rotate) {
            // Page y runs downwards, so the picture's bottom edge lies at y + h.
            pr.uv[0] = Vec2(x / pw, (y + h) / ph);
            pr.uv[1] = Vec2((x + w) / pw, (y + h) / ph);
            pr.uv[2] = Vec2(x / pw, y / ph);
            pr.uv[3] = Vec2((x + w) / pw, y / ph);
        } else {
            // Stored turned clockwise: the picture's bottom left is the page rectangle's top left.
            pr.uv[0] = Vec2(x / pw, y / ph);
            // Width and height swap places on the page. A 40 x 20 region at (0, 0) covers 20 x 40
            // pixels, and the picture's bottom right corner is at page point (0, 40).
            pr.uv[1] = Vec2(x / pw, (y + w) / ph);
            pr.uv[2] = Vec2((x + h) / pw, y / ph);
            pr.uv[3] = Vec2((x + h) / pw, (y + w) / ph);
        }
        regions_.push_back(pr);
    }
}

// In skeleton space, before the node's own transform, and built only from regions that are posed;
// an empty rectangle when there are none.
Rect SkeletonAnimation::getSkeletonBounds() const {
    if (regions_.empty()) return Rect();
    float minX = std::numeric_limits<float>::max(), minY = minX;
    // The lowest float is the negated maximum; min() would give the smallest positive value, and
    // all-negative coordinates would be missed.
    float maxX = -std::numeric_limits<float>::max(), maxY = maxX;
    for (const PosedRegion& r : regions_) {
        for (const Vec2& c : r.corners) {
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
        }
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Rect SkeletonAnimation::getBoundingBox() const {
    if (regions_.empty()) return Node::getBoundingBox();
    // Moves the bounds into the parent's space; the plain node box serves when nothing is posed.
    return getNodeToParentTransform().applyRect(getSkeletonBounds());
}

void SkeletonAnimation::draw(Renderer& renderer, const AffineTransform& transform) {
    if (regions_.empty()) return;
    const auto& slots = data_.getSlots();
    const Color3B& tint = getDisplayedColor();
    const float opacity = float(getDisplayedOpacity()) / 255.0f;
    bool recorded = false;
    // Only the inner loop advances i. It takes at least one region per pass, because the first one
    // matches its own page and blend, so the outer loop ends even when a run is skipped.
    std::size_t i = 0;
    // One draw call per run of regions that share a page and a blend.
    while (i < regions_.size()) {
        const int page = regions_[i].page;
        const bool additive = slots[std::size_t(regions_[i].slot)].additive;
        // Clearing keeps the vector's storage, so later runs and frames can reuse it.
        quads_.clear();
        for (; i < regions_.size() && regions_[i].page == page &&
             slots[std::size_t(regions_[i].slot)].additive == additive;
             ++i) {
            const PosedRegion& r = regions_[i];
            const SlotData& slot = slots[std::size_t(r.slot)];
            const RegionAttachmentData* att = data_.findAttachment(r.slot, slot.attachment);
            const Color4F ac = att ? att->color : Color4F();
            // Slot, attachment and node opacity multiply: 0.5, 1 and 0.5 give 0.25.
            const float a = slot.color.a * ac.a * opacity;
            Quad q;
            for (int k = 0; k < 4; ++k) {
                q.pos[k] = transform.apply(r.corners[k]);
                q.uv[k] = r.uv[k];
            }
            // Colours are premultiplied: each channel is multiplied by the final alpha before
            // rounding, so full red at alpha 0.5 is stored as 128.
            q.color = Color4B(toByte(slot.color.r * ac.r * float(tint.r) / 255.0f * a),
                              toByte(slot.color.g * ac.g * float(tint.g) / 255.0f * a),
                              toByte(slot.color.b * ac.b * float(tint.b) / 255.0f * a), toByte(a));
            quads_.push_back(q);
        }
        const Texture2D* tex = std::size_t(page) < pages_.size() ? pages_[std::size_t(page)] : nullptr;
        // A page without a texture skips its whole run, which the inner loop has already passed.
        if (!tex) continue;
        // The node is recorded once per draw, with the texture of the first run that is really
        // drawn.
        if (!recorded) {
            renderer.record(this, tex->getName(), transform, getDisplayedOpacity());
            recorded = true;
        }
        // Adding with factor ONE still fades correctly, because alpha is already multiplied into
        // the colours.
        const BlendFunc blend = additive ? BlendFunc{blend::ONE, blend::ONE} : BlendFunc{};
        renderer.drawQuads(tex, quads_.data(), quads_.size(), blend, nullptr);
    }
}

}  // namespace engine

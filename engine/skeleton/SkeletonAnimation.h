#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Texture2D;

// A skeleton node from a JSON skeleton and its text atlas: bones posed by the animations playing on its tracks,
// region attachments drawn as textured quads. Skeleton space is the node's own space (origin at the root bone).
class SkeletonAnimation : public Node {
public:
    // A bone as currently posed: local values after the animations, and its map to skeleton space.
    struct BonePose {
        float x = 0, y = 0;
        float rotation = 0;
        float scaleX = 1, scaleY = 1;
        AffineTransform world;
    };

    // Never null. A missing or malformed skeleton or atlas gives an empty node (no bones, nothing drawn, empty
    // bounds) and one warning line.
    static SkeletonAnimation* createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                 float scale = 1.0f);
    ~SkeletonAnimation() override;

    void onEnter() override;
    // Advances every track (the node's timers pause it with the node) and poses the bones.
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;
    // The attachments' quads in the current pose under node-to-parent; an empty node gives an empty box.
    Rect getBoundingBox() const override;

    // ---- tracks ----
    // Plays an animation on a track at once, dropping what the track played or had queued. An unknown name logs
    // one line and changes nothing.
    bool setAnimation(int track, const std::string& name, bool loop);
    // Queues an animation after the track's last entry. A positive delay counts from that entry's start; 0 means
    // when its first pass ends (a negative delay, that much earlier); behind an entry already past that point it
    // starts with the next step. On an empty track it starts after delay (at once for 0).
    bool addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    // Empties a track (the bones go back to their setup pose where no other track moves them).
    void clearTrack(int track);
    void clearTracks();
    // Name of the animation a track plays, "" when none.
    std::string getCurrentAnimationName(int track) const;
    // Seconds into the track's current animation (not wrapped), -1 when none plays.
    float getTrackTime(int track) const;
    bool isTrackLooping(int track) const;
    // Number of entries waiting on a track.
    std::size_t getQueuedCount(int track) const;

    // ---- data ----
    bool isEmpty() const { return !loaded_; }
    bool hasAnimation(const std::string& name) const { return data_.findAnimation(name) != nullptr; }
    // Seconds of an animation, -1 for an unknown name.
    float getAnimationDuration(const std::string& name) const;
    std::vector<std::string> getAnimationNames() const;
    const SkeletonData& getSkeletonData() const { return data_; }
    // The posed bone of a name, or null.
    const BonePose* findBone(const std::string& name) const;
    // The attachments' bounds in the node's own (skeleton) space; an empty rect when nothing is attached.
    Rect getSkeletonBounds() const;
    // Puts every bone back in its setup pose and keeps the tracks.
    void setToSetupPose();

private:
    struct TrackEntry {
        const AnimationData* animation = nullptr;
        bool loop = false;
        double time = 0;   // since the entry started
        double delay = 0;  // queued: start once the entry before has played this long
    };
    struct Track {
        TrackEntry current;
        std::deque<TrackEntry> queue;
    };
    // One drawable attachment as posed: its quad corners (bl, br, tl, tr) in skeleton space.
    struct PosedRegion {
        int slot = -1;
        Vec2 corners[4];
        Vec2 uv[4];
        int page = 0;
    };

    SkeletonAnimation() = default;
    bool load(const std::string& jsonFile, const std::string& atlasFile, float scale);
    void loadPages(const std::string& atlasFile, const std::string& atlasPath);
    void applyPose();
    const AnimationData* animationOrLog(const std::string& name) const;

    bool loaded_ = false;
    SkeletonData data_;
    Atlas atlas_;
    std::vector<Texture2D*> pages_;  // retained, one per atlas page
    std::vector<BonePose> pose_;
    std::vector<PosedRegion> regions_;
    std::map<int, Track> tracks_;
    std::vector<Quad> quads_;  // reused every draw
};

}  // namespace engine

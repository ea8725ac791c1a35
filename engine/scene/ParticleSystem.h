#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Random.h"
#include "engine/platform/PropertyList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;
class ParticleSystem;

// What a test can read back about one particle system that was created.
struct ParticleRecordEntry {
    int id = 0;                              // 1, 2, ... in creation order
    std::string file;                        // the definition file name as passed to create
    const ParticleSystem* system = nullptr;  // null once the system is destroyed
    const Node* parent = nullptr;            // live while the system exists, else as it was when it last exited
    Vec2 position;
    int z = 0;
    float scaleX = 1.0f, scaleY = 1.0f;
    uint64_t frame = 0;  // director frame of creation
    int stops = 0;       // stopSystem calls
    int resets = 0;      // resetSystem calls
};

// Static record of the particle systems created since the last clear (tests).
class ParticleRecord {
public:
    // Every system created since the last clear, in creation order (live systems report their current state).
    static const std::vector<ParticleRecordEntry>& entries();
    // Forgets the record (systems alive keep running but are no longer tracked).
    static void clear();
    // The entries created from a definition file.
    static std::vector<ParticleRecordEntry> forFile(const std::string& file);
};

// A particle emitter read from a property-list definition. The simulation is deterministic: it draws from its own
// seeded random source, never from the game's. Particles are drawn as textured quads in one batch.
class ParticleSystem : public Node {
public:
    // How living particles follow the emitter: FREE stay in the world where they were emitted, RELATIVE follow the
    // emitter's parent, GROUPED move with the emitter.
    enum class PositionType { FREE = 0, RELATIVE = 1, GROUPED = 2 };

    // Duration meaning "emit for ever".
    static constexpr float DURATION_INFINITY = -1.0f;
    // Seed every system starts from, so two systems of one file behave alike.
    static constexpr uint32_t DEFAULT_SEED = 0x5EED5EEDu;

    // One living particle; positions and vectors are in the frame its position type names (world, parent or own).
    struct Particle {
        Vec2 pos;
        Vec2 origin;  // the emitter's origin at birth, for radial and tangential acceleration
        Vec2 velocity;
        Vec2 gravity;
        float radialAccel = 0, tangentialAccel = 0;
        Color4F color;
        Color4F deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        double timeToLive = 0;
    };

    // A system from a definition file (asset name or absolute path); never null. A missing or malformed definition
    // gives an empty, inactive system and one warning line.
    static ParticleSystem* create(const std::string& plistFile);
    // A system from an already read definition; nameForLog names it in warnings and the record.
    static ParticleSystem* createWithDictionary(const ValueMap& dict, const std::string& nameForLog);
    ~ParticleSystem() override;

    // Reads the definition; false (after its one warning) when it is unusable, leaving the system empty.
    bool initWithDictionary(const ValueMap& dict, const std::string& nameForLog, const std::string& plistPath);

    void onEnter() override;
    // Ages, moves and removes particles, then emits new ones while active.
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

    void onExit() override;

    // Stops emitting; living particles play out and the node stays in the graph.
    void stopSystem();
    // Restarts emission from the beginning of its duration; living particles are dropped.
    void resetSystem();
    // True while emitting.
    bool isActive() const { return active_; }
    // When on, the system removes itself from its parent (with clean-up) once inactive with no particle left.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    // Restarts the private random sequence.
    void setSeed(uint32_t seed) { random_.seed(seed); }

    // Living particles (tests, benchmarks).
    std::size_t getParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& getParticles() const { return particles_; }
    // Living particles' positions in world space (through the current transforms).
    std::vector<Vec2> getParticleWorldPositions() const;

    // ---- the definition as read ----
    int getTotalParticles() const { return maxParticles_; }
    float getDuration() const { return duration_; }
    float getLife() const { return life_; }
    float getEmissionRate() const { return emissionRate_; }
    float getAngle() const { return angle_; }
    float getSpeed() const { return speed_; }
    const Vec2& getGravity() const { return gravity_; }
    PositionType getPositionType() const { return positionType_; }
    void setPositionType(PositionType t) { positionType_ = t; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    void setBlendFunc(const BlendFunc& b) { blend_ = b; }
    Texture2D* getTexture() const { return texture_; }
    // The definition file name as passed to create.
    const std::string& getFileName() const { return file_; }

private:
    ParticleSystem() = default;
    // A uniform number in [-1, 1] from the private source.
    float randMinus1To1();
    void emitParticle();
    // Map from this system's own space to the frame its particles live in.
    AffineTransform particleFrame() const;
    void loadTexture(const ValueMap& dict, const std::string& plistPath);
    // Copies parent, position, z and scale into the record entry (creating it on first use).
    void refreshRecord() const;

    friend class ParticleRecord;
    std::string file_;
    mutable int recordId_ = 0;
    Random random_{DEFAULT_SEED};
    std::vector<Particle> particles_;
    std::vector<Quad> quads_;       // reused every draw
    Texture2D* texture_ = nullptr;  // retained

    bool active_ = false;
    bool autoRemove_ = false;
    double elapsed_ = 0;
    double emitCounter_ = 0;

    int maxParticles_ = 0;
    float duration_ = 0;
    float life_ = 0, lifeVar_ = 0;
    float emissionRate_ = 0;
    float angle_ = 0, angleVar_ = 0;
    float speed_ = 0, speedVar_ = 0;
    Vec2 gravity_;
    Vec2 posVar_;
    float radialAccel_ = 0, radialAccelVar_ = 0;
    float tangentialAccel_ = 0, tangentialAccelVar_ = 0;
    float startSize_ = 0, startSizeVar_ = 0, endSize_ = 0, endSizeVar_ = 0;
    Color4F startColor_, startColorVar_{0, 0, 0, 0}, endColor_, endColorVar_{0, 0, 0, 0};
    float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
    PositionType positionType_ = PositionType::FREE;
    BlendFunc blend_;
};

}  // namespace engine

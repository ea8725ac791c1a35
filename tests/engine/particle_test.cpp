// Particle systems: lifetime on the engine clock, emission direction, position types, determinism, bad definitions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CoreFixture.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/PropertyList.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Joins the name onto the particle fixture folder. ParticleRecord is searched by this same full
// string, so tests must build it here for the lookups to match.
std::string fixture(const std::string& name) { return std::string(MAKEOVER_FIXTURES_DIR) + "/particles/" + name; }

// The running scene of CoreTest stepped frame by frame through the director.
class ParticleTest : public CoreTest {
protected:
    void step(int frames) { h.frames(frames); }
    // Attaches the new system to the running scene unless a parent is given. Only the raw pointer
    // is returned, so a test that reads the system after it has left the graph has to hold its own
    // reference.
    ParticleSystem* add(const std::string& file, Node* parent = nullptr) {
        ParticleSystem* ps = ParticleSystem::create(fixture(file));
        (parent ? parent : scene)->addChild(ps);
        return ps;
    }
};

// Remembers each drawQuads call.
class CapturingRenderer : public Renderer {
public:
    struct Call {
        const Texture2D* texture = nullptr;
        std::vector<Quad> quads;
        BlendFunc blend;
    };
    // Copies the quads out of the caller's array, so that they can be examined after draw has
    // returned.
    void drawQuads(const Texture2D* texture, const Quad* quads, std::size_t count, BlendFunc blend,
                   ProgramState*) override {
        calls.push_back({texture, std::vector<Quad>(quads, quads + count), blend});
    }
    std::vector<Call> calls;
};

TEST_F(ParticleTest, BurstEndsAndAutoRemovesOnTheFrameItsLastParticleDies) {
    // 30 particles, 0.5 s of life, no emission rate given: max / life = 60 a second, one a frame.
    ParticleSystem* ps = add("burst.plist");
    ps->setAutoRemoveOnFinish(true);
    EXPECT_FLOAT_EQ(ps->getEmissionRate(), 60.0f);
    // Keeps the system alive past frame 36, when the scene drops it; the checks after that step
    // would otherwise read a destroyed object.
    RefPtr<ParticleSystem> keep(ps);

    step(5);
    EXPECT_TRUE(ps->isActive());
    EXPECT_EQ(ps->getParticleCount(), 5u);
    step(1);  // frame 6: 0.1 s have passed, the sixth and last particle is born
    EXPECT_FALSE(ps->isActive());
    EXPECT_EQ(ps->getParticleCount(), 6u);
    // Births are one frame apart and life is 30 frames, so deaths are one frame apart too: the
    // particles of frames 1 to 5 died on frames 31 to 35, and only the one born on frame 6 is
    // left.
    step(29);  // frame 35: the last particle has 1/60 s left
    EXPECT_EQ(ps->getParticleCount(), 1u);
    EXPECT_EQ(ps->getParent(), scene);
    step(1);  // frame 36: it dies, and the system leaves its parent
    EXPECT_EQ(ps->getParticleCount(), 0u);
    EXPECT_EQ(ps->getParent(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleTest, FinishedSystemWithoutAutoRemoveStaysInTheGraph) {
    ParticleSystem* ps = add("burst.plist");
    // The burst is over on frame 36, so 60 frames leave time for a removal that must not happen
    // here.
    step(60);
    EXPECT_FALSE(ps->isActive());
    EXPECT_EQ(ps->getParticleCount(), 0u);
    EXPECT_EQ(ps->getParent(), scene);
}

TEST_F(ParticleTest, InfiniteDurationRunsForEverAlsoParkedOffCanvas) {
    ParticleSystem* ps = add("forever.plist");
    ps->setAutoRemoveOnFinish(true);
    ps->setPosition(100000, 100000);
    // Twenty seconds of frames. The lower bound on the count shows that dead particles are still
    // being replaced, and the upper bound that the definition's maximum holds.
    step(60 * 20);
    EXPECT_TRUE(ps->isActive());
    EXPECT_GT(ps->getParticleCount(), 20u);
    EXPECT_LE(ps->getParticleCount(), std::size_t(ps->getTotalParticles()));
    EXPECT_EQ(ps->getParent(), scene);
    // The emitter sits at x = 100000; the 1000 units below that leave room for the particles to
    // spread while still showing that they were born at the emitter and not near the origin.
    for (const Vec2& p : ps->getParticleWorldPositions()) EXPECT_GT(p.x, 99000.0f);
}

TEST_F(ParticleTest, StopLetsParticlesPlayOutAndResetRestartsEmission) {
    ParticleSystem* ps = add("straight.plist");
    step(30);
    const std::size_t before = ps->getParticleCount();
    ASSERT_GT(before, 0u);
    ps->stopSystem();
    EXPECT_FALSE(ps->isActive());
    // One particle is born every 6 frames, so five exist by frame 30. By frame 40 the oldest is 34
    // frames old and has to be alive still, which means that the fixture's life must stay longer
    // than that for the count to hold.
    step(10);
    EXPECT_EQ(ps->getParticleCount(), before);  // no new ones, the living ones keep flying
    step(200);
    EXPECT_EQ(ps->getParticleCount(), 0u);
    EXPECT_EQ(ps->getParent(), scene);

    // The reset also starts the emission timing afresh: births come 6 and 12 frames after it,
    // which makes two.
    ps->resetSystem();
    EXPECT_TRUE(ps->isActive());
    step(12);
    EXPECT_EQ(ps->getParticleCount(), 2u);  // one every 0.1 s again

    // Stopping and resetting are counted on the one entry made for the system; a reset does not
    // add a second entry.
    const auto entries = ParticleRecord::forFile(fixture("straight.plist"));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].stops, 1);
    EXPECT_EQ(entries[0].resets, 1);
}

TEST_F(ParticleTest, StoppedAutoRemovingSystemLeavesOnceEmpty) {
    ParticleSystem* ps = add("straight.plist");
    ps->setAutoRemoveOnFinish(true);
    // Five frames are one short of the first birth on frame 6, so the system is stopped while
    // empty. It may be destroyed once it leaves, so the test afterwards asks only the scene and
    // not ps.
    step(5);
    ps->stopSystem();
    step(200);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleTest, NodeRotationTurnsTheEmissionDirection) {
    // straight.plist shoots to the right at 100 units a second; a clockwise node rotation turns that.
    struct Case {
        float rotation;
        Vec2 direction;
    };
    // The y axis points up, so a clockwise quarter turn takes the emission from (1, 0) to (0, -1).
    for (const Case& c : {Case{0, {1, 0}}, Case{90, {0, -1}}, Case{-90, {0, 1}}, Case{180, {-1, 0}}}) {
        ParticleSystem* ps = add("straight.plist");
        ps->setPosition(300, 400);
        ps->setRotation(c.rotation);
        // Stopping at frame 11 also avoids the second birth on frame 12. Five frames at 100 units
        // a second give 100 * 5 / 60, about 8.33 units along the expected direction.
        step(11);  // the first particle is born at 0.1 s (frame 6), then flies 5 frames
        const auto pts = ps->getParticleWorldPositions();
        ASSERT_EQ(pts.size(), 1u) << c.rotation;
        const Vec2 moved = pts[0] - Vec2(300, 400);
        EXPECT_NEAR(moved.x, c.direction.x * 100.0f * 5 / 60, 0.01f) << c.rotation;
        EXPECT_NEAR(moved.y, c.direction.y * 100.0f * 5 / 60, 0.01f) << c.rotation;
        ps->removeFromParent();
    }
}

TEST_F(ParticleTest, PositionTypeDecidesWhetherLivingParticlesFollow) {
    // After emitting, the emitter's parent moves by (50, 0) and the emitter itself by (0, 30).
    struct Case {
        ParticleSystem::PositionType type;
        Vec2 shift;
    };
    // FREE particles stay where they are in the world, RELATIVE ones follow the emitter's parent
    // only, and GROUPED ones follow both nodes, hence (50, 0) + (0, 30) = (50, 30).
    for (const Case& c :
         {Case{ParticleSystem::PositionType::FREE, {0, 0}}, Case{ParticleSystem::PositionType::RELATIVE, {50, 0}},
          Case{ParticleSystem::PositionType::GROUPED, {50, 30}}}) {
        Node* holder = Node::create();
        scene->addChild(holder);
        ParticleSystem* ps = add("straight.plist", holder);
        ps->setPositionType(c.type);
        ps->setPosition(200, 200);
        step(6);
        ASSERT_EQ(ps->getParticleCount(), 1u);
        ps->stopSystem();
        // No frame is stepped between the two readings, so the particle does not fly on and the
        // difference comes from the node moves alone.
        const Vec2 before = ps->getParticleWorldPositions()[0];
        holder->setPosition(50, 0);
        ps->setPosition(200, 230);
        const Vec2 after = ps->getParticleWorldPositions()[0];
        EXPECT_NEAR(after.x - before.x, c.shift.x, 1e-3f) << int(c.type);
        EXPECT_NEAR(after.y - before.y, c.shift.y, 1e-3f) << int(c.type);
        holder->removeFromParent();
    }
}

TEST_F(ParticleTest, SameDefinitionGivesTheSameParticlesWithoutTouchingTheGameRandomSource) {
    Random::shared().seed(99);
    // A twin of the shared generator with the same seed. It is not drawn from until the last line,
    // where equal next values show that the particle systems took nothing from the shared one.
    Random expected(99);
    ParticleSystem* a = add("forever.plist");
    ParticleSystem* b = add("forever.plist");
    a->setPosition(200, 300);
    b->setPosition(200, 300);
    step(40);
    const auto pa = a->getParticleWorldPositions();
    ASSERT_GT(pa.size(), 10u);
    EXPECT_NE(pa[0].x, pa[1].x);  // the variances are in play
    const auto pb = b->getParticleWorldPositions();
    ASSERT_EQ(pb.size(), pa.size());
    // Compared exactly and by index: both the values and the order of the particles must repeat,
    // with no tolerance for rounding.
    for (std::size_t i = 0; i < pa.size(); ++i) EXPECT_EQ(pa[i], pb[i]) << i;

    // A system made later, at the same age, repeats them too: each starts its own sequence.
    ParticleSystem* c = add("forever.plist");
    c->setPosition(200, 300);
    // Brings c to the age of 40 frames at which pa was copied. The systems a and b run on to frame
    // 80, but pa keeps the old positions.
    step(40);
    const auto pc = c->getParticleWorldPositions();
    ASSERT_EQ(pc.size(), pa.size());
    for (std::size_t i = 0; i < pa.size(); ++i) EXPECT_EQ(pa[i], pc[i]) << i;

    EXPECT_EQ(Random::shared().next(), expected.next());
}

TEST_F(ParticleTest, DrawsAllParticlesInOneBatchedCall) {
    ParticleSystem* ps = add("straight.plist");
    ps->setPosition(100, 100);
    step(35);  // born on frames 6, 12, 18, 24 and 30
    ASSERT_EQ(ps->getParticleCount(), 5u);
    CapturingRenderer r;
    // Draws straight into the capturing renderer, with the transform handed over by the test, so
    // the calls counted come from this system alone.
    ps->draw(r, ps->getNodeToWorldTransform());
    ASSERT_EQ(r.calls.size(), 1u);
    EXPECT_EQ(r.calls[0].quads.size(), 5u);
    EXPECT_NE(r.calls[0].texture, nullptr);
    // The definition's straight-alpha source factor becomes ONE for premultiplied textures.
    EXPECT_EQ(r.calls[0].blend, (BlendFunc{blend::ONE, blend::ONE_MINUS_SRC_ALPHA}));
    const auto pts = ps->getParticleWorldPositions();
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Quad& q = r.calls[0].quads[i];
        // Corners 0 and 3 lie diagonally opposite each other, so their midpoint is the particle's
        // centre. Quads must come out in world space and in the same order as the reported
        // positions.
        EXPECT_NEAR((q.pos[0].x + q.pos[3].x) / 2, pts[i].x, 1e-3f);
        EXPECT_NEAR((q.pos[0].y + q.pos[3].y) / 2, pts[i].y, 1e-3f);
    }
}

TEST_F(ParticleTest, RecordsFilePlacementAndOutlivesTheSystem) {
    Node* holder = Node::create();
    scene->addChild(holder);
    ParticleSystem* ps = ParticleSystem::create(fixture("burst.plist"));
    ps->setPosition(12, 34);
    ps->setScale(0.5f);
    // Position and scale are set before the system has a parent, and the z order arrives only with
    // addChild; the entry has to show all of them.
    holder->addChild(ps, 7);
    ps->setAutoRemoveOnFinish(true);
    ps->stopSystem();
    ASSERT_EQ(ParticleRecord::entries().size(), 1u);
    // Taken as a copy, then read again after the system has gone, when ps itself must no longer be
    // used.
    ParticleRecordEntry e = ParticleRecord::entries()[0];
    EXPECT_EQ(e.file, fixture("burst.plist"));
    EXPECT_EQ(e.system, ps);
    EXPECT_EQ(e.parent, holder);
    EXPECT_EQ(e.position, Vec2(12, 34));
    EXPECT_EQ(e.z, 7);
    EXPECT_FLOAT_EQ(e.scaleX, 0.5f);
    EXPECT_EQ(e.stops, 1);

    step(3);  // removes itself; the pool lets it go
    e = ParticleRecord::entries()[0];
    // The entry's system pointer is cleared rather than left dangling, while the parent and z
    // order keep the values from before the removal.
    EXPECT_EQ(e.system, nullptr);
    EXPECT_EQ(e.parent, holder);
    EXPECT_EQ(e.z, 7);
}

TEST_F(ParticleTest, UnusableDefinitionGivesAnEmptyHarmlessSystemAndOneWarning) {
    for (const char* file : {"no_such.plist", "malformed.plist", "empty.plist"}) {
        // Cleared for each file, since the line count below must cover this definition only.
        LogRecord::clear();
        ParticleSystem* ps = add(file);
        ASSERT_NE(ps, nullptr) << file;
        EXPECT_EQ(LogRecord::lines().size(), 1u) << file;
        EXPECT_EQ(LogRecord::count(file), 1) << file;
        EXPECT_FALSE(ps->isActive()) << file;
        // Keeps the system in the scene, so that the final parent check is meaningful; the reset
        // that follows must not bring an unusable definition to life.
        ps->setAutoRemoveOnFinish(false);
        ps->resetSystem();
        step(30);
        EXPECT_EQ(ps->getParticleCount(), 0u) << file;
        CapturingRenderer r;
        ps->draw(r, ps->getNodeToWorldTransform());
        EXPECT_TRUE(r.calls.empty()) << file;
        EXPECT_EQ(ps->getParent(), scene) << file;
    }
}

TEST_F(ParticleTest, ShippedDefinitionsLoadWithoutWarnings) {
    for (const char* file :
         {"eventPartical1.plist", "PhaseCompleteParticle.plist", "SkyParticle.plist", "ToolCompleteParticle.plist"}) {
        LogRecord::clear();
        // A bare name, not a fixture path: the engine has to find the definition by itself.
        ParticleSystem* ps = ParticleSystem::create(file);
        scene->addChild(ps);
        EXPECT_TRUE(LogRecord::lines().empty()) << file;
        EXPECT_TRUE(ps->isActive()) << file;
        EXPECT_GT(ps->getTotalParticles(), 0) << file;
        step(10);
        EXPECT_GT(ps->getParticleCount(), 0u) << file;
    }
}

}  // namespace

namespace {

// Hostile numbers: a huge count is cut down; a number with no sane value refuses the whole definition, once.
TEST_F(ParticleTest, HostileNumbersAreClampedOrRefusedWithOneLogLine) {
    // A valid definition serves as the base. Each case changes one key in a fresh copy, so a
    // refusal can only come from that key.
    const ValueMap base = PropertyList::readFile(fixture("forever.plist"));
    ASSERT_FALSE(base.empty());
    {
        ValueMap dict = base;
        // The value still fits a signed 32-bit integer, so it is the cap that is tested and not an
        // overflow while reading.
        dict["maxParticles"] = Value::integer(2000000000);
        LogRecord::clear();
        ParticleSystem* ps = ParticleSystem::createWithDictionary(dict, "huge.plist");
        scene->addChild(ps);
        EXPECT_EQ(LogRecord::lines().size(), 1u);
        // The text "10000" does not occur inside 2000000000, so a match shows that the line names
        // the limit and not just the requested count.
        EXPECT_EQ(LogRecord::count("10000"), 1);
        EXPECT_TRUE(ps->isActive());
        step(60);
        EXPECT_GT(ps->getParticleCount(), 0u);
        EXPECT_LE(ps->getParticleCount(), 10000u);
    }
    // 1e308 is finite as a double but far beyond the float range of about 3.4e38. The string
    // entries check that numbers given as text meet the same test after parsing.
    const struct {
        const char* key;
        Value value;
    } refused[] = {
        {"speed", Value(std::nan(""))},
        {"gravityx", Value(INFINITY)},
        {"startParticleSize", Value(1e308)},
        {"emissionRate", Value(-1e308)},
        {"blendFuncSource", Value(std::nan(""))},
        {"positionType", Value(std::string("nan"))},
        {"startColorRed", Value(std::string("1e308"))},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.key);
        ValueMap dict = base;
        dict[c.key] = c.value;
        LogRecord::clear();
        ParticleSystem* ps = ParticleSystem::createWithDictionary(dict, "hostile.plist");
        scene->addChild(ps);
        EXPECT_EQ(LogRecord::lines().size(), 1u);
        // The one line must name the offending key, and the system must stay inactive: the
        // definition is refused as a whole, not run with that key replaced.
        EXPECT_EQ(LogRecord::count(c.key), 1);
        EXPECT_FALSE(ps->isActive());
        step(10);
        EXPECT_EQ(ps->getParticleCount(), 0u);
    }
}

}  // namespace

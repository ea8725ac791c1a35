/*
 * Checks rectangle hit tests, a singular transform's inverse, seeded random numbers and reference
 * counting through the autorelease pool.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Geometry.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"

using namespace engine;

TEST(Geometry, RectEdgesAreInsideAndEmptyRectsHoldNothing) {
    const Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.containsPoint({10, 20}));
    EXPECT_TRUE(r.containsPoint({40, 60}));
    EXPECT_FALSE(r.containsPoint({40.01f, 60}));
    EXPECT_FALSE(Rect(10, 20, 0, 40).containsPoint({10, 30}));
    // Comparisons with NaN are false, so the hit test has to demand that its bounds hold; one that
    // looked for a point outside them would accept this point.
    EXPECT_FALSE(r.containsPoint({std::nanf(""), 30}));
    EXPECT_TRUE(r.intersectsRect(Rect(40, 60, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(40, 60, 0, 5)));
}

TEST(Geometry, SingularInverseGivesNaN) {
    // The linear part is zero, so the determinant is 0 and no inverse exists.
    AffineTransform t{0, 0, 0, 0, 5, 5};
    const Vec2 p = t.inverse().apply({1, 1});
    EXPECT_TRUE(std::isnan(p.x));
}

TEST(Random, SameSeedSameSequence) {
    Random a(7), b(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.next(), b.next());
}

TEST(Ref, AutoreleasePoolReleasesAtDrain) {
    struct Probe : Ref {
        bool* dead;
        explicit Probe(bool* d) : dead(d) {}
        ~Probe() override { *dead = true; }
    };
    bool dead = false;
    auto* p = new Probe(&dead);
    p->autorelease();
    // A second reference beside the pool's: the drain gives up one, and the probe dies when reset
    // drops the other.
    RefPtr<Probe> keep(p);
    AutoreleasePool::instance().drain();
    EXPECT_FALSE(dead);
    keep.reset();
    EXPECT_TRUE(dead);
}

#pragma once
// Fractions drawn from the shared random source, one draw each, for timings and placements that vary.
#include "engine/base/Random.h"

// A fresh fraction in [0, 1]: the draw over the largest draw.
inline float randomFraction() { return static_cast<float>(engine::random32() / 4294967295.0); }

// A fresh fraction in [0, 1): the draw over 2^32.
inline float randomFractionBelowOne() { return static_cast<float>(engine::random32() / 4294967296.0); }

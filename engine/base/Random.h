#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// Seedable source of uniform 32-bit numbers (xorshift-style, one draw per call).
class Random {
public:
    explicit Random(uint32_t seed = 1) { seed_(seed); }
    // Restarts the sequence from a seed.
    void seed(uint32_t s) { seed_(s); }
    // The next number, uniform over 0..4294967295.
    uint32_t next();
    // The game's shared source; tests and the host seed it.
    static Random& shared();
    // Replaces the shared source's numbers by a test-supplied sequence (empty function restores it).
    static void setOverride(std::function<uint32_t()> fn);

private:
    void seed_(uint32_t s);
    uint64_t state_ = 0;
};

// One draw from the shared source (the platform's unsigned random).
uint32_t random32();

}  // namespace engine

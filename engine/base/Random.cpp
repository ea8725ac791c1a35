/*
 * Produces pseudo-random 32-bit numbers from a 64-bit state; random32() draws from the override
 * when one is set, else from the shared generator, which starts from seed 1.
 */
#include "engine/base/Random.h"

namespace engine {

namespace {
std::function<uint32_t()>& overrideFn() {
    static std::function<uint32_t()> fn;
    return fn;
}
}  // namespace

void Random::seed_(uint32_t s) {
    // splitmix64 of the seed so that small seeds still give well-mixed states
    uint64_t z = uint64_t(s) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    state_ = z ^ (z >> 31);
    // A zero state would stay zero through the shifts in next(), and each draw would be 0.
    if (state_ == 0) state_ = 0x2545F4914F6CDD1Dull;
}

uint32_t Random::next() {
    // xorshift64*
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    // The product is output only; state_ keeps the value from before the multiplication.
    return uint32_t((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

Random& Random::shared() {
    static Random r(1);
    return r;
}

void Random::setOverride(std::function<uint32_t()> fn) { overrideFn() = std::move(fn); }

uint32_t random32() {
    if (overrideFn()) return overrideFn()();
    return Random::shared().next();
}

}  // namespace engine

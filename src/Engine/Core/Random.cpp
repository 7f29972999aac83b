/*
 * Provides the global random numbers through a replaceable source, with a Mersenne Twister as the
 * built-in one. Range calls go to the replacement when one is set, while Seed and CurrentSeed act
 * on the built-in generator either way. The replacement is held as a plain pointer, so its owner
 * must keep it alive until another source or nullptr is set.
 */
#include "Engine/Core/Random.h"

#include <random>

namespace Engine {
namespace {

class DefaultSource final : public Random::Source {
public:
    void Seed(std::uint64_t seed) {
        _seed = seed;
        _engine.seed(seed);
    }
    std::uint64_t CurrentSeed() const { return _seed; }

    int Range(int minInclusive, int maxExclusive) override {
        if (maxExclusive <= minInclusive) return minInclusive;
        // Unbiased bounded draw (rejection), independent of the standard library's distributions.
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
        // The largest multiple of span that fits. Draws at or above it are thrown away, because a
        // plain modulo would favour small results. For a span of 10, the top 6 of the 2^64 values
        // are redrawn.
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
        std::uint64_t x;
        do {
            x = _engine();
        } while (x >= limit);
        return static_cast<int>(minInclusive + static_cast<std::int64_t>(x % span));
    }

    float Range(float min, float max) override {
        // Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2^-53 to
        // get a value from 0 up to but not including 1.
        const double unit = static_cast<double>(_engine() >> 11) * (1.0 / 9007199254740992.0);
        return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
    }

private:
    std::mt19937_64 _engine{0x5eedULL};
    std::uint64_t _seed = 0x5eedULL;
};

DefaultSource& Default() {
    static DefaultSource source;
    return source;
}

Random::Source* g_source = nullptr;

Random::Source& Current() { return g_source ? *g_source : Default(); }

}  // namespace

void Random::Seed(std::uint64_t seed) { Default().Seed(seed); }
std::uint64_t Random::CurrentSeed() { return Default().CurrentSeed(); }
int Random::Range(int minInclusive, int maxExclusive) { return Current().Range(minInclusive, maxExclusive); }
float Random::Range(float min, float max) { return Current().Range(min, max); }
void Random::SetSource(Source* source) { g_source = source; }

}  // namespace Engine

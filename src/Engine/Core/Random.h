#pragma once

#include <cstdint>

namespace Engine {

// The global random generator. Seedable so a run reproduces; tests may replace the source.
class Random {
public:
    class Source {
    public:
        virtual ~Source() = default;
        // A uniformly random integer in [minInclusive, maxExclusive); min when the range is empty.
        virtual int Range(int minInclusive, int maxExclusive) = 0;
        // A uniformly random float in [min, max].
        virtual float Range(float min, float max) = 0;
    };

    static void Seed(std::uint64_t seed);
    static std::uint64_t CurrentSeed();
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float min, float max);
    static float Value() { return Range(0.0f, 1.0f); }

    // nullptr restores the built-in generator.
    static void SetSource(Source* source);
};

}  // namespace Engine

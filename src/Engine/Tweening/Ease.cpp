/*
 * Turns a tween's time progress into value progress with closed-form curves that keep no state.
 * The two-argument EaseValue picks the default parameter for the eases that read one, then hands
 * over to the three-argument form, which holds or calls the formulas. An ease outside the switch
 * falls through to a straight line.
 */
#include "Engine/Tweening/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float DEFAULT_OVERSHOOT = 1.70158f;
constexpr float DEFAULT_FLASHES = 3.0f;

// Four parabolas of equal curvature, each shifted to its own centre and lifted so that neighbours
// meet at 1. At t = 1/2.75 the first gives 7.5625 / 7.5625 = 1 and the second 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float N = 7.5625f, D = 2.75f;
    if (t < 1.0f / D) return N * t * t;
    if (t < 2.0f / D) {
        t -= 1.5f / D;
        return N * t * t + 0.75f;
    }
    if (t < 2.5f / D) {
        t -= 2.25f / D;
        return N * t * t + 0.9375f;
    }
    t -= 2.625f / D;
    return N * t * t + 0.984375f;
}

// A triangle wave of `runs` equal legs: 0 -> 1, 1 -> 0, 0 -> 1, ...
float Flash(float t, float runs) {
    // Rounded to whole legs, at least one: 2.6 runs become 3, and 0 becomes 1.
    const int n = std::max(1, static_cast<int>(std::lround(runs)));
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return (n % 2 == 1) ? 1.0f : 0.0f;
    // With n = 3 and t = 0.4, s is 1.2: leg 1, a falling one, 0.2 of the way through, so the
    // result is 0.8.
    const float s = t * static_cast<float>(n);
    const int leg = std::min(n - 1, static_cast<int>(s));
    const float f = s - static_cast<float>(leg);
    return (leg % 2 == 0) ? f : 1.0f - f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    switch (ease) {
        case Ease::OutBack: return EaseValue(ease, t, DEFAULT_OVERSHOOT);
        case Ease::Flash: return EaseValue(ease, t, DEFAULT_FLASHES);
        default: return EaseValue(ease, t, 0.0f);
    }
}

float EaseValue(Ease ease, float t, float parameter) {
    constexpr float PI = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InOutSine: return 0.5f * (1.0f - std::cos(PI * t));
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::OutBack: {
            // u runs from -1 to 0, so the start is 1 - (parameter + 1) + parameter = 0 and the end
            // is 1 for any overshoot.
            const float u = t - 1.0f;
            return 1.0f + (parameter + 1.0f) * u * u * u + parameter * u * u;
        }
        // OutBounce turned around in both time and value, so the small bounces come first.
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::Flash: return Flash(t, parameter);
    }
    return t;
}

}  // namespace Engine

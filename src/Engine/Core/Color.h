/*
 * Defines the colour value type, with named constants, conversion from bytes and blending.
 * Everything but FromHex is constexpr, so colours can be built at compile time. No function here
 * clamps its input.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

// Linear RGBA with components in [0, 1].
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }

    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        // Plain scaling with no gamma conversion: 255 becomes 1 and 51 becomes 0.2.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); nullopt for anything else.
    static std::optional<Color> FromHex(std::string_view hex);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // A t outside [0, 1] extrapolates, so components may leave their range. Alpha is blended like
    // the others and colours are not premultiplied.
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Compares floats exactly, so nearly equal colours differ.
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace Engine

#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// Named layers, 0 to 31. Layer 0 is "Default". Scenes and physics look layers up by name.
class Layers {
public:
    static constexpr int COUNT = 32;

    // Gives `name` to layer `index`; returns false when the index is out of range.
    static bool Define(int index, std::string_view name);
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int index);
    // A bit mask of the named layers; unknown names add nothing.
    static std::uint32_t Mask(std::initializer_list<std::string_view> names);
    static void ResetToDefaults();

private:
    static std::array<std::string, COUNT>& Names();
};

}  // namespace Engine

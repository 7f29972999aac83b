/*
 * Maps 32 layer indexes to names held in one shared table that is built on first use. Name lookups
 * scan the table upward from index 0, so the lowest index wins when two layers share a name, and
 * masks are built from those same lookups.
 */
#include "Engine/Core/Layers.h"

namespace Engine {

std::array<std::string, Layers::COUNT>& Layers::Names() {
    static std::array<std::string, COUNT> names = [] {
        std::array<std::string, COUNT> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "IgnoreRaycast";
        n[5] = "UI";
        return n;
    }();
    return names;
}

bool Layers::Define(int index, std::string_view name) {
    if (index < 0 || index >= COUNT) return false;
    Names()[static_cast<size_t>(index)] = std::string(name);
    return true;
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match the first
    // unused layer, which is 3 with the default names.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < COUNT; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int index) {
    static const std::string empty;
    if (index < 0 || index >= COUNT) return empty;
    return Names()[static_cast<size_t>(index)];
}

std::uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (auto n : names) {
        int layer = NameToLayer(n);
        // With the default names, "IgnoreRaycast" and "UI" give 1 << 2 | 1 << 5 = 36.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

void Layers::ResetToDefaults() {
    auto& names = Names();
    for (auto& n : names) n.clear();
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "IgnoreRaycast";
    names[5] = "UI";
}

}  // namespace Engine

/*
 * Builds materials and holds the one default they fall back on.
 */
#include "Engine/Rendering/Material.h"

namespace Engine {

Material::Material(Color color, Color emission, std::string name)
    : _name(std::move(name)), _color(color), _emission(emission) {}

std::shared_ptr<Material> Material::Create(Color color, Color emission, std::string name) {
    return std::make_shared<Material>(color, emission, std::move(name));
}

const std::shared_ptr<Material>& Material::Default() {
    // Built on the first call, then shared: recolouring it shows on everything that still uses it.
    static const std::shared_ptr<Material> material = Create(Color::White(), Color::Black(), "Default");
    return material;
}

}  // namespace Engine

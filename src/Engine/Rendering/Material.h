#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Color.h"

namespace Engine {

// How a surface looks: a base colour lit by the scene light, plus an emissive colour added unlit.
// Materials are shared by pointer: renderers holding the same material draw in one batch, and a
// change to it shows on all of them. Swap a renderer's material (MeshRenderer::SetMaterial) for a
// per-object effect such as a hit flash.
class Material {
public:
    explicit Material(Color color = Color::White(), Color emission = Color::Black(), std::string name = {});
    static std::shared_ptr<Material> Create(Color color, Color emission = Color::Black(), std::string name = {});
    // The plain white material renderers start with.
    static const std::shared_ptr<Material>& Default();

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::string& Name() const { return _name; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    const Color& GetEmission() const { return _emission; }
    void SetEmission(const Color& emission) { _emission = emission; }
    // Unlit surfaces show their colour as is, with no light, fog or height shading.
    bool Unlit() const { return _unlit; }
    void SetUnlit(bool unlit) { _unlit = unlit; }
    // Drawn after the opaque surfaces, blended, when the colour's alpha is below 1.
    bool IsTransparent() const { return _color.a < 1.0f; }
    // A backdrop is a level piece of the floor (the ground, a field) that everything else stands
    // on, seen from above. Backdrops are drawn first, lowest first, with no depth test: on a
    // software rasteriser that is the cheapest way to fill most of the screen. Nothing below the
    // lowest backdrop is drawn (it could not be seen through the floor), so the backdrops of a
    // scene must cover its view. Their colour, light and fog included, is worked out per vertex and
    // only copied per pixel, so a large backdrop must be divided finely enough for its fog to fade
    // smoothly (see GetDividedPlaneMesh).
    bool Backdrop() const { return _backdrop; }
    void SetBackdrop(bool backdrop) { _backdrop = backdrop; }
    // Drawn as part of the floor: an opaque backdrop (a see-through one goes with the blended surfaces).
    bool IsFloor() const { return _backdrop && !IsTransparent(); }

    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

private:
    std::string _name;
    Color _color;
    Color _emission;
    bool _unlit = false;
    bool _backdrop = false;
};

}  // namespace Engine

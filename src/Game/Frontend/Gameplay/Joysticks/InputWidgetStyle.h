#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"

namespace Game {

// One look for every input widget: they sit over the lane field, so bases are a thin light ring
// over a faint dark disc (readable on bright and dark floors alike) and knobs are solid.
// Thicknesses are reference units (1080 x 1920); at 540 x 960 a 12-unit ring is still 6 pixels.
struct InputWidgetStyle {
    static constexpr Engine::Color RING = Engine::Color::FromBytes(226, 236, 255, 170);
    static constexpr Engine::Color BASE_FILL = Engine::Color::FromBytes(14, 20, 36, 70);
    static constexpr Engine::Color KNOB = Engine::Color::FromBytes(244, 248, 255, 235);
    static constexpr Engine::Color KNOB_RIM = Engine::Color::FromBytes(120, 178, 255, 255);
    static constexpr Engine::Color MARKER = Engine::Color::FromBytes(150, 200, 255, 220);
    static constexpr Engine::Color DOT = Engine::Color::FromBytes(214, 232, 255, 230);
    static constexpr float RING_THICKNESS = 12.0f;
    static constexpr float KNOB_RIM_THICKNESS = 8.0f;

    // A centred element of `size` under `parent` (UI rectangle, anchored and pivoted at the middle).
    static Engine::SceneObject& Element(Engine::SceneObject& parent, const char* name, float size) {
        Engine::SceneObject& o = parent.GetScene().CreateObject(name, &parent.GetTransform());
        auto& rect = o.AddComponent<Engine::UI::UIRect>();
        rect.SetSizeDelta({size, size});
        return o;
    }

    static Engine::UI::Image& Shape(Engine::SceneObject& o, Engine::UI::ImageShape shape, const Engine::Color& color,
                                    float ringThickness = RING_THICKNESS) {
        auto& image = o.AddComponent<Engine::UI::Image>();
        image.SetShape(shape);
        image.SetColor(color);
        image.SetRingThickness(ringThickness);
        return image;
    }

    // Decoration never takes a finger away from the widget it belongs to.
    static Engine::UI::Image& Decoration(Engine::SceneObject& o, Engine::UI::ImageShape shape, const Engine::Color& color,
                                         float ringThickness = RING_THICKNESS) {
        auto& image = Shape(o, shape, color, ringThickness);
        image.SetRaycastTarget(false);
        return image;
    }
};

}  // namespace Game

#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLayout.h"

namespace Engine {
class SceneObject;
namespace UI {
class Slider;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Game::HudWidgets {

// Where an element sits in its parent (see UIRect).
struct Place {
    Engine::Vector2 anchorMin{0.5f};
    Engine::Vector2 anchorMax{0.5f};
    Engine::Vector2 pivot{0.5f};
    Engine::Vector2 position{0.0f};
    Engine::Vector2 sizeDelta{100.0f};
};

// A full-width stretch of the parent's top or bottom edge, with side margins.
Place EdgeBar(bool top, float offset, float height, float margin);
// Covers the parent, inset on the sides.
Place Inset(float left, float right, float top = 0.0f, float bottom = 0.0f);
// A fixed size at a point of the parent (anchor and pivot together).
Place At(Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size);

Engine::Color ColourOf(const Engine::Vector4& rgba);

Engine::SceneObject& Element(Engine::SceneObject& parent, const char* name, const Place& place);
// A shape that never catches the pointer: the HUD sits over the touch controls.
Engine::UI::Image& Shape(Engine::SceneObject& object, Engine::UI::ImageShape shape, const Engine::Color& colour,
                         float cornerRadius = 0.0f);
Engine::UI::Text& Label(Engine::SceneObject& object, float size, const Engine::Color& colour,
                        Engine::UI::HorizontalAlignment alignment);
// A display-only bar: a rounded track and a fill of the same roundness.
Engine::UI::Slider& Bar(Engine::SceneObject& object, const Engine::Color& track, const Engine::Color& fill,
                        float radius);

}  // namespace Game::HudWidgets

/*
 * Creates and styles the elements the HUD is made of. EdgeBar, Inset and At turn margins and
 * offsets into a Place, Element applies one to a new child, and Shape, Label and Bar add the
 * visible components. Sizes are relative to the anchors: on a stretched axis 0 fills the parent
 * and a negative size shrinks the element.
 */
#include "Game/Frontend/Gameplay/UI/HudWidgets.h"

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"

namespace Game::HudWidgets {

using Engine::Vector2;
using namespace Engine::UI;

// Pivot and anchors share the edge, so the height grows inward and a positive offset moves into
// the parent from either edge. A margin of 24 in a 1080 wide parent gives a width of 1032.
Place EdgeBar(bool top, float offset, float height, float margin) {
    const float edge = top ? 1.0f : 0.0f;
    return {{0.0f, edge}, {1.0f, edge}, {0.5f, edge}, {0.0f, top ? -offset : offset}, {-2.0f * margin, height}};
}

// Uneven insets shift the centre by half their difference: 110 left and 26 right move it by 42 and
// take 136 off the width.
Place Inset(float left, float right, float top, float bottom) {
    return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {(left - right) * 0.5f, (bottom - top) * 0.5f},
            {-(left + right), -(top + bottom)}};
}

Place At(Vector2 anchor, Vector2 position, Vector2 size) { return {anchor, anchor, anchor, position, size}; }

Engine::Color ColourOf(const Engine::Vector4& rgba) { return {rgba.r, rgba.g, rgba.b, rgba.a}; }

Engine::SceneObject& Element(Engine::SceneObject& parent, const char* name, const Place& place) {
    Engine::SceneObject& o = parent.GetScene().CreateObject(name, &parent.GetTransform());
    auto& rect = o.AddComponent<UIRect>();
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    rect.SetPivot(place.pivot);
    rect.SetSizeDelta(place.sizeDelta);
    rect.SetAnchoredPosition(place.position);
    return o;
}

Image& Shape(Engine::SceneObject& object, ImageShape shape, const Engine::Color& colour, float cornerRadius) {
    auto& image = object.AddComponent<Image>();
    image.SetShape(shape);
    image.SetColor(colour);
    image.SetCornerRadius(cornerRadius);
    image.SetRaycastTarget(false);
    return image;
}

Text& Label(Engine::SceneObject& object, float size, const Engine::Color& colour, HorizontalAlignment alignment) {
    auto& text = object.AddComponent<Text>();
    text.SetFontSize(size);
    text.SetColor(colour);
    text.SetAlignment(alignment, VerticalAlignment::Middle);
    // A text wider than its rect stays on one line, and with rich text off markup shows as typed.
    text.SetWordWrap(false);
    text.SetRichText(false);
    text.SetRaycastTarget(false);
    return text;
}

Slider& Bar(Engine::SceneObject& object, const Engine::Color& track, const Engine::Color& fill, float radius) {
    Shape(object, ImageShape::RoundedRectangle, track, radius);
    Engine::SceneObject& area = Element(object, "FillArea", Inset(0.0f, 0.0f));
    Engine::SceneObject& fillObject = Element(area, "Fill", Inset(0.0f, 0.0f));
    Shape(fillObject, ImageShape::RoundedRectangle, fill, radius);
    // The slider shares its object with the track image, and the fill has to exist by now because
    // its rect is looked up here.
    auto& slider = object.AddComponent<Slider>();
    slider.SetInteractable(false);
    slider.SetFillRect(fillObject.GetComponent<UIRect>());
    return slider;
}

}  // namespace Game::HudWidgets

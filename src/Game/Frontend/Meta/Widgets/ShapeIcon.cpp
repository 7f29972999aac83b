/*
 * Draws an icon as a set of child objects, one per shape in the library entry for an id. Show
 * removes the old pieces, looks the id up and lets AddPiece build the new ones, or builds a grey
 * circle with a question mark. Shapes are given as fractions of the icon's rectangle, so one entry
 * serves icons of different sizes.
 */
#include "Game/Frontend/Meta/Widgets/ShapeIcon.h"

#include <algorithm>
#include <set>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"

namespace Game {

namespace {

Engine::UI::ImageShape ToImageShape(IconShape::Kind kind) {
    switch (kind) {
        case IconShape::Kind::Rectangle: return Engine::UI::ImageShape::Rectangle;
        case IconShape::Kind::RoundedRectangle: return Engine::UI::ImageShape::RoundedRectangle;
        case IconShape::Kind::Circle: return Engine::UI::ImageShape::Circle;
        case IconShape::Kind::Ring: return Engine::UI::ImageShape::Ring;
    }
    // Reached only by a value outside the four listed kinds.
    return Engine::UI::ImageShape::Circle;
}

}  // namespace

void ShapeIcon::Show(const std::string& id) {
    // A piece that no longer exists resolves to null and is skipped.
    for (auto& piece : _pieces)
        if (Engine::SceneObject* o = piece.Get()) GetRuntime().Destroy(*o);
    _pieces.clear();
    _shown = id;

    // Without a library the iterator is only a blank value; the test below checks the library
    // first, so it is never compared or dereferenced.
    const auto found = _library ? _library->find(id) : decltype(_library->end()){};
    _placeholder = !_library || found == _library->end();
    if (!_placeholder) {
        for (const IconShape& shape : found->second) AddPiece(shape);
        return;
    }
    // One line per missing id, however many cards or widgets ask for it.
    static std::set<std::string> reported;
    // The set is shared by all icons, and insert reports true only the first time an id is added.
    if (reported.insert(id).second) Engine::Log::Error("[Menu] No icon \"{}\" in {}; a placeholder is shown", id, _sourceFile);
    AddPiece({IconShape::Kind::Circle, {0.35f, 0.38f, 0.48f, 1.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, 0.0f, 0.1f});
    // The question mark is a component of the circle's object, so the next Show removes both
    // together.
    Engine::SceneObject& mark = *_pieces.back().Get();
    auto& text = mark.AddComponent<Engine::UI::Text>();
    auto* rect = Object().GetComponent<Engine::UI::UIRect>();
    text.SetText("?");
    // An icon of 120 by 80 gets font size 48; the fallback side of 100 matches the one in
    // AddPiece.
    text.SetFontSize(0.6f * (rect ? std::min(rect->Size().x, rect->Size().y) : 100.0f));
    text.SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
    text.SetRaycastTarget(false);
}

void ShapeIcon::AddPiece(const IconShape& shape) {
    auto* own = Object().GetComponent<Engine::UI::UIRect>();
    const Engine::Vector2 box = own ? own->Size() : Engine::Vector2(100.0f);
    Engine::SceneObject& piece = Object().GetScene().CreateObject("Piece", &GetTransform());
    auto& rect = piece.AddComponent<Engine::UI::UIRect>();
    const Engine::Vector2 size = shape.size * box;
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(shape.position * box);
    piece.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, shape.angle});
    auto& image = piece.AddComponent<Engine::UI::Image>();
    image.SetShape(ToImageShape(shape.kind));
    image.SetColor({shape.colour.r, shape.colour.g, shape.colour.b, shape.colour.a});
    const float side = std::min(size.x, size.y);
    image.SetCornerRadius(shape.radius * side);
    image.SetRingThickness(shape.thickness * side);
    // Pieces ignore the pointer, so they do not cover a button or card beneath them.
    image.SetRaycastTarget(false);
    _pieces.emplace_back(&piece);
}

}  // namespace Game

/*
 * Plays one finger that presses a control's centre and lifts on the next Update. Tap checks the
 * control, stores the point and marks the finger down; further taps are refused until Update or
 * Unbind lifts it. The release reuses the stored point, so it matches the press even if the
 * control has moved since.
 */
#include "Game/Frontend/Autoplay/AutoplayTapper.h"

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UI/UISystem.h"

namespace Game {

void AutoplayTapper::Unbind() {
    // The release must go out before the input pointer is cleared.
    if (_input && _down) _input->InjectPointerUp(_fingerId, _at);
    _down = false;
    _input = nullptr;
}

Engine::Vector2 AutoplayTapper::CenterOf(const Engine::SceneObject& object) {
    const auto* rect = object.GetComponent<Engine::UI::UIRect>();
    if (!rect) return Engine::Vector2(0.0f);
    const auto corners = rect->WorldCorners();
    // Opposite corners average to the middle: (100, 40) and (300, 80) give (200, 60).
    return Engine::Vector2(corners[0] + corners[2]) * 0.5f;
}

bool AutoplayTapper::Tappable(const Engine::Scene& scene, std::string_view path) {
    const Engine::SceneObject* object = scene.Find(path);
    if (!object || !object->ActiveInHierarchy() || !object->GetComponent<Engine::UI::UIRect>()) return false;
    const auto* selectable = object->GetComponent<Engine::UI::Selectable>();
    if (selectable && !selectable->IsInteractable()) return false;
    // A finger on its centre must land on it: not on a window drawn over it, and not through a
    // hidden panel, whose group lets the pointer pass.
    Engine::UI::UISystem* ui = Engine::UI::UISystem::Current();
    Engine::UI::Graphic* hit = ui ? ui->Raycast(CenterOf(*object)) : nullptr;
    // Climbing from the hit lets a child, such as a button's label, count as the object; with no
    // hit the loop is skipped.
    for (const Engine::Transform* t = hit ? &hit->Object().GetTransform() : nullptr; t; t = t->Parent())
        if (&t->Object() == object) return true;
    return false;
}

bool AutoplayTapper::Tap(const Engine::Scene& scene, std::string_view path) {
    if (!_input || _down || !Tappable(scene, path)) return false;
    _at = CenterOf(*scene.Find(path));
    _input->InjectPointerDown(_fingerId, _at);
    _down = true;
    _last = path;
    return true;
}

void AutoplayTapper::Update() {
    if (!_input || !_down) return;
    _input->InjectPointerUp(_fingerId, _at);
    _down = false;
}

}  // namespace Game

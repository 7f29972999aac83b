#include "Game/Frontend/Gameplay/UI/UIFollower.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/UISystem.h"

namespace Game {

void UIFollower::SetTarget(Engine::Transform* target) {
    _target = target;
    _targetObject = target ? &target->Object() : nullptr;
}

Engine::Transform* UIFollower::Target() const { return _targetObject ? _target : nullptr; }

void UIFollower::SetPosition(Engine::Vector3 position) { GetTransform().SetPosition(position); }

void UIFollower::AfterEveryFrame() {
    Engine::Transform* target = Target();
    if (!target) return;
    const Engine::UI::UISystem* ui = Engine::UI::UISystem::Current();
    if (!ui) return;
    // The projection alone places the element: an extra term in world x would drift the bar off
    // its character by a different amount at every window size.
    if (auto screen = ui->WorldToScreenPoint(target->Position() + _offset))
        GetTransform().SetPosition(Engine::Vector3(screen->x, screen->y, 0.0f));
}

}  // namespace Game

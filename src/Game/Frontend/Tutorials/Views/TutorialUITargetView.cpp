#include "Game/Frontend/Tutorials/Views/TutorialUITargetView.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UIRect.h"

namespace Game {

void TutorialUITargetView::Place() {
    auto* rect = Object().GetComponent<Engine::UI::UIRect>();
    auto* canvas = Object().GetComponentInParent<Engine::UI::Canvas>();
    if (!rect || !canvas) return;
    // World positions of UI elements are screen pixels on every canvas.
    const auto corners = _target->WorldCorners();
    const Engine::Vector2 centre = Engine::Vector2(corners[0] + corners[2]) * 0.5f;
    const float scale = canvas->ScaleFactor();
    rect->SetAnchoredPosition(scale > 0.0f ? centre / scale : centre);
}

}  // namespace Game

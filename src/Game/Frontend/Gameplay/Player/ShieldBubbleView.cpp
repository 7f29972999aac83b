/*
 * Polls the player's shield status every frame and switches the bubble object to match, after
 * hiding it on creation.
 */
#include "Game/Frontend/Gameplay/Player/ShieldBubbleView.h"

#include "Engine/Core/SceneObject.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Backend/Gameplay/Statuses/StatusesData.h"

namespace Game {

ShieldBubbleView::ShieldBubbleView(Engine::SceneObject& bubble) : _bubble(&bubble) {}

void ShieldBubbleView::Construct(IPlayerRunData& playerRunData) { _playerRunData = &playerRunData; }

void ShieldBubbleView::OnCreate() {
    if (Engine::SceneObject* bubble = _bubble.Get()) bubble->SetActive(false);
}

void ShieldBubbleView::EveryFrame() {
    Engine::SceneObject* bubble = _bubble.Get();
    // Nothing happens until Construct has supplied the run data, or once the bubble object is
    // gone.
    if (!bubble || !_playerRunData) return;
    const bool shielded = _playerRunData->StatusesData().HasShieldStatus();
    // SetActive is called only when the status flips.
    if (bubble->ActiveSelf() != shielded) bubble->SetActive(shielded);
}

}  // namespace Game

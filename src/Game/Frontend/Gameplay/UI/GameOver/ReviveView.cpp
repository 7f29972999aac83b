#include "Game/Frontend/Gameplay/UI/GameOver/ReviveView.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Frontend/Gameplay/Player/PlayerAvatar.h"
#include "Game/Frontend/Gameplay/UI/PlayerHealthBar.h"

namespace Game {

void ReviveView::Construct(RunRevive& runRevive, IPlayerRunData& playerRunData,
                           Engine::Optional<ICharacterViewFactory> characterViewFactory) {
    _runRevive = &runRevive;
    _playerRunData = &playerRunData;
    _characterViewFactory = characterViewFactory.Get();
    _runRevive->OnRevived.Add<&ReviveView::OnRevived>(this);
}

void ReviveView::OnDestruction() {
    if (_runRevive) _runRevive->OnRevived.Remove<&ReviveView::OnRevived>(this);
    _runRevive = nullptr;
}

void ReviveView::OnRevived() {
    const Engine::Scene& scene = Object().GetScene();
    if (PlayerAvatar* avatar = scene.FindComponent<PlayerAvatar>(true)) {
        // The fall is undone: back to the rest pose, animating at the normal pace.
        if (auto* animator = avatar->Object().GetComponent<Engine::Animator>()) {
            animator->Rebind();
            animator->SetSpeed(1.0f);
        }
        // The floating bar went with the death; a new one follows the revived player.
        if (avatar->ShowOverHpBar() && _characterViewFactory)
            _characterViewFactory->CreatePlayerCharacterView(_playerRunData->HealthData(), avatar->GetTransform());
    }
    if (PlayerHealthBar* bar = scene.FindComponent<PlayerHealthBar>(true)) bar->ResumeRefreshing();
}

}  // namespace Game

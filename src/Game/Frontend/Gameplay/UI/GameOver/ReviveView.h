#pragma once

#include "Engine/Core/Component.h"
#include "Engine/DependencyInjection/Resolver.h"
#include "Game/Backend/Gameplay/Flow/RunRevive.h"
#include "Game/Backend/Gameplay/Player/IPlayerRunData.h"
#include "Game/Frontend/Gameplay/UI/ICharacterViewFactory.h"

namespace Game {

// What the scene shows of a revive: the fallen avatar stands up again and its hit-point bar
// follows the hit points once more.
class ReviveView : public Engine::Component {
public:
    void Construct(RunRevive& runRevive, IPlayerRunData& playerRunData,
                   Engine::Optional<ICharacterViewFactory> characterViewFactory);
    void OnRevived();

protected:
    void OnDestruction() override;

private:
    RunRevive* _runRevive = nullptr;
    IPlayerRunData* _playerRunData = nullptr;
    ICharacterViewFactory* _characterViewFactory = nullptr;
};

}  // namespace Game

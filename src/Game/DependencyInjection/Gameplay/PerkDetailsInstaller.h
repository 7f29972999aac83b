#pragma once

#include "Engine/DependencyInjection/Installers.h"
#include "Game/Frontend/Gameplay/UI/LevelUp/PerkDetailsView.h"

namespace Game {

// Binds the scene's one perk details pop-up, which every small perk icon opens.
class PerkDetailsInstaller : public Engine::ComponentInstaller {
public:
    explicit PerkDetailsInstaller(PerkDetailsView& perkDetailsView) : _perkDetailsView(&perkDetailsView) {}
    void InstallBindings() override { BindFromInstance(*_perkDetailsView); }

private:
    PerkDetailsView* _perkDetailsView;
};

}  // namespace Game

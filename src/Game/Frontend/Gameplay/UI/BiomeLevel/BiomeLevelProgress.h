#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectBase.h"

namespace Engine::UI {
class Slider;
}

namespace Game {

class EnemyData;
class IEnemyTeam;

// The level's progress bar: the share of the level's enemies still to kill (full at the start).
class BiomeLevelProgress : public Engine::Component {
public:
    void SetSlider(Engine::UI::Slider& slider) { _slider = &slider; }
    void Construct(IEnemyTeam& enemyTeam);

    void OnInitialize();
    void OnKillEnemy(EnemyData& enemyData);

private:
    Engine::Ref<Engine::UI::Slider> _slider;
    IEnemyTeam* _enemyTeam = nullptr;
};

}  // namespace Game

#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Game/Backend/Gameplay/Enemies/IEnemyTeam.h"
#include "Game/Utilities/IInitializer.h"

namespace Engine::UI {
class Text;
}

namespace Game {

class EnemyData;

// Shows how many enemies of the level are still to be removed ("Remaining enemies: 12"),
// refreshed when the team starts and on every kill. While hidden (debug mode off) it writes
// nothing, so a kill costs no text work; it catches up when shown.
class EnemyCounter : public Engine::Component {
public:
    static std::string Format(int remaining);

    void Construct(IInitializer& initializer, IEnemyTeam& enemyTeam);
    void SetText(Engine::UI::Text& text) { _text = &text; }

    void Subscribe();
    void Refresh();
    void Refresh(EnemyData& enemyData);
    void Deinitialize();

protected:
    void OnEnable() override { Refresh(); }

private:
    void RefreshOnKill(EnemyData& enemyData) { Refresh(enemyData); }

    Engine::UI::Text* _text = nullptr;
    IInitializer* _initializer = nullptr;
    IEnemyTeam* _enemyTeam = nullptr;
};

}  // namespace Game

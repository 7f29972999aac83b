#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectBase.h"

namespace Engine::UI {
class Slider;
class Text;
}  // namespace Engine::UI

namespace Game {

class IExperienceConfig;
class IPlayerRunData;

// The experience bar: the share of the current level's experience as a bar and a percentage, and
// the level the player is working toward ("Max" once the last level is reached).
class ExperienceBar : public Engine::Component {
public:
    void SetWidgets(Engine::UI::Slider& slider, Engine::UI::Text& levelText, Engine::UI::Text& experienceText);
    void Construct(IPlayerRunData& playerRunData, IExperienceConfig& experienceConfig);

    void Refresh(int experience);
    void SetMaxLevel();

private:
    Engine::Ref<Engine::UI::Slider> _slider;
    Engine::Ref<Engine::UI::Text> _levelText;
    Engine::Ref<Engine::UI::Text> _experienceText;
    IExperienceConfig* _experienceConfig = nullptr;
    IPlayerRunData* _playerRunData = nullptr;
    // What the texts show, so they are rebuilt only on a change.
    int _shownPercent = -1;
    int _shownLevel = -1;
};

}  // namespace Game

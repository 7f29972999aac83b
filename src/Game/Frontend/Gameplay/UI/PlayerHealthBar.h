#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectBase.h"

namespace Engine::UI {
class Slider;
class Text;
}  // namespace Engine::UI

namespace Game {

class HealthChangeData;
class HealthData;
class IPlayerRunData;
class PlayerAvatar;

// The fixed hit-point bar at the bottom of the screen, shown only when the avatar carries no
// floating bar of its own. At death it shows 0 and stops following the player's hit points.
class PlayerHealthBar : public Engine::Component {
public:
    void SetWidgets(Engine::UI::Slider& slider, Engine::UI::Text& text);
    void Construct(IPlayerRunData& playerRunData) { _playerRunData = &playerRunData; }
    // The avatar whose option decides; when none is given the scene's avatar is looked up on
    // the first frame.
    void SetPlayerAvatar(PlayerAvatar* playerAvatar) { _playerAvatar = playerAvatar; }

    void Refresh(const HealthChangeData& data);
    void Refresh(int current, int max);
    void StopRefreshing();
    // A revived player: follow the hit points again (nothing when already following or hidden).
    void ResumeRefreshing();

    bool IsListening() const { return _healthData != nullptr; }

protected:
    void OnFirstFrame() override;

private:
    Engine::Ref<Engine::UI::Slider> _slider;
    IPlayerRunData* _playerRunData = nullptr;
    HealthData* _healthData = nullptr;
    Engine::Ref<PlayerAvatar> _playerAvatar;
    Engine::Ref<Engine::UI::Text> _text;
    int _shownHealth = -1;
};

}  // namespace Game

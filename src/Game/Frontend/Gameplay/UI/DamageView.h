#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectBase.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Game {

class HealthChangeData;
class IPlayerRunData;

// The full-screen red flash when the player loses hit points. A flash runs to its end on real
// time (it keeps fading while the game is frozen); hits during a flash do not restart it.
class DamageView : public Engine::Component {
public:
    void SetGroup(Engine::UI::CanvasGroup& group, float fadeSeconds);
    void Construct(IPlayerRunData& playerRunData);

    void Damage(const HealthChangeData& data);
    bool IsFlashing() const { return _fadeLeft > 0.0f; }

protected:
    void OnFirstFrame() override;
    void EveryFrame() override;

private:
    Engine::Ref<Engine::UI::CanvasGroup> _group;
    float _fadeSeconds = 3.0f;
    float _fadeLeft = 0.0f;
};

}  // namespace Game

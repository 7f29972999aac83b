#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectBase.h"

namespace Engine {
class Transform;
namespace UI {
class Slider;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Game {

class HealthBarPool;
class HealthChangeData;
class HealthData;
class UIFollower;

// A hit-point bar that follows a character on screen. An enemy's bar is hidden (its slider
// squashed to zero width) until a change of hit points, then stays for the hide delay after the
// last change. Bars are pooled: a bar shows one character's model at a time and forgets the
// previous one when it is handed a new one or goes back to its pool.
class HealthBar : public Engine::Component {
public:
    // Timings of the show and hide animation, in real seconds (the HUD keeps moving while the
    // game is frozen).
    struct Timing {
        float showSeconds = 0.1f;
        float hideDelay = 1.0f;
        float hideSeconds = 0.1f;
    };

    void Construct(HealthBarPool& healthBarPool) { _healthBarPool = &healthBarPool; }
    void SetWidgets(Engine::UI::Slider& slider, Engine::UI::Text& text, UIFollower& follower);
    void SetTiming(const Timing& timing) { _timing = timing; }

    virtual void Initialize(HealthData& healthData, Engine::Transform& targetTransform);
    void Refresh(const HealthChangeData& data);
    virtual void Refresh(int currentHealth, int maxHealth, bool showHpBar);
    // The character died: stop listening and go back to the pool (if the bar has one).
    void Destroy();
    // Stops listening to the watched model (which must still exist) and ends the animation.
    void Release();
    // Lets go of the watched model without reaching for it (it may be gone): its next event finds
    // the bar moved on and drops the subscription. The pool does this to every returned bar.
    void Forget();

    Game::UIFollower* UIFollower() const { return _uiFollower.Get(); }
    Engine::UI::Slider* Slider() const { return _slider.Get(); }
    Engine::UI::Text* Text() const { return _text.Get(); }
    const HealthData* Watched() const { return _healthData; }
    // The slider's current x scale: 0 hidden, 1 shown.
    float Shown() const;

protected:
    void EveryFrame() override;

    void Watch(HealthData& healthData);
    void SetText(int currentHealth);
    void SetShown(float scale);

private:
    void ShowHpBar();
    void OnChangeHp(HealthData& source, const HealthChangeData& data);
    void OnDeath(HealthData& source);

    enum class Phase { Idle, Showing, Hiding };

    Engine::Ref<Engine::UI::Slider> _slider;
    Engine::Ref<Engine::UI::Text> _text;
    Engine::Ref<Game::UIFollower> _uiFollower;
    HealthBarPool* _healthBarPool = nullptr;
    HealthData* _healthData = nullptr;
    Timing _timing;
    Phase _phase = Phase::Idle;
    float _phaseTime = 0.0f;
    float _phaseFrom = 0.0f;
    int _shownHealth = -1;
};

}  // namespace Game

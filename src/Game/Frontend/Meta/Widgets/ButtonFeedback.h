#pragma once

#include "Engine/Core/Component.h"

namespace Engine::UI {
class Button;
class Graphic;
}  // namespace Engine::UI

namespace Game {

// Hover, focus and press feedback of a menu button: it grows a little under the mouse or the
// keyboard focus and shrinks while pressed. It runs on real time, so a menu opened while the game
// is frozen still answers.
class ButtonFeedback : public Engine::Component {
public:
    struct Scales {
        float hover = 1.06f;
        float press = 0.94f;
        float seconds = 0.08f;  // time to reach a new scale
    };
    // The label, if given, fades with the button when it cannot be used (its disabled look).
    void SetUp(Engine::UI::Button& button, Scales scales, Engine::UI::Graphic* label = nullptr) {
        _button = &button;
        _scales = scales;
        _label = label;
    }
    void SetFocused(bool focused) { _focused = focused; }
    bool Focused() const { return _focused; }
    // The mouse is over the button (its topmost graphic there belongs to it) and it can be used.
    bool Hovered() const;
    float TargetScale() const;

protected:
    void EveryFrame() override;

private:
    static constexpr float DISABLED_LABEL_ALPHA = 0.45f;

    Engine::UI::Button* _button = nullptr;
    Engine::UI::Graphic* _label = nullptr;
    Scales _scales;
    bool _focused = false;
};

}  // namespace Game

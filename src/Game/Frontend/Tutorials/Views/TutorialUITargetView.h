#pragma once

#include "Engine/Core/Component.h"

namespace Engine::UI {
class UIRect;
}

namespace Game {

// Places its element over a marked UI element each time it is shown (a hand over the button to
// press), whatever canvas and screen size the two are laid out on. Its parent must cover the
// screen, anchored from its lower-left corner.
class TutorialUITargetView : public Engine::Component {
public:
    explicit TutorialUITargetView(const Engine::UI::UIRect& target) : _target(&target) {}

    void Place();

protected:
    void OnEnable() override { Place(); }

private:
    const Engine::UI::UIRect* _target;
};

}  // namespace Game

#include "Game/Frontend/Tutorials/Actions/TutorialWaitForInputAction.h"

#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"

namespace Game {

void TutorialWaitForInputAction::OnBegin() {
    _waiting = true;
    _left = _timeout;
    _button->OnClick.Add<&TutorialWaitForInputAction::Clicked>(this);
}

TutorialAction::Expectation TutorialWaitForInputAction::Expected() const {
    if (!_waiting) return {};
    return {Expectation::Input::Tap, &_button->Object()};
}

void TutorialWaitForInputAction::EveryFrame() {
    if (!_waiting || _timeout <= 0.0f) return;
    _left -= Engine::Time::DeltaTime();
    if (_left <= 0.0f) Complete();
}

void TutorialWaitForInputAction::Complete() {
    if (!_waiting) return;
    _waiting = false;
    _button->OnClick.Remove<&TutorialWaitForInputAction::Clicked>(this);
    Next();
}

void TutorialWaitForInputAction::OnDestruction() {
    // The button may go first at the end of the scene; a destroyed step is skipped by the event anyway.
    _waiting = false;
}

}  // namespace Game

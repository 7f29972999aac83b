/*
 * Asks the tutorial brains which step wants a gesture, waits while its target is read, then taps
 * or drags it. A tap is one call to the tapper, while a drag is spread over frames with _dragFrame
 * as its state and runs to its end before hints are read again. Bind has to come first, as Update
 * does nothing without a scene and input.
 */
#include "Game/Frontend/Autoplay/AutoplayTutorialGuide.h"

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Game/Frontend/Tutorials/Actions/TutorialAction.h"
#include "Game/Frontend/Tutorials/TutorialBrain.h"

namespace Game {

namespace {

// Pixels the drag finger moves each frame: enough to leave a joystick's dead zone.
constexpr float DRAG_STEP = 12.0f;

}  // namespace

void AutoplayTutorialGuide::Bind(Engine::Scene& scene, Engine::Input& input) {
    Unbind();
    _scene = &scene;
    _input = &input;
    _tapper.Bind(input);
}

void AutoplayTutorialGuide::Unbind() {
    // A drag cut short still gets its release.
    if (_input && _dragFrame >= 0) _input->InjectPointerUp(FINGER_ID, _dragFrom);
    _tapper.Unbind();
    _scene = nullptr;
    _input = nullptr;
    _waitingOn = nullptr;
    _dragFrame = -1;
}

std::string AutoplayTutorialGuide::PathOf(const Engine::SceneObject& object) {
    std::string path = object.Name();
    // Parents are put in front while climbing, so C under B under A gives A/B/C.
    for (const Engine::Transform* parent = object.GetTransform().Parent(); parent; parent = parent->Parent())
        path = parent->Object().Name() + "/" + path;
    return path;
}

bool AutoplayTutorialGuide::Drag() {
    // Out along x, then back, so the finger ends where it landed.
    const int half = DRAG_FRAMES / 2;
    // With 10 frames of 12 pixels, frame 3 is 36 pixels out, frame 5 the farthest at 60, and frame
    // 8 back at 24.
    const float along = static_cast<float>(_dragFrame <= half ? _dragFrame : DRAG_FRAMES - _dragFrame) * DRAG_STEP;
    if (_dragFrame == 0)
        _input->InjectPointerDown(FINGER_ID, _dragFrom);
    else if (_dragFrame < DRAG_FRAMES)
        _input->InjectPointerMove(FINGER_ID, _dragFrom + Engine::Vector2(along, 0.0f));
    else
        _input->InjectPointerUp(FINGER_ID, _dragFrom);
    // Frames 0 to 10 give a press, nine moves and a release, then -1 ends the drag.
    _dragFrame = _dragFrame < DRAG_FRAMES ? _dragFrame + 1 : -1;
    return true;
}

bool AutoplayTutorialGuide::Update(float unscaledDeltaTime) {
    if (!_scene || !_input) return false;
    _tapper.Update();
    if (_dragFrame >= 0) return Drag();

    TutorialAction::Expectation wanted;
    for (const TutorialBrain* brain : _scene->FindComponents<TutorialBrain>())
        if (const TutorialAction* step = brain->CurrentStep()) {
            // A step that expects None doesn't stop the search; a later brain may still want
            // input.
            wanted = step->Expected();
            if (wanted.input != TutorialAction::Expectation::Input::None) break;
        }
    if (wanted.input == TutorialAction::Expectation::Input::None || !wanted.target) {
        _waitingOn = nullptr;
        return false;
    }
    // A new target starts its reading time from zero.
    if (wanted.target != _waitingOn) {
        _waitingOn = wanted.target;
        _looked = 0.0f;
    }
    _looked += unscaledDeltaTime;
    if (_looked < READ_SECONDS) return true;
    _looked = 0.0f;  // again after a while if this one did not take
    if (wanted.input == TutorialAction::Expectation::Input::Tap) {
        _tapper.Tap(*_scene, PathOf(*wanted.target));
        return true;
    }
    _dragFrom = AutoplayTapper::CenterOf(*wanted.target);
    _dragFrame = 0;
    return Drag();
}

}  // namespace Game

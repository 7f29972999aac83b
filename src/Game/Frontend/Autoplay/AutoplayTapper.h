#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Math.h"

namespace Engine {
class Input;
class Scene;
class SceneObject;
}  // namespace Engine

namespace Game {

// Taps on-screen controls by their scene path as a finger would: the press goes in one frame,
// the release the next, both through the input system, so a button only reacts if a player's tap
// on that spot would reach it.
class AutoplayTapper {
public:
    // The default pointer id, apart from the pilot's move and aim fingers and the mouse. Hands that
    // may tap in the same frame take ids of their own: a second press with a held id is dropped.
    static constexpr int FINGER_ID = 7;

    explicit AutoplayTapper(int fingerId = FINGER_ID) : _fingerId(fingerId) {}

    void Bind(Engine::Input& input) { _input = &input; }
    void Unbind();

    // Presses the centre of the element at `path` when it is shown and can take a tap (active,
    // its button, if any, interactable through its groups, and the topmost thing under its centre
    // that catches the pointer is it or a child of it). False when it cannot, or while the
    // previous tap is still down.
    bool Tap(const Engine::Scene& scene, std::string_view path);
    // An element is tappable when Tap would press it now.
    static bool Tappable(const Engine::Scene& scene, std::string_view path);
    // Releases the press of the previous frame; call once a frame before any Tap.
    void Update();
    bool Busy() const { return _down; }
    // The path of the last element pressed (for logs and tests).
    const std::string& LastTapped() const { return _last; }

    // The centre of a UI element on screen, in pixels.
    static Engine::Vector2 CenterOf(const Engine::SceneObject& object);

private:
    int _fingerId;
    Engine::Input* _input = nullptr;
    Engine::Vector2 _at{0.0f};
    bool _down = false;
    std::string _last;
};

}  // namespace Game

#pragma once

#include <string>

#include "Engine/Core/Math.h"
#include "Game/Frontend/Autoplay/AutoplayTapper.h"

namespace Engine {
class Input;
class Scene;
class SceneObject;
}  // namespace Engine

namespace Game {

// The autoplay's reading of the tutorial: when a hint waits for a tap or a drag, it does what the
// hint shows, after a moment to read it, through injected pointer events (a tap on the button, a
// short drag across the widget). Steps that wait for the game (a kill, a level-up) are left to
// the pilot's play.
class AutoplayTutorialGuide {
public:
    // A finger of its own, apart from the pilot's and the tapper's.
    static constexpr int FINGER_ID = 8;
    // Real seconds a hint is looked at before the guide acts on it.
    static constexpr float READ_SECONDS = 0.6f;
    static constexpr int DRAG_FRAMES = 10;

    void Bind(Engine::Scene& scene, Engine::Input& input);
    void Unbind();
    // Call once a frame. True while a tutorial step waits for the player's hands: the pilot then
    // keeps its fingers off the screen so the widget is free for the gesture.
    bool Update(float unscaledDeltaTime);

    // The object's path from its root, as Scene::Find reads it.
    static std::string PathOf(const Engine::SceneObject& object);

private:
    bool Drag();

    Engine::Scene* _scene = nullptr;
    Engine::Input* _input = nullptr;
    AutoplayTapper _tapper;
    const Engine::SceneObject* _waitingOn = nullptr;
    float _looked = 0.0f;
    int _dragFrame = -1;  // -1: no drag going on
    Engine::Vector2 _dragFrom{0.0f};
};

}  // namespace Game

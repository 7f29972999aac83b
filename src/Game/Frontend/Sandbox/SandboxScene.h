#pragma once

namespace Engine {
class Scene;
}

namespace Game {

// A scene that exercises the whole engine platform: a walled floor seen down the lanes, bumpers, a
// kinematic block walking a lane, balls launched every second that bounce forever at a constant
// speed with a sound and a spark burst on every bounce, and a screen UI with a launch button, a
// time-scale slider and a contact counter. Taps on the floor launch a ball toward the tap.
// Needs the physics, UI and input systems; audio and tweens are used when present.
class SandboxScene {
public:
    static void Build(Engine::Scene& scene);
};

}  // namespace Game

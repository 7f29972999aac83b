#pragma once

namespace Engine {
class Scene;
}

namespace Game {

class SandboxBounces;
class SandboxHud;
class SandboxLauncher;

// Builds the sandbox's screen-space UI (reference 1080 x 1920): a bar at the top with the contact
// and ball counts, and a panel at the bottom with the time-scale slider and the launch button.
class SandboxHudBuilder {
public:
    static SandboxHud& Build(Engine::Scene& scene, SandboxLauncher& launcher, SandboxBounces& bounces);
};

}  // namespace Game

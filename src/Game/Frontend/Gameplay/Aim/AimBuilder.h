#pragma once

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

namespace Game {

struct CrossHairConfig;
struct TouchConfig;
class CrossHairView;
class DragController;
class TouchController;

// Builds the aim widgets under a UI parent that covers the screen (a screen-space canvas or a full
// panel). Each surface covers its parent; place the move joystick after them so it lies on top
// and keeps its own area. The scene shows the ones its aim scheme needs.
class AimBuilder {
public:
    static DragController& BuildDragSurface(Engine::SceneObject& parent);
    // The touch surface, with its marker under the finger.
    static TouchController& BuildTouchSurface(Engine::SceneObject& parent, const TouchConfig& data, Engine::Camera& camera,
                                              Engine::SceneObject& player);
    // The crosshair, centred on `parent`, which gives its limits.
    static CrossHairView& BuildCrossHair(Engine::SceneObject& parent, const CrossHairConfig& data, Engine::Camera& camera,
                                         Engine::SceneObject& player);
};

}  // namespace Game

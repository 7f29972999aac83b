#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectBase.h"
#include "Engine/Core/RuntimeSystem.h"
#include "Engine/Events/Event.h"
#include "Engine/Rendering/Ray.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/UIDrawList.h"
#include "Engine/UI/UIRenderer.h"

namespace Engine {
class Input;
class Painter2D;
class Renderer;
class SceneObject;
struct PointerEvent;
}  // namespace Engine

namespace Engine::UI {

class Graphic;

// The UI service: lays out the canvases, routes pointer events to UI elements and draws them.
//
// Routing: a press goes to the topmost graphic under the pointer that is a raycast target and
// whose canvas groups all block raycasts (screen-space canvases over world-space ones, higher sort
// orders first, later siblings over earlier ones and children over parents). From that element the
// down, drag, up and click handlers are each looked up on it and its parents; the drag and the up
// of that pointer go to the handlers found at the press, and a click is sent when the pointer is
// released over the same click handler. A press that hits no element goes to the OnWorldPointer...
// events instead, and so do its drag and up.
//
// Wiring: Install() adds the system and connects it to the runtime's Input (pointer events) and
// Renderer (overlay drawing) when they exist. Screen size defaults to Engine::Screen and the
// projection of world-space canvases to the main camera; tests may set their own.
class UISystem : public RuntimeSystem, public ObjectBase {
public:
    using WorldToScreenFn = UIRenderer::WorldToScreenFn;
    using ScreenToRayFn = std::function<std::optional<Ray>(Vector2)>;

    explicit UISystem(Runtime& runtime);

    // Adds a UI system to the runtime (or returns the one it has) and connects it to the input and
    // renderer systems already added.
    static UISystem& Install(Runtime& runtime);
    // The current runtime's UI system, or null.
    static UISystem* Current();

    void ConnectInput(Input& input);
    void ConnectRenderer(Renderer& renderer);
    // Draws to this painter in the Render hook (for tests and custom back ends); null stops it.
    void SetPainter(Painter2D* painter);

    Vector2 ScreenSize() const;
    // Overrides Engine::Screen (tests); a non-positive size goes back to it.
    void SetScreenSize(Vector2 size) { _screenSize = size; }
    // Screen pixels and depth in front of the camera of a world point; none when behind it.
    std::optional<Vector3> WorldToScreenPoint(const Vector3& world) const;
    void SetWorldToScreen(WorldToScreenFn fn) { _worldToScreen = std::move(fn); }
    std::optional<Ray> ScreenPointToRay(Vector2 screen) const;
    void SetScreenToRay(ScreenToRayFn fn) { _screenToRay = std::move(fn); }

    void HandlePointerDown(int pointerId, Vector2 screenPosition);
    void HandlePointerDrag(int pointerId, Vector2 screenPosition);
    void HandlePointerUp(int pointerId, Vector2 screenPosition);
    // Releases every held pointer where it is (no clicks are lost for presses still over their
    // element).
    void ReleaseAll();

    // The topmost graphic a pointer at this point would hit, or null.
    Graphic* Raycast(Vector2 screenPoint);
    bool IsPointerOverUI(Vector2 screenPoint) { return Raycast(screenPoint) != nullptr; }
    bool IsPointerDown(int pointerId) const;

    Event<const PointerEventData&> OnWorldPointerDown;
    Event<const PointerEventData&> OnWorldPointerDrag;
    Event<const PointerEventData&> OnWorldPointerUp;

    // Lays out every active canvas now (done each frame before drawing). The tree is walked again
    // only when its structure changed (see DrawListVersion); otherwise the kept lists are used, and
    // elements switched on or off or groups faded are read from them.
    void UpdateLayout();
    // How many times the tree has been walked (a steady UI walks it once).
    int DrawListRebuilds() const { return _rebuilds; }
    void Render(Runtime& runtime) override;
    // Lays out and draws every canvas through `painter`.
    void Draw(Painter2D& painter);

    const UIRenderer& GetRenderer() const { return _renderer; }

private:
    struct Press {
        Vector2 pressPosition{0.0f};
        Vector2 lastPosition{0.0f};
        Ref<SceneObject> down, drag, up, click;
        bool world = false;
    };

    void OnInputPointer(const PointerEvent& event);
    void OnOverlay(Painter2D& painter);
    void Refresh();
    Press* FindPress(int pointerId);

    Runtime& _runtime;
    Vector2 _screenSize{0.0f};
    WorldToScreenFn _worldToScreen;
    ScreenToRayFn _screenToRay;
    Painter2D* _painter = nullptr;
    Painter2D* _lastPainter = nullptr;
    bool _renderedByOverlay = false;
    // Held pointers; few at a time, so a list that keeps its buffer beats a map that allocates.
    std::vector<std::pair<int, Press>> _presses;
    std::vector<std::pair<int, Vector2>> _releasing;
    DrawList _list;
    std::vector<Vector2> _rootSizes;  // each root canvas's size at the last layout
    bool _listBuilt = false;
    unsigned _listVersion = 0, _listHierarchy = 0;
    unsigned _placedGeneration = 0;  // the layout generation of the last walk over every rectangle
    int _rebuilds = 0;
    UIRenderer _renderer;
};

}  // namespace Engine::UI

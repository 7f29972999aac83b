#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {
class Runtime;
}

namespace Engine::UI {

class UIRect;

enum class CanvasRenderMode {
    // Drawn over the 3D scene; one canvas unit is ScaleFactor() pixels.
    ScreenSpace,
    // Placed in the 3D world by its transform and projected with the active camera.
    WorldSpace,
};

// How a screen-space canvas scales its reference resolution to the screen.
enum class ScreenMatchMode {
    // The smaller of the two scale factors: the whole reference area stays on screen and the
    // canvas grows along the screen's longer side (the default).
    Shrink,
    // The larger factor: the reference area covers the screen, part of it may fall off.
    Expand,
    MatchWidth,
    MatchHeight,
};

// The root of a tree of UI elements. A screen-space canvas sits at the screen's centre with a scale
// of ScaleFactor(), so its elements' world positions are screen pixels (origin lower-left) and its
// size in canvas units is the screen size divided by the scale factor (it should be a root object
// or sit under an unscaled holder). A canvas placed under another canvas is an ordinary container
// of the outer one.
class Canvas : public Component {
public:
    static constexpr Vector2 DEFAULT_REFERENCE_RESOLUTION{1080.0f, 1920.0f};

    Canvas();

    CanvasRenderMode RenderMode() const { return _renderMode; }
    void SetRenderMode(CanvasRenderMode mode);
    bool IsScreenSpace() const { return _renderMode == CanvasRenderMode::ScreenSpace; }
    // Canvases draw by ascending sort order (world-space ones first, under every screen-space one);
    // equal orders draw in the order the canvases were enabled.
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order);
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode MatchMode() const { return _matchMode; }
    void SetMatchMode(ScreenMatchMode mode);

    // Pixels per canvas unit for a screen-space canvas; 1 for a world-space one.
    float ScaleFactor() const;
    // The canvas rectangle's size: screen / scale factor, or the rectangle's own size in world space.
    Vector2 CanvasSize() const;
    bool IsRootCanvas() const;
    UIRect& Rect();

    // Places a screen-space root canvas on the current screen.
    void PlaceRoot();

    // The enabled root canvases of a runtime in drawing order, into `out` (its buffer is reused).
    static void RootCanvases(const Runtime& runtime, std::vector<Canvas*>& out);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestruction() override;

private:
    CanvasRenderMode _renderMode = CanvasRenderMode::ScreenSpace;
    int _sortOrder = 0;
    Vector2 _referenceResolution = DEFAULT_REFERENCE_RESOLUTION;
    ScreenMatchMode _matchMode = ScreenMatchMode::Shrink;
    UIRect* _rect = nullptr;
    unsigned long long _enableSerial = 0;
};

}  // namespace Engine::UI

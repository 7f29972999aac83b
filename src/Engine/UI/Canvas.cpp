/*
 * Keeps one registry of enabled canvases and works out how each maps canvas units to screen
 * pixels. OnEnable registers a canvas and OnDisable takes it out; RootCanvases filters the
 * registry and sorts the result into drawing order. The screen size flows from the current
 * UISystem through ScaleFactor into CanvasSize and PlaceRoot. Rect() finds or creates the
 * rectangle on demand, so setters that may run earlier test `_rect` before asking for a layout.
 */
#include "Engine/UI/Canvas.h"

#include <algorithm>

#include "Engine/Core/ObjectBase.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/UIDrawList.h"
#include "Engine/UI/UIRect.h"
#include "Engine/UI/UISystem.h"

namespace Engine::UI {

namespace {

// The raw pointer is for comparing identity only; access goes through the Ref, which can read
// empty.
struct Registered {
    Ref<Canvas> canvas;
    Canvas* raw;
};

std::vector<Registered>& Registry() {
    static std::vector<Registered> registry;
    return registry;
}

unsigned long long g_enableSerial = 0;

Vector2 CurrentScreenSize() {
    const UISystem* ui = UISystem::Current();
    return ui ? ui->ScreenSize() : Canvas::DEFAULT_REFERENCE_RESOLUTION;
}

}  // namespace

Canvas::Canvas() = default;

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    _renderMode = mode;
    MarkDrawListChanged();
    if (_rect) Rect().UpdateLayout();
}

void Canvas::SetSortOrder(int order) {
    _sortOrder = order;
    MarkDrawListChanged();
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
    _referenceResolution = resolution;
    if (_rect) Rect().UpdateLayout();
}

void Canvas::SetMatchMode(ScreenMatchMode mode) {
    _matchMode = mode;
    if (_rect) Rect().UpdateLayout();
}

// With a 1080 x 1920 reference on a 1080 x 2400 screen, sx is 1 and sy is 1.25: Shrink gives 1 and
// a canvas of 1080 x 2400 units, Expand gives 1.25 and 864 x 1920.
float Canvas::ScaleFactor() const {
    if (!IsScreenSpace()) return 1.0f;
    const Vector2 screen = CurrentScreenSize();
    if (_referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f) return 1.0f;
    const float sx = screen.x / _referenceResolution.x;
    const float sy = screen.y / _referenceResolution.y;
    float scale = 1.0f;
    switch (_matchMode) {
        case ScreenMatchMode::Shrink: scale = std::min(sx, sy); break;
        case ScreenMatchMode::Expand: scale = std::max(sx, sy); break;
        case ScreenMatchMode::MatchWidth: scale = sx; break;
        case ScreenMatchMode::MatchHeight: scale = sy; break;
    }
    // A screen with no area would give 0, and CanvasSize divides by this result.
    return scale > 0.0f ? scale : 1.0f;
}

Vector2 Canvas::CanvasSize() const {
    if (!IsScreenSpace()) return _rect ? _rect->SizeDelta() : Vector2(0.0f);
    return CurrentScreenSize() / ScaleFactor();
}

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, so the canvas does not count itself.
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (t->Object().GetComponent<Canvas>()) return false;
    return true;
}

UIRect& Canvas::Rect() {
    if (!_rect) {
        _rect = Object().GetComponent<UIRect>();
        if (!_rect) _rect = &Object().AddComponent<UIRect>();
        // Links the rectangle back to this canvas, whether it was found or just added.
        _rect->_drivingCanvas = this;
    }
    return *_rect;
}

void Canvas::PlaceRoot() {
    if (!IsScreenSpace() || !IsRootCanvas()) return;
    // Placed in world terms so a canvas kept under an unscaled holder object still covers the
    // screen; only the scale is local.
    Transform& t = GetTransform();
    const Vector2 screen = CurrentScreenSize();
    const float scale = ScaleFactor();
    const Vector3 position(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
    // Each part is written only when it differs, so placing an already placed canvas does not
    // touch its transform.
    if (t.Position() != position) t.SetPosition(position);
    if (t.Rotation() != IdentityRotation()) t.SetRotation(IdentityRotation());
    if (t.LocalScale() != Vector3(scale)) t.SetLocalScale(Vector3(scale));
    if (_rect) {
        _rect->_pivot = {0.5f, 0.5f};
        _rect->_anchorMin = _rect->_anchorMax = {0.5f, 0.5f};
    }
}

void Canvas::OnCreate() { Rect(); }

void Canvas::OnEnable() {
    Rect();
    // A new serial on each enable moves a canvas that was switched off and on behind others of
    // equal sort order.
    _enableSerial = ++g_enableSerial;
    Registry().push_back({Ref<Canvas>(this), this});
    PlaceRoot();
    MarkDrawListChanged();
}

void Canvas::OnDisable() {
    auto& registry = Registry();
    // Entries whose Ref has become empty are swept out in the same pass.
    registry.erase(std::remove_if(registry.begin(), registry.end(),
                                  [this](const Registered& r) { return r.raw == this || !r.canvas; }),
                   registry.end());
    MarkDrawListChanged();
}

void Canvas::OnDestruction() { MarkDrawListChanged(); }

void Canvas::RootCanvases(const Runtime& runtime, std::vector<Canvas*>& out) {
    out.clear();
    for (const Registered& r : Registry()) {
        Canvas* c = r.canvas.Get();
        // The registry is shared by all runtimes, so canvases of other ones are dropped here.
        if (!c || &c->Object().GetRuntime() != &runtime) continue;
        if (!c->IsActiveAndEnabled() || !c->IsRootCanvas()) continue;
        out.push_back(c);
    }
    // The enable serials make the order total, so a plain sort (which needs no buffer) is stable.
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->IsScreenSpace() != b->IsScreenSpace()) return !a->IsScreenSpace();
        if (a->_sortOrder != b->_sortOrder) return a->_sortOrder < b->_sortOrder;
        return a->_enableSerial < b->_enableSerial;
    });
}

}  // namespace Engine::UI

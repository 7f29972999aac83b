#include "Engine/UI/UIRect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UIDrawList.h"
#include "Engine/UI/UISystem.h"

namespace Engine::UI {

namespace {

// Grows whenever every rectangle may need placing again (a canvas resized, the tree changed); a
// rectangle's own size, anchors or pivot only move its subtree, which it places at once.
unsigned g_layoutGeneration = 1;

// Rectangles whose transform changed since they were last placed.
std::vector<UIRect*> g_moved;

// Solves a * ex + b * ey = d for (a, b) in the plane the two axes span (least squares in 3D).
bool SolveInPlane(const Vector3& ex, const Vector3& ey, const Vector3& d, Vector2& out) {
    const float xx = glm::dot(ex, ex), xy = glm::dot(ex, ey), yy = glm::dot(ey, ey);
    const float det = xx * yy - xy * xy;
    if (!(std::fabs(det) > 1e-12f)) return false;
    const float dx = glm::dot(ex, d), dy = glm::dot(ey, d);
    out = {(dx * yy - dy * xy) / det, (dy * xx - dx * xy) / det};
    return true;
}

}  // namespace

void UIRect::SetAnchorMin(Vector2 anchor) {
    Sync();
    _anchorMin = anchor;
    Changed();
}

void UIRect::SetAnchorMax(Vector2 anchor) {
    Sync();
    _anchorMax = anchor;
    Changed();
}

void UIRect::SetAnchors(Vector2 min, Vector2 max) {
    Sync();
    _anchorMin = min;
    _anchorMax = max;
    Changed();
}

void UIRect::SetPivot(Vector2 pivot) {
    Sync();
    _pivot = pivot;
    Changed();
}

Vector2 UIRect::AnchoredPosition() const {
    Sync();
    return _anchoredPosition;
}

void UIRect::SetAnchoredPosition(Vector2 position) {
    _anchoredPosition = position;
    _anchoredSet = true;
    ApplyLayout();
}

void UIRect::SetSizeDelta(Vector2 sizeDelta) {
    Sync();
    _sizeDelta = sizeDelta;
    Changed();
}

void UIRect::StretchToParent() {
    _anchorMin = {0.0f, 0.0f};
    _anchorMax = {1.0f, 1.0f};
    _sizeDelta = {0.0f, 0.0f};
    _anchoredPosition = {0.0f, 0.0f};
    _anchoredSet = true;
    Changed();
}

Vector2 UIRect::Size() const {
    if (IsDriven()) return _drivingCanvas->CanvasSize();
    const UIRect* parent = ParentRect();
    const Vector2 parentSize = parent ? parent->Size() : Vector2(0.0f);
    return (_anchorMax - _anchorMin) * parentSize + _sizeDelta;
}

void UIRect::SetSize(Vector2 size) {
    const UIRect* parent = ParentRect();
    const Vector2 parentSize = parent ? parent->Size() : Vector2(0.0f);
    SetSizeDelta(size - (_anchorMax - _anchorMin) * parentSize);
}

LocalRect UIRect::Rect() const {
    const Vector2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

bool UIRect::IsDriven() const { return _drivingCanvas && _drivingCanvas->IsRootCanvas(); }

UIRect* UIRect::ParentRect() const {
    if (IsDriven()) return nullptr;
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->Object().GetComponent<UIRect>() : nullptr;
}

Canvas* UIRect::GetCanvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (auto* c = t->Object().GetComponent<Canvas>()) found = c;
    return found;
}

Vector2 UIRect::ReferencePoint() const {
    const UIRect* parent = ParentRect();
    if (!parent) return Vector2(0.0f);
    const LocalRect pr = parent->Rect();
    const Vector2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return pr.Min() + anchor * pr.Size();
}

void UIRect::Sync(const Vector2* reference) const {
    if (IsDriven()) return;
    const Vector3& lp = GetTransform().LocalPosition();
    const Vector2 local{lp.x, lp.y};
    if (!_applied) {
        // A template may place a fresh element by its transform before any layout ran.
        if (!_anchoredSet && local != Vector2(0.0f)) {
            _anchoredPosition = local - (reference ? *reference : ReferencePoint());
            _anchoredSet = true;
        }
        return;
    }
    if (local != _appliedLocal) {
        _anchoredPosition = local - (reference ? *reference : ReferencePoint());
        _appliedLocal = local;
    }
}

void UIRect::ApplyLayout() {
    if (IsDriven()) {
        _drivingCanvas->PlaceRoot();
        return;
    }
    // Worked out once: it walks up to the canvas.
    const Vector2 reference = ReferencePoint();
    Sync(&reference);
    const Vector2 desired = _anchoredPosition + reference;
    Transform& t = GetTransform();
    const Vector3 lp = t.LocalPosition();
    if (lp.x != desired.x || lp.y != desired.y) {
        _placing = true;
        t.SetLocalPosition({desired.x, desired.y, lp.z});
        _placing = false;
    }
    _appliedLocal = desired;
    _applied = true;
    _layoutStamp = g_layoutGeneration;
}

bool UIRect::LayoutCurrent() const {
    if (IsDriven() || !_applied || _layoutStamp != g_layoutGeneration) return false;
    const Vector3& lp = GetTransform().LocalPosition();
    return lp.x == _appliedLocal.x && lp.y == _appliedLocal.y;
}

void UIRect::MarkLayoutChanged() { ++g_layoutGeneration; }
unsigned UIRect::LayoutGeneration() { return g_layoutGeneration; }

void UIRect::OnTransformChanged() {
    if (_placing || _inMovedList) return;
    _inMovedList = true;
    g_moved.push_back(this);
}

void UIRect::PlaceMoved() {
    // Placing may move nothing else (a rectangle's own write is not a move), but a shown one's
    // transform may be changed again by code later in the frame: it then joins the list anew.
    size_t kept = 0;
    for (size_t i = 0; i < g_moved.size(); ++i) {
        UIRect* rect = g_moved[i];
        if (!rect->Object().ActiveInHierarchy()) {
            g_moved[kept++] = rect;
            continue;
        }
        rect->_inMovedList = false;
        if (!rect->LayoutCurrent()) rect->ApplyLayout();
    }
    g_moved.resize(kept);
}

void UIRect::OnCreate() {
    MarkDrawListChanged();
    GetTransform().SetListener(this);
    _listening = true;
}

void UIRect::OnDestruction() {
    MarkDrawListChanged();
    StopListening();
}

void UIRect::OnEnable() { OnTransformChanged(); }

UIRect::~UIRect() { StopListening(); }

void UIRect::StopListening() {
    if (_listening) GetTransform().SetListener(nullptr);
    _listening = false;
    if (_inMovedList) std::erase(g_moved, this);
    _inMovedList = false;
}

void UIRect::Changed() {
    // Only this subtree is placed against this rectangle, and it is placed now: every other
    // rectangle stays current (a slider's fill moving must not lay out every health bar again).
    ApplyLayout();
    LayoutChildren();
}

void UIRect::LayoutChildren() {
    for (Transform* child : GetTransform().Children()) {
        if (auto* rect = child->Object().GetComponent<UIRect>()) {
            rect->ApplyLayout();
            rect->LayoutChildren();
        }
    }
}

void UIRect::UpdateLayout() {
    EnsureLayoutUpward();
    LayoutChildren();
}

void UIRect::EnsureLayoutUpward() const {
    // Ancestors first, so each one is placed in an up-to-date parent.
    std::vector<UIRect*> chain;
    for (UIRect* r = const_cast<UIRect*>(this); r; r = r->ParentRect()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->ApplyLayout();
}

bool UIRect::ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const {
    EnsureLayoutUpward();
    return ScreenPointToLocalNoLayout(screenPoint, local);
}

bool UIRect::ScreenPointToLocalNoLayout(Vector2 screenPoint, Vector2& local) const {
    const Matrix4& m = GetTransform().LocalToWorld();
    const Vector3 origin(m[3]);
    const Vector3 ex(m[0]);
    const Vector3 ey(m[1]);
    const Canvas* canvas = GetCanvas();
    if (!canvas || canvas->IsScreenSpace()) {
        // Screen space: world x, y are pixels; look straight down the z axis.
        const float det = ex.x * ey.y - ex.y * ey.x;
        if (!(std::fabs(det) > 1e-12f)) return false;
        const Vector2 d = screenPoint - Vector2(origin);
        local = {(d.x * ey.y - d.y * ey.x) / det, (ex.x * d.y - ex.y * d.x) / det};
        return true;
    }
    const UISystem* ui = UISystem::Current();
    if (!ui) return false;
    const auto ray = ui->ScreenPointToRay(screenPoint);
    if (!ray) return false;
    const Vector3 normal = glm::cross(ex, ey);
    const float denom = glm::dot(normal, ray->direction);
    if (!(std::fabs(denom) > 1e-12f)) return false;
    const float distance = glm::dot(normal, origin - ray->origin) / denom;
    if (distance < 0.0f) return false;
    const Vector3 hit = ray->origin + ray->direction * distance;
    return SolveInPlane(ex, ey, hit - origin, local);
}

bool UIRect::Contains(Vector2 screenPoint) const {
    Vector2 local;
    return ScreenPointToLocal(screenPoint, local) && Rect().Contains(local);
}

std::array<Vector3, 4> UIRect::WorldCorners() const {
    EnsureLayoutUpward();
    const LocalRect r = Rect();
    const Transform& t = GetTransform();
    return {t.TransformPoint({r.x, r.y, 0.0f}), t.TransformPoint({r.x, r.y + r.height, 0.0f}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0.0f}), t.TransformPoint({r.x + r.width, r.y, 0.0f})};
}

}  // namespace Engine::UI

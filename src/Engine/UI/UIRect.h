#pragma once

#include <array>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/LocalRect.h"

namespace Engine::UI {

class Canvas;

// The rectangle of a UI element, laid out against its parent's rectangle:
//   size            = (anchorMax - anchorMin) * parent size + sizeDelta
//   pivot position  = parent min corner + lerp(anchorMin, anchorMax, pivot) * parent size + anchoredPosition
// The pivot position is written into the object's transform as its local position, so rotation and
// scale come from the transform, and in a screen-space canvas a world position is a screen pixel.
// Code may also move the transform directly (followers, drag widgets): the rectangle notices and
// takes the new place as its anchored position.
class UIRect : public Component, private TransformListener {
public:
    ~UIRect() override;

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    // Anchors 0..1 on both axes with no margins: the rectangle covers its parent.
    void StretchToParent();

    Vector2 Size() const;
    // Sets the size delta so the size becomes `size` with the current anchors.
    void SetSize(Vector2 size);
    // The rectangle in local units, relative to the pivot.
    LocalRect Rect() const;

    // The parent's rectangle component, if the parent has one (a root canvas has none).
    UIRect* ParentRect() const;
    // The outermost canvas above (or on) this element.
    Canvas* GetCanvas() const;

    // Converts a screen point (pixels, origin lower-left) to this rectangle's local coordinates
    // (relative to the pivot). False when the rectangle is degenerate (scale 0) or, in a world-space
    // canvas, when the point's ray misses its plane.
    bool ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const;
    bool Contains(Vector2 screenPoint) const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> WorldCorners() const;

    // Writes this rectangle's place into its transform (after its ancestors), and its subtree's.
    void UpdateLayout();
    // Writes this rectangle's place from its parent's current rectangle; no ancestor or child work.
    void ApplyLayout();
    // False when ApplyLayout might now write something else: the element was moved by code, or
    // the tree or a canvas's size changed since it last ran. A change of a rectangle's size,
    // anchors or pivot lays out its subtree at once, and a parent's move alone keeps its children
    // current, so neither makes anything else stale.
    bool LayoutCurrent() const;
    // Every rectangle's next LayoutCurrent is false (a canvas was resized, the tree changed).
    static void MarkLayoutChanged();
    // Grows with every MarkLayoutChanged.
    static unsigned LayoutGeneration();

    // Rectangles whose transform changed since they were last placed (moved by code, most often)
    // wait in one list; placing them is the whole layout of a frame in which nothing else changed.
    // Those not shown stay in it until they are; after a walk over every rectangle the shown ones
    // are current, and this only empties the list of them.
    static void PlaceMoved();

protected:
    void OnCreate() override;
    void OnDestruction() override;
    // Shown again: its place may have gone stale while it was hidden.
    void OnEnable() override;

private:
    void OnTransformChanged() override;
    void StopListening();

private:
    friend class Canvas;
    friend class Graphic;

    bool IsDriven() const;
    Vector2 ReferencePoint() const;
    // Takes a move by code as the new anchored position; `reference` saves working out the
    // reference point again when the caller has it.
    void Sync(const Vector2* reference = nullptr) const;
    void Changed();
    void LayoutChildren();
    void EnsureLayoutUpward() const;
    bool ScreenPointToLocalNoLayout(Vector2 screenPoint, Vector2& local) const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    mutable Vector2 _anchoredPosition{0.0f};
    // The local position last written; a different one means the transform was moved by code.
    mutable Vector2 _appliedLocal{0.0f};
    mutable bool _applied = false;
    mutable bool _anchoredSet = false;
    Canvas* _drivingCanvas = nullptr;
    // The layout generation the last ApplyLayout saw.
    unsigned _layoutStamp = 0;
    bool _listening = false;
    bool _inMovedList = false;
    bool _placing = false;  // its own write of the transform is not a move
};

}  // namespace Engine::UI

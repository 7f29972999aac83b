/*
 * Keeps an element's triangles between frames and rebuilds them when something they depend on
 * differs. Setters mark the mesh dirty after a real change, while Mesh itself compares the size
 * and scale it last built with. Creation and destruction both mark the draw list as changed.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/UIDrawList.h"
#include "Engine/UI/UIRect.h"

namespace Engine::UI {

UIRect& Graphic::Rect() {
    // Looked up once and then kept, so the UIRect must not be removed while this element still
    // uses it.
    if (!_rect) {
        _rect = Object().GetComponent<UIRect>();
        if (!_rect) _rect = &Object().AddComponent<UIRect>();
    }
    return *_rect;
}

void Graphic::SetColor(const Color& color) {
    if (color == _color) return;
    _color = color;
    SetMeshDirty();
}

void Graphic::SetAlpha(float alpha) {
    if (alpha == _color.a) return;
    _color.a = alpha;
    SetMeshDirty();
}

void Graphic::SetTint(const Color& tint) {
    if (tint == _tint) return;
    _tint = tint;
    SetMeshDirty();
}

void Graphic::OnCreate() {
    Rect();
    MarkDrawListChanged();
}
void Graphic::OnDestruction() { MarkDrawListChanged(); }

const UIMesh& Graphic::Mesh(const PopulateContext& context) {
    const LocalRect rect = Rect().Rect();
    if (_meshDirty || context.pixelsPerUnit != _meshPixelsPerUnit || !(rect == _meshRect) || !MeshStillValid()) {
        // Cleared first: Populate may read state (layouts, atlases) that it refreshes itself.
        _meshDirty = false;
        _mesh.Clear();
        Populate(_mesh, context);
        _meshPixelsPerUnit = context.pixelsPerUnit;
        _meshRect = rect;
        // Vertices derived from the mesh are stale once their stored version differs from this
        // one.
        ++_meshVersion;
    }
    return _mesh;
}

bool Graphic::HitTest(Vector2 screenPoint) const {
    const UIRect& rect = Rect();
    Vector2 local;
    return rect.ScreenPointToLocalNoLayout(screenPoint, local) && rect.Rect().Contains(local);
}

}  // namespace Engine::UI

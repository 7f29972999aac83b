#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Rendering/Painter2D.h"
#include "Engine/UI/LocalRect.h"
#include "Engine/UI/UIMesh.h"

#include <cstdint>
#include <vector>

namespace Engine::UI {

class UIRect;
class Canvas;

// What the renderer tells an element about how it is shown this frame.
struct PopulateContext {
    // Screen pixels per local unit (canvas scale times the element's scale), for curve detail and
    // glyph sharpness.
    float pixelsPerUnit = 1.0f;
};

// Base of everything the UI draws and hits with pointers. The element's rectangle (a UIRect on the
// same object, added when missing) gives its place and size.
class Graphic : public Component {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color);
    void SetAlpha(float alpha);
    // Whether pointers can hit this element. An invisible element (alpha 0) still catches them.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    // A colour multiplier driven by buttons and sliders for their pressed and disabled looks.
    const Color& Tint() const { return _tint; }
    void SetTint(const Color& tint);

    UIRect& Rect();
    const UIRect& Rect() const { return const_cast<Graphic*>(this)->Rect(); }
    // True when the screen point is inside the element's rectangle (layout assumed current).
    bool HitTest(Vector2 screenPoint) const;

    // First pass of a frame's drawing, before any element produces triangles: rasterise glyphs,
    // grow atlases. Texture coordinates must not change after it.
    virtual void PrepareDraw(const PopulateContext&) {}
    // The element's triangles in local units; colours include colour and tint, not group alpha.
    virtual void Populate(UIMesh& mesh, const PopulateContext& context) = 0;
    // Populate's triangles, kept until the element, its rectangle's size or its on-screen scale
    // changes; MeshVersion grows at each rebuild.
    const UIMesh& Mesh(const PopulateContext& context);
    unsigned MeshVersion() const { return _meshVersion; }

protected:
    void OnCreate() override;
    void OnDestruction() override;
    // Subclasses call this from every setter that changes what Populate makes.
    void SetMeshDirty() { _meshDirty = true; }
    // False when something Populate read has changed behind the setters' backs (a glyph atlas that
    // grew, say).
    virtual bool MeshStillValid() const { return true; }
    Color DrawColor() const {
        return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a};
    }

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
    UIRect* _rect = nullptr;

    UIMesh _mesh;
    bool _meshDirty = true;
    unsigned _meshVersion = 0;
    float _meshPixelsPerUnit = -1.0f;
    LocalRect _meshRect;

    // The renderer's screen-space copy of the mesh, kept while the mesh, the transform and the
    // group alpha stay the same.
    friend class UIRenderer;
    struct ScreenCache {
        std::vector<Vertex2D> vertices;
        bool valid = false;
        unsigned meshVersion = 0;
        std::uint64_t transformVersion = 0;
        float alpha = 0.0f;
    };
    ScreenCache _screenCache;
};

}  // namespace Engine::UI

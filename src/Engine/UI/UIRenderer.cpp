/*
 * Draws a list of UI graphics in two passes: Draw first lets each visible graphic prepare itself
 * at its on-screen scale, then sends them through Emit in list order. Emit collects screen
 * vertices in _pending and has Flush hand them to the painter when a batch needs another texture,
 * so _pending and _pendingTexture must change together. Resolve keeps painter textures by source
 * address, checked by a life token and a version. Entries whose source is gone are released at the
 * end of Draw, after the last flush.
 */
#include "Engine/UI/UIRenderer.h"

#include <cmath>

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextureSource.h"

namespace Engine::UI {

namespace {

// Screen pixels per local unit of a screen-space element (geometric mean of its two axes).
float PixelsPerUnit(const Matrix4& m) { return std::sqrt(std::fabs(m[0][0] * m[1][1] - m[0][1] * m[1][0])); }

}  // namespace

// The address alone does not identify a source, so the entry also holds its life token and
// version. A null source gives the empty handle and adds no entry; a first use adds an empty entry
// through operator[], which the creation branch fills.
TextureHandle UIRenderer::Resolve(Painter2D& painter, const TextureSource* source) {
    if (!source) return {};
    CachedTexture& entry = _textures[source];
    if (entry.handle && entry.life.expired()) {
        // A new source at the address of one that is gone.
        painter.DestroyTexture(entry.handle);
        // With the handle cleared, the new source goes through the creation branch instead of
        // having its version compared with the old one's.
        entry = {};
    }
    if (!entry.handle) {
        entry.handle = painter.CreateTexture(source->Width(), source->Height(), source->Pixels().data());
        entry.life = source->LifeToken();
        entry.version = source->Version();
    } else if (entry.version != source->Version()) {
        // The texture is updated in place only at its old size: a source that went from 256x256 to
        // 512x256 gets a new one.
        if (entry.handle.width != source->Width() || entry.handle.height != source->Height()) {
            painter.DestroyTexture(entry.handle);
            entry.handle = painter.CreateTexture(source->Width(), source->Height(), source->Pixels().data());
        } else {
            painter.UpdateTexture(entry.handle, 0, 0, source->Width(), source->Height(), source->Pixels().data());
        }
        entry.version = source->Version();
    }
    return entry.handle;
}

void UIRenderer::ReleaseExpired(Painter2D& painter) {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // Only the token is asked, since the key may point at a destroyed source. erase returns
        // the next entry, so the iterator is stepped by hand only past entries that stay.
        if (it->second.life.expired()) {
            if (it->second.handle) painter.DestroyTexture(it->second.handle);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void UIRenderer::Flush(Painter2D& painter) {
    if (_pending.empty()) return;
    painter.DrawTriangles(_pendingTexture, _pending.data(), static_cast<int>(_pending.size()));
    ++_drawCalls;
    _vertexCount += static_cast<int>(_pending.size());
    _pending.clear();
}

bool UIRenderer::MakeContext(const DrawItem& item, const WorldToScreenFn& worldToScreen, PopulateContext& context) {
    const Matrix4& m = item.graphic->GetTransform().LocalToWorld();
    if (item.canvas->IsScreenSpace()) {
        // Axis scales of 2 and 8 give sqrt(16) = 4 pixels per unit.
        context.pixelsPerUnit = PixelsPerUnit(m);
        return context.pixelsPerUnit > 1e-6f;  // not scaled to nothing
    }
    if (!worldToScreen) return false;
    // The scale is the projected length of one local unit along x: an origin at (100, 50) and a
    // unit point at (103, 54) give 5. If either point has no screen position, the element is not
    // drawn.
    const auto a = worldToScreen(Vector3(m * Vector4(0.0f, 0.0f, 0.0f, 1.0f)));
    const auto b = worldToScreen(Vector3(m * Vector4(1.0f, 0.0f, 0.0f, 1.0f)));
    if (!a || !b) return false;
    context.pixelsPerUnit = glm::length(Vector2(*b) - Vector2(*a));
    return context.pixelsPerUnit > 1e-6f;
}

bool UIRenderer::Emit(const DrawItem& item, const WorldToScreenFn& worldToScreen, Painter2D& painter) {
    Graphic& graphic = *item.graphic;
    const Transform& transform = graphic.GetTransform();
    const bool screenSpace = item.canvas->IsScreenSpace();
    PopulateContext context;
    if (!MakeContext(item, worldToScreen, context)) return false;
    const UIMesh& mesh = graphic.Mesh(context);
    const float alpha = item.group.alpha;
    Graphic::ScreenCache& cache = graphic._screenCache;
    // A screen-space element that did not move or change keeps last frame's vertices; world-space
    // ones follow the camera, so they are projected every frame.
    const bool current = screenSpace && cache.valid && cache.meshVersion == graphic.MeshVersion() &&
                         cache.transformVersion == transform.Version() && cache.alpha == alpha;
    if (!current) {
        // Stays false if a vertex fails to project, so a half-filled set is not taken for a
        // finished one.
        cache.valid = false;
        const Matrix4& m = transform.LocalToWorld();
        const auto& vertices = mesh.Vertices();
        cache.vertices.resize(vertices.size());
        for (size_t i = 0; i < vertices.size(); ++i) {
            const UIVertex& v = vertices[i];
            const Vector4 world = m * Vector4(v.position, 0.0f, 1.0f);
            Vector2 p{world.x, world.y};
            if (!screenSpace) {
                const auto s = worldToScreen(Vector3(world));
                if (!s) return false;  // partly behind the camera: skip the element
                p = Vector2(*s);
            }
            cache.vertices[i] = {p.x, p.y, v.uv.x, v.uv.y, v.color.r, v.color.g, v.color.b, v.color.a * alpha};
        }
        cache.valid = true;
        cache.meshVersion = graphic.MeshVersion();
        cache.transformVersion = transform.Version();
        cache.alpha = alpha;
    }
    for (const UIMesh::Batch& batch : mesh.Batches()) {
        const TextureHandle texture = Resolve(painter, batch.texture);
        // The flush must come before the assignment: the waiting vertices belong to the texture
        // still held in _pendingTexture.
        if (texture.id != _pendingTexture.id) Flush(painter);
        _pendingTexture = texture;
        const auto first = cache.vertices.begin() + batch.first;
        _pending.insert(_pending.end(), first, first + batch.count);
    }
    return true;
}

void UIRenderer::Draw(Painter2D& painter, const std::vector<DrawItem>& items, const WorldToScreenFn& worldToScreen) {
    _drawCalls = 0;
    _vertexCount = 0;
    _pending.clear();
    _pendingTexture = {};
    painter.SetClip(0, 0, 0, 0);
    auto visible = [](const DrawItem& item) {
        const Graphic& g = *item.graphic;
        return item.shown && item.group.alpha * g.GetColor().a * g.Tint().a > 0.0f;
    };
    // Glyphs are rasterised before any texture coordinate is taken, so an atlas that grows this
    // frame does not leave earlier quads pointing at the wrong place.
    for (const DrawItem& item : items) {
        PopulateContext context;
        if (visible(item) && MakeContext(item, worldToScreen, context)) item.graphic->PrepareDraw(context);
    }
    for (const DrawItem& item : items)
        if (visible(item)) Emit(item, worldToScreen, painter);
    // The last run has no texture change after it to push it out. Expired textures are released
    // only then, when no waiting vertices can refer to them.
    Flush(painter);
    ReleaseExpired(painter);
}

}  // namespace Engine::UI

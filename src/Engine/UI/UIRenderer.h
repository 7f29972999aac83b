#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Painter2D.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UIDrawList.h"
#include "Engine/UI/UIMesh.h"

namespace Engine::UI {

class TextureSource;

// Turns the draw list into painter calls: each graphic's local triangles go through its transform
// (and, in world-space canvases, the camera projection) to screen pixels; consecutive triangles
// with the same texture share one call. Textures are uploaded on first use, re-uploaded when their
// source changes and released once their source is gone.
class UIRenderer {
public:
    using WorldToScreenFn = std::function<std::optional<Vector3>(const Vector3&)>;

    void Draw(Painter2D& painter, const std::vector<DrawItem>& items, const WorldToScreenFn& worldToScreen);
    // Drops every cached texture without touching the painter (it was replaced or is gone).
    void ForgetTextures() { _textures.clear(); }

    int LastDrawCalls() const { return _drawCalls; }
    int LastVertexCount() const { return _vertexCount; }

private:
    struct CachedTexture {
        std::weak_ptr<char> life;
        TextureHandle handle;
        unsigned version = 0;
    };

    TextureHandle Resolve(Painter2D& painter, const TextureSource* source);
    void ReleaseExpired(Painter2D& painter);
    void Flush(Painter2D& painter);
    static bool MakeContext(const DrawItem& item, const WorldToScreenFn& worldToScreen, PopulateContext& context);
    bool Emit(const DrawItem& item, const WorldToScreenFn& worldToScreen, Painter2D& painter);

    std::unordered_map<const TextureSource*, CachedTexture> _textures;
    std::vector<Vertex2D> _pending;
    TextureHandle _pendingTexture;
    int _drawCalls = 0;
    int _vertexCount = 0;
};

}  // namespace Engine::UI

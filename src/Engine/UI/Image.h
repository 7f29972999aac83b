#pragma once

#include <vector>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/ImageShapes.h"
#include "Engine/UI/Sprite.h"

namespace Engine::UI {

// Which part of the shape a partial fill keeps.
enum class FillMethod { None, Horizontal, Vertical, Radial };
// Where the fill starts: Left or Right for horizontal fills, Bottom or Top for vertical ones; for a
// radial fill the direction from the centre where the sweep begins.
enum class FillOrigin { Left, Right, Bottom, Top };

// A coloured shape, optionally textured with a sprite stretched over the rectangle.
class Image : public Graphic {
public:
    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) {
        _sprite = std::move(sprite);
        SetMeshDirty();
    }
    ImageShape Shape() const { return _shape; }
    void SetShape(ImageShape shape) { Set(_shape, shape); }
    float CornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float radius) { Set(_cornerRadius, radius); }
    float RingThickness() const { return _ringThickness; }
    void SetRingThickness(float thickness) { Set(_ringThickness, thickness); }

    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { Set(_fillMethod, method); }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { Set(_fillOrigin, origin); }
    // 0..1; ignored when the fill method is None.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    // Radial fills only.
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { Set(_fillClockwise, clockwise); }

    void Populate(UIMesh& mesh, const PopulateContext& context) override;

private:
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetMeshDirty();
    }
    void ClipToFill(const LocalRect& rect, std::vector<UIVertex>& polygon);

    SpritePtr _sprite;
    ImageShape _shape = ImageShape::Rectangle;
    float _cornerRadius = 16.0f;
    float _ringThickness = 10.0f;
    FillMethod _fillMethod = FillMethod::None;
    FillOrigin _fillOrigin = FillOrigin::Left;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;

    // Scratch kept between rebuilds: the pieces and clipped polygons in use are the first
    // _pieceCount and _clippedCount; the rest keep their buffers for the next rebuild.
    std::vector<std::vector<Vector2>> _pieces;
    int _pieceCount = 0;
    std::vector<UIVertex> _scratch;
    std::vector<UIVertex> _half;
    std::vector<std::vector<UIVertex>> _clipped;
    int _clippedCount = 0;
};

}  // namespace Engine::UI

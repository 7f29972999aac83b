/*
 * Turns a string into textured quads. Setters that affect the layout mark it dirty, and Layout
 * parses and places the glyphs only when asked. PrepareDraw then gets the visible characters into
 * the font's atlas, and Populate reads positions and atlas coordinates into the mesh. The layout
 * version, the bucket and the atlas height tell which steps have to be repeated.
 */
#include "Engine/UI/Text.h"

#include "Engine/UI/Font.h"
#include "Engine/UI/UIRect.h"

namespace Engine::UI {

Text::Text() : _font(Font::Default()), _sprites{Sprite::Coin()} { SetRaycastTarget(false); }

void Text::Invalidate() {
    _dirty = true;
    SetMeshDirty();
}

void Text::SetSprites(std::vector<SpritePtr> sprites) {
    _sprites = std::move(sprites);
    // The layout stays valid because a sprite takes the same space whichever image it shows; only
    // the mesh has to be rebuilt.
    SetMeshDirty();
}

bool Text::MeshStillValid() const {
    // An atlas that grew taller moved every texture coordinate read from it.
    return !_meshAtlas || _meshAtlas->Height() == _meshAtlasHeight;
}

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

void Text::SetFontSize(float size) {
    _settings.fontSize = size;
    Invalidate();
}

void Text::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    _settings.horizontal = horizontal;
    _settings.vertical = vertical;
    Invalidate();
}

void Text::SetWordWrap(bool wrap) {
    _settings.wordWrap = wrap;
    Invalidate();
}

void Text::SetLineSpacing(float spacing) {
    _settings.lineSpacing = spacing;
    Invalidate();
}

void Text::SetRichText(bool rich) {
    _richText = rich;
    Invalidate();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    _font = font ? std::move(font) : Font::Default();
    Invalidate();
}

const TextLayoutResult& Text::Layout() {
    const LocalRect rect = Rect().Rect();
    // Comparing the size catches a resized rectangle, which no setter here reports.
    if (_dirty || rect.Size() != _laidOutSize) {
        ParseRichText(_text, _richText, _parsed);
        LayoutText(*_font, _parsed, rect, _settings, _layout);
        _laidOutSize = rect.Size();
        _dirty = false;
        ++_layoutVersion;
    }
    return _layout;
}

int Text::BucketFor(const PopulateContext& context) const {
    // The bucket follows the size in pixels, so a change of canvas scale can select another one
    // while the layout stays the same.
    return Font::BucketFor(_settings.fontSize * context.pixelsPerUnit);
}

void Text::PrepareDraw(const PopulateContext& context) {
    const int bucket = BucketFor(context);
    // Must run before the test below, because it may raise _layoutVersion.
    const TextLayoutResult& layout = Layout();
    // Rasterised glyphs stay in the atlas, so an unchanged text at an unchanged size is ready.
    if (_layoutVersion == _preparedLayout && bucket == _preparedBucket) return;
    for (const LaidOutGlyph& g : layout.glyphs)
        if (g.visible && g.glyph.sprite < 0) _font->Glyph(g.glyph.codepoint, bucket);
    _preparedLayout = _layoutVersion;
    _preparedBucket = bucket;
}

void Text::Populate(UIMesh& mesh, const PopulateContext& context) {
    PrepareDraw(context);  // every glyph in the atlas before its coordinates are read
    const TextLayoutResult& layout = Layout();
    const Color base = DrawColor();
    const int bucket = BucketFor(context);
    // Glyph images are measured in pixels at the bucket's size; font size 36 with bucket 72 gives
    // 0.5 units per pixel.
    const float unitsPerPixel = _settings.fontSize / static_cast<float>(bucket);
    const GlyphAtlas& atlas = _font->Atlas(bucket);
    _meshAtlas = &atlas;
    // Read after PrepareDraw, so it includes growth caused by this text's own glyphs.
    _meshAtlasHeight = atlas.Height();
    const float invW = 1.0f / static_cast<float>(atlas.Width());
    const float invH = 1.0f / static_cast<float>(atlas.Height());
    for (const LaidOutGlyph& g : layout.glyphs) {
        if (!g.visible) continue;
        if (g.glyph.sprite >= 0) {
            // An index outside the set or a null sprite draws nothing, but the layout still leaves
            // its gap.
            if (g.glyph.sprite >= static_cast<int>(_sprites.size()) || !_sprites[static_cast<size_t>(g.glyph.sprite)])
                continue;
            // Sprites keep their own colours; only the opacity follows the text.
            const Color c{1.0f, 1.0f, 1.0f, base.a * (g.glyph.hasColor ? g.glyph.color.a : 1.0f)};
            const LocalRect r = SpriteGlyphRect(g.origin, _settings.fontSize);
            mesh.SetTexture(_sprites[static_cast<size_t>(g.glyph.sprite)].get());
            // Corners go bottom left, top left, top right, bottom right. v runs against y, so the
            // bottom corners take v = 1.
            mesh.AddQuad({r.Min(), {0.0f, 1.0f}, c}, {{r.x, r.y + r.height}, {0.0f, 0.0f}, c},
                         {r.Max(), {1.0f, 0.0f}, c}, {{r.x + r.width, r.y}, {1.0f, 1.0f}, c});
            continue;
        }
        const GlyphImage& image = _font->Glyph(g.glyph.codepoint, bucket);
        if (!image.visible) continue;
        Color c = base;
        if (g.glyph.hasColor)
            c = {g.glyph.color.r * Tint().r, g.glyph.color.g * Tint().g, g.glyph.color.b * Tint().b,
                 base.a * g.glyph.color.a};
        const Vector2 min = g.origin + Vector2(image.left, image.bottom) * unitsPerPixel;
        const Vector2 max = min + Vector2(image.width, image.height) * unitsPerPixel;
        const float u0 = image.atlasX * invW, u1 = (image.atlasX + image.width) * invW;
        const float vTop = image.atlasY * invH, vBottom = (image.atlasY + image.height) * invH;
        mesh.SetTexture(&atlas);
        mesh.AddQuad({min, {u0, vBottom}, c}, {{min.x, max.y}, {u0, vTop}, c}, {max, {u1, vTop}, c},
                     {{max.x, min.y}, {u1, vBottom}, c});
    }
}

}  // namespace Engine::UI

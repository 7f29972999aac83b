#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/TextLayout.h"

namespace Engine::UI {

class Font;
class GlyphAtlas;

// A text label. Sizes are em sizes in canvas units. With rich text on, `<color=#RRGGBB>`..`</color>`
// colours a run and `<sprite=N>` shows sprite N of the text's sprite set inline (by default the set
// holds the gold coin as sprite 0). Text that does not fit overflows the rectangle.
class Text : public Graphic {
public:
    Text();

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _settings.fontSize; }
    void SetFontSize(float size);
    HorizontalAlignment GetHorizontalAlignment() const { return _settings.horizontal; }
    VerticalAlignment GetVerticalAlignment() const { return _settings.vertical; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
    bool WordWrap() const { return _settings.wordWrap; }
    void SetWordWrap(bool wrap);
    float LineSpacing() const { return _settings.lineSpacing; }
    void SetLineSpacing(float spacing);
    bool RichText() const { return _richText; }
    void SetRichText(bool rich);
    const std::shared_ptr<Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<Font> font);
    const std::vector<SpritePtr>& Sprites() const { return _sprites; }
    void SetSprites(std::vector<SpritePtr> sprites);

    // The current layout in local units (recomputed when the text, settings or rectangle change).
    const TextLayoutResult& Layout();
    Vector2 PreferredSize() { return Layout().size; }

    void PrepareDraw(const PopulateContext& context) override;
    void Populate(UIMesh& mesh, const PopulateContext& context) override;

protected:
    bool MeshStillValid() const override;

private:
    int BucketFor(const PopulateContext& context) const;
    void Invalidate();

    std::string _text;
    TextSettings _settings;
    bool _richText = true;
    std::shared_ptr<Font> _font;
    std::vector<SpritePtr> _sprites;

    bool _dirty = true;
    Vector2 _laidOutSize{-1.0f};
    unsigned _layoutVersion = 0;
    // What the last PrepareDraw made sure of, and the atlas the mesh's coordinates were read from.
    unsigned _preparedLayout = 0;
    int _preparedBucket = -1;
    const GlyphAtlas* _meshAtlas = nullptr;
    int _meshAtlasHeight = 0;
    std::vector<RichGlyph> _parsed;
    TextLayoutResult _layout;
};

}  // namespace Engine::UI

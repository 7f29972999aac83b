#pragma once

#include <vector>

#include "Engine/UI/LocalRect.h"
#include "Engine/UI/RichText.h"

namespace Engine::UI {

class Font;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextSettings {
    float fontSize = 36.0f;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool wordWrap = true;
    float lineSpacing = 1.0f;  // multiplier of the font's line height
};

// Inline sprites sit in an em-sized square a little below the baseline.
struct SpriteGlyphMetrics {
    static constexpr float ADVANCE = 1.1f;   // em
    static constexpr float BEARING = 0.05f;  // em before the square
    static constexpr float BOTTOM = -0.12f;  // em, relative to the baseline
    static constexpr float SIZE = 0.95f;     // em
};

struct LaidOutGlyph {
    RichGlyph glyph;
    Vector2 origin{0.0f};  // pen position on the baseline, local units
    float advance = 0.0f;
    bool visible = false;  // not a space or line break
};

struct TextLine {
    int first = 0;
    int count = 0;
    float width = 0.0f;
    float baseline = 0.0f;
};

struct TextLayoutResult {
    std::vector<LaidOutGlyph> glyphs;
    std::vector<TextLine> lines;
    // The space the laid-out text takes: widest line by the block's height.
    Vector2 size{0.0f};
};

// Breaks the glyphs into lines (explicit line breaks; with word wrap, at spaces, or inside a word
// longer than the width) and places them in the rectangle by the alignment.
TextLayoutResult LayoutText(const Font& font, const std::vector<RichGlyph>& glyphs, const LocalRect& rect,
                            const TextSettings& settings);
// The same into `result`, reusing its buffers.
void LayoutText(const Font& font, const std::vector<RichGlyph>& glyphs, const LocalRect& rect,
                const TextSettings& settings, TextLayoutResult& result);

// The square an inline sprite fills, given its glyph's origin.
LocalRect SpriteGlyphRect(Vector2 origin, float fontSize);

}  // namespace Engine::UI

/*
 * Breaks glyphs into lines and places them in a rectangle, in two passes. The first picks the
 * breaks and measures x from each line's start. The second needs the finished line count and
 * widths to align the block, and turns those offsets into final origins. The result holds one
 * entry per input glyph at the same index, including those dropped at a break.
 */
#include "Engine/UI/TextLayout.h"

#include <algorithm>

#include "Engine/UI/Font.h"

namespace Engine::UI {

namespace {

// Keeps rounding error from wrapping a line in a rectangle sized to exactly that line's width.
constexpr float WRAP_TOLERANCE = 0.001f;

bool IsSpace(const RichGlyph& g) { return g.sprite < 0 && (g.codepoint == ' ' || g.codepoint == '\t'); }
bool IsBreak(const RichGlyph& g) { return g.sprite < 0 && g.codepoint == '\n'; }

float AdvanceOf(const Font& font, const RichGlyph& g, float size) {
    if (g.sprite >= 0) return SpriteGlyphMetrics::ADVANCE * size;
    if (g.codepoint == '\n' || g.codepoint == '\r') return 0.0f;
    // A tab is a fixed four spaces wide, wherever it falls in the line.
    if (g.codepoint == '\t') return 4.0f * font.Advance(' ', size);
    return font.Advance(g.codepoint, size);
}

}  // namespace

LocalRect SpriteGlyphRect(Vector2 origin, float fontSize) {
    return {origin.x + SpriteGlyphMetrics::BEARING * fontSize, origin.y + SpriteGlyphMetrics::BOTTOM * fontSize,
            SpriteGlyphMetrics::SIZE * fontSize, SpriteGlyphMetrics::SIZE * fontSize};
}

TextLayoutResult LayoutText(const Font& font, const std::vector<RichGlyph>& glyphs, const LocalRect& rect,
                            const TextSettings& settings) {
    TextLayoutResult result;
    LayoutText(font, glyphs, rect, settings, result);
    return result;
}

void LayoutText(const Font& font, const std::vector<RichGlyph>& glyphs, const LocalRect& rect,
                const TextSettings& settings, TextLayoutResult& result) {
    const float size = settings.fontSize;
    const int n = static_cast<int>(glyphs.size());
    // Resets every entry, so nothing from an earlier layout survives in a reused buffer.
    result.glyphs.assign(glyphs.size(), LaidOutGlyph{});
    result.lines.clear();
    result.size = Vector2(0.0f);
    if (n == 0) return;
    const bool wrap = settings.wordWrap && rect.width > 0.0f;

    // Pass 1: lines, with glyph x positions relative to the line start.
    int lineStart = 0;
    while (lineStart < n) {
        float pen = 0.0f;
        int lastSpace = -1;
        int end = n;       // one past the line's last glyph
        int next = n;      // first glyph of the next line
        for (int i = lineStart; i < n; ++i) {
            const RichGlyph& g = glyphs[static_cast<size_t>(i)];
            LaidOutGlyph& out = result.glyphs[static_cast<size_t>(i)];
            out.glyph = g;
            if (IsBreak(g)) {
                out.origin.x = pen;
                end = i;
                next = i + 1;
                break;
            }
            // Kerning applies between two characters of the same line; a sprite on either side
            // rules it out.
            if (i > lineStart && g.sprite < 0 && glyphs[static_cast<size_t>(i - 1)].sprite < 0)
                pen += font.Kerning(glyphs[static_cast<size_t>(i - 1)].codepoint, g.codepoint, size);
            const float advance = AdvanceOf(font, g, size);
            // Spaces never trigger a wrap and may hang past the edge. The first glyph of a line is
            // always accepted, however wide, so each round moves forward and the loop ends.
            if (wrap && !IsSpace(g) && i > lineStart && pen + advance > rect.width + WRAP_TOLERANCE) {
                // In "ab cd" with the overflow at d, the line ends at index 2 and the next starts
                // at 3, so c is placed again from pen 0. A space that opens the line does not
                // count, as breaking there would leave an empty line.
                if (lastSpace > lineStart) {
                    end = lastSpace;
                    next = lastSpace + 1;
                } else {
                    end = i;
                    next = i;
                }
                break;
            }
            if (IsSpace(g)) lastSpace = i;
            out.origin.x = pen;
            out.advance = advance;
            out.visible = !IsSpace(g) && g.codepoint != '\r';
            pen += advance;
        }
        TextLine line;
        line.first = lineStart;
        line.count = end - lineStart;
        for (int i = lineStart; i < end; ++i) {
            const LaidOutGlyph& g = result.glyphs[static_cast<size_t>(i)];
            // Trailing spaces add no width, so they do not shift centred or right-aligned lines.
            // Inner spaces count through the origin of the glyph after them.
            if (!IsSpace(g.glyph)) line.width = std::max(line.width, g.origin.x + g.advance);
        }
        result.lines.push_back(line);
        // Glyphs dropped at the break (the space a wrap ate) stay invisible.
        for (int i = end; i < next; ++i) result.glyphs[static_cast<size_t>(i)].visible = false;
        lineStart = next;
        // A final line break opens one more, empty line: "a" plus a break gives two lines. The
        // loop would stop before adding it.
        if (next == n && end < n && IsBreak(glyphs[static_cast<size_t>(end)])) result.lines.push_back({n, 0, 0.0f, 0.0f});
    }

    // Pass 2: place the block and each line.
    const float ascent = font.Ascent(size), descent = font.Descent(size);
    const float lineHeight = (ascent - descent + font.LineGap(size)) * settings.lineSpacing;
    const int lineCount = static_cast<int>(result.lines.size());
    // The line gap counts only between lines. Ascent 30, descent -10, gap 4 and spacing 1 give a
    // line height of 44, and three lines take 40 + 2 * 44 = 128.
    const float blockHeight = ascent - descent + static_cast<float>(lineCount - 1) * lineHeight;
    float firstBaseline = 0.0f;
    switch (settings.vertical) {
        case VerticalAlignment::Top: firstBaseline = rect.y + rect.height - ascent; break;
        case VerticalAlignment::Middle: firstBaseline = rect.Center().y + blockHeight * 0.5f - ascent; break;
        // y grows upwards, so the first baseline sits above the last. With those numbers and
        // rect.y at 0 it is 10 + 88 = 98, which leaves the last at 10 and its descent on the edge.
        case VerticalAlignment::Bottom: firstBaseline = rect.y - descent + static_cast<float>(lineCount - 1) * lineHeight; break;
    }
    float widest = 0.0f;
    for (int l = 0; l < lineCount; ++l) {
        TextLine& line = result.lines[static_cast<size_t>(l)];
        line.baseline = firstBaseline - static_cast<float>(l) * lineHeight;
        float x = rect.x;
        // A line wider than the rectangle spills equally on both sides: width 120 in 0..100 starts
        // at -10.
        if (settings.horizontal == HorizontalAlignment::Center) x = rect.Center().x - line.width * 0.5f;
        if (settings.horizontal == HorizontalAlignment::Right) x = rect.x + rect.width - line.width;
        for (int i = line.first; i < line.first + line.count; ++i) {
            LaidOutGlyph& g = result.glyphs[static_cast<size_t>(i)];
            g.origin = {x + g.origin.x, line.baseline};
        }
        widest = std::max(widest, line.width);
    }
    result.size = {widest, blockHeight};
}

}  // namespace Engine::UI

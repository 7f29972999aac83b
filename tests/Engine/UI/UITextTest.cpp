/*
 * Follows text from its markup to the vertices drawn. The parser tests turn strings into glyph
 * lists with colours and sprites. The layout tests pass such lists with a font, a rectangle and
 * settings to the layout function, then compare lines, widths and baselines with values computed
 * from the font's own metrics, so no pixel sizes of a certain font are written down. The drawing
 * tests put a text element on the fixture's canvas, draw it through a recording painter and
 * rebuild glyph boxes from the triangles.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Rendering/RecordingPainter2D.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/RichText.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextLayout.h"
#include "UITestFixture.h"

namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::Vertex2D;
using namespace Engine::UI;
using UITest::UIFixture;

// Flattens parsed glyphs into a string that can be compared at once. A sprite becomes '#', so a
// real '#' in the text looks the same here, and tests that care check the sprite index as well.
std::u32string Codepoints(const std::vector<RichGlyph>& glyphs) {
    std::u32string out;
    for (const RichGlyph& g : glyphs) out += g.sprite >= 0 ? U'#' : g.codepoint;
    return out;
}

TEST(UIRichTextTest, TagsColourRunsAndPlaceSprites) {
    // The inner colour has two extra hex digits for alpha, 80 in hex being 128, while the outer
    // one has none and is opaque. Closing the inner tag must return to red, not to no colour.
    const auto glyphs = ParseRichText("a<color=#FF0000>b<color=#00FF0080>c</color>d</color>e<sprite=0>", true);
    EXPECT_EQ(Codepoints(glyphs), U"abcde#");
    ASSERT_EQ(glyphs.size(), 6u);
    EXPECT_FALSE(glyphs[0].hasColor);
    EXPECT_EQ(glyphs[1].color, Color::Red());
    EXPECT_EQ(glyphs[2].color, Color::FromBytes(0, 255, 0, 128));  // nested run
    EXPECT_EQ(glyphs[3].color, Color::Red());                      // back to the outer run
    EXPECT_FALSE(glyphs[4].hasColor);
    EXPECT_EQ(glyphs[5].sprite, 0);
}

TEST(UIRichTextTest, AnythingElseStaysLiteral) {
    struct Case {
        const char* text;
        std::u32string expected;
    };
    // A tag counts when its whole form is valid, otherwise its characters stay as text. A closing
    // colour tag with nothing open is dropped, and the lone lead byte in the last case turns into
    // the replacement character.
    const Case cases[] = {
        {"<b>bold</b>", U"<b>bold</b>"},
        {"<color=red>x", U"<color=red>x"},
        {"<sprite=x>", U"<sprite=x>"},
        {"a < b > c", U"a < b > c"},
        {"open <color=#FF0000", U"open <color=#FF0000"},
        {"</color>stray close", U"stray close"},
        {"caf\xC3\xA9 \xE2\x82\xAC", U"café €"},
        {"bad \xC3", U"bad \uFFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Codepoints(ParseRichText(c.text, true)), c.expected);
    }
    // With markup turned off, even a valid sprite tag is kept as text.
    EXPECT_EQ(Codepoints(ParseRichText("<sprite=0>", false)), U"<sprite=0>");
}

class UITextLayoutTest : public ::testing::Test {
protected:
    // Adds the advance of each character and the kerning between neighbours: for "abc" that is a,
    // the pair a-b, b, the pair b-c, c. It goes byte by byte, so it suits plain ASCII without tags
    // or line breaks.
    float Width(const std::string& s) const {
        float w = 0.0f;
        for (size_t i = 0; i < s.size(); ++i) {
            if (i > 0) w += font->Kerning(static_cast<char32_t>(s[i - 1]), static_cast<char32_t>(s[i]), SIZE);
            w += font->Advance(static_cast<char32_t>(s[i]), SIZE);
        }
        return w;
    }
    // Overwrites the font size in the settings with SIZE, so that results can be compared with
    // Width, which measures at the same size.
    TextLayoutResult Lay(const std::string& text, float width, TextSettings settings = {}) const {
        settings.fontSize = SIZE;
        return LayoutText(*font, ParseRichText(text, true), {0.0f, 0.0f, width, 300.0f}, settings);
    }
    // Uses the line's glyph range as byte positions in the text. That holds while each byte yields
    // one glyph, so the text must have no tags and no multi-byte characters.
    static std::string LineText(const TextLayoutResult& r, const std::string& text, size_t line) {
        const TextLine& l = r.lines[line];
        return text.substr(static_cast<size_t>(l.first), static_cast<size_t>(l.count));
    }

    static constexpr float SIZE = 40.0f;
    std::shared_ptr<Font> font = Font::Default();
};

TEST_F(UITextLayoutTest, DefaultFontLoads) {
    ASSERT_TRUE(font->IsValid());
    EXPECT_GT(font->Ascent(SIZE), 0.0f);
    EXPECT_LT(font->Descent(SIZE), 0.0f);
    EXPECT_GT(font->Advance('W', SIZE), font->Advance('i', SIZE));
}

TEST_F(UITextLayoutTest, WordWrapBreaksAtSpacesAndInsideOverlongWords) {
    const std::string text = "hello world again";
    // The width has 5 units to spare, so "hello world" fits and the next word does not. The space
    // at the break belongs to neither line's text.
    const auto wrapped = Lay(text, Width("hello world") + 5.0f);
    ASSERT_EQ(wrapped.lines.size(), 2u);
    EXPECT_EQ(LineText(wrapped, text, 0), "hello world");
    EXPECT_EQ(LineText(wrapped, text, 1), "again");
    // "hello world " fills glyphs 0 to 11, which makes glyph 12 the first of "again". The
    // rectangle starts at x = 0, so a left-aligned line does too.
    EXPECT_EQ(wrapped.glyphs[12].origin.x, 0.0f);  // 'a' starts the second line
    EXPECT_LT(wrapped.lines[1].baseline, wrapped.lines[0].baseline);

    // The false among the settings turns wrapping off, so the same text in the same width stays on
    // one line.
    const auto unwrapped = Lay(text, Width("hello world") + 5.0f, TextSettings{SIZE, HorizontalAlignment::Left, VerticalAlignment::Top, false, 1.0f});
    EXPECT_EQ(unwrapped.lines.size(), 1u);

    const std::string word = "abcdefghij";
    // With no space to break at, the word is cut where it stops fitting. The extra unit keeps
    // rounding from pushing out the fourth letter.
    const auto broken = Lay(word, Width("abcd") + 1.0f);
    ASSERT_EQ(broken.lines.size(), 3u);
    EXPECT_EQ(LineText(broken, word, 0), "abcd");
    for (const TextLine& line : broken.lines) EXPECT_LE(line.width, Width("abcd") + 1.0f);
}

TEST_F(UITextLayoutTest, LineBreaksStartNewLines) {
    const std::string text = "a\nb\n";
    const auto r = Lay(text, 500.0f);
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(LineText(r, text, 0), "a");
    EXPECT_EQ(LineText(r, text, 1), "b");
    // The final line break opens a third line with no glyphs in it.
    EXPECT_EQ(r.lines[2].count, 0);
    const float lineHeight = r.lines[0].baseline - r.lines[1].baseline;
    // Descent is negative, so subtracting it adds to the height. With ascent 30, descent -10 and
    // gap 4, a line step would be 44.
    EXPECT_NEAR(lineHeight, font->Ascent(SIZE) - font->Descent(SIZE) + font->LineGap(SIZE), 1e-3f);
    // The block is one line's ascent and descent plus two steps between baselines. With the same
    // numbers that is 40 + 88 = 128, so the empty last line counts in full.
    EXPECT_NEAR(r.size.y, font->Ascent(SIZE) - font->Descent(SIZE) + 2.0f * lineHeight, 1e-3f);
}

TEST_F(UITextLayoutTest, AlignmentPlacesTheBlockInTheRectangle) {
    const LocalRect rect{-250.0f, -100.0f, 500.0f, 200.0f};
    const auto glyphs = ParseRichText("Lv. 3 ", true);  // the trailing space does not count
    const float width = Width("Lv. 3");
    struct Case {
        HorizontalAlignment h;
        VerticalAlignment v;
        float left, baseline;
    };
    // In the cases below y points up and the rectangle runs from -100 to 100. With ascent 30 and
    // descent -10 the baselines would be 70 at the top, -10 in the middle and -90 at the bottom.
    const float ascent = font->Ascent(SIZE), descent = font->Descent(SIZE);
    const Case cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, -250.0f, 100.0f - ascent},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, -width * 0.5f, (ascent - descent) * 0.5f - ascent},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, 250.0f - width, -100.0f - descent},
    };
    for (const Case& c : cases) {
        TextSettings settings{SIZE, c.h, c.v, true, 1.0f};
        const auto r = LayoutText(*font, glyphs, rect, settings);
        ASSERT_EQ(r.lines.size(), 1u);
        EXPECT_NEAR(r.glyphs[0].origin.x, c.left, 1e-3f);
        EXPECT_NEAR(r.lines[0].baseline, c.baseline, 1e-3f);
        EXPECT_NEAR(r.lines[0].width, width, 1e-3f);
    }
}

TEST_F(UITextLayoutTest, MissingFontLogsAndStillLaysOut) {
    // The capture has to exist before the font is loaded in order to receive the message. The
    // console is off just for that call, and the capture still gets the line.
    Engine::LogCapture capture;
    Engine::Log::SetConsoleEnabled(false);
    const auto missing = Font::FromFile("/nonexistent/font.ttf");
    Engine::Log::SetConsoleEnabled(true);
    EXPECT_FALSE(missing->IsValid());
    ASSERT_FALSE(capture.Lines().empty());
    EXPECT_NE(capture.Lines().back().text.find("[UI] Cannot load font"), std::string::npos);
    // Loading returns a font object even on failure. Its layout has a width above zero, but its
    // glyphs are not visible.
    const auto r = LayoutText(*missing, ParseRichText("abc", true), {0, 0, 500, 100}, TextSettings{});
    EXPECT_GT(r.lines[0].width, 0.0f);
    EXPECT_FALSE(missing->Glyph('a', 32).visible);
}

// Text drawn through a recording painter on a canvas where one unit is one pixel.
class UITextDrawTest : public UIFixture {
protected:
    Text& Label(const std::string& content, Vector2 size = {800.0f, 100.0f}) {
        auto& text = Element("Label", Root(), size).AddComponent<Text>();
        text.SetFontSize(40.0f);
        text.SetText(content);
        return text;
    }
    // Draws the UI directly, without stepping the runtime. Clearing removes the recorded draws but
    // keeps the painter's textures and update count, which the atlas test compares across calls.
    void Draw() {
        painter.ClearDraws();
        ui->Draw(painter);
    }
    // The quads of one draw call, as (min x, max x, min y, max y, colour of the first vertex).
    struct Quad {
        float minX, maxX, minY, maxY;
        Color color;
    };
    // Takes six vertices, two triangles, for each glyph. Writing the condition as i + 5 < size
    // avoids an unsigned underflow on an empty list and skips an incomplete group at the end.
    static std::vector<Quad> Quads(const Engine::RecordingPainter2D::Draw& draw) {
        std::vector<Quad> out;
        for (size_t i = 0; i + 5 < draw.vertices.size(); i += 6) {
            // The limits start inverted, so the first vertex replaces all four.
            Quad q{1e9f, -1e9f, 1e9f, -1e9f, {}};
            for (size_t k = i; k < i + 6; ++k) {
                const Vertex2D& v = draw.vertices[k];
                q.minX = std::min(q.minX, v.x), q.maxX = std::max(q.maxX, v.x);
                q.minY = std::min(q.minY, v.y), q.maxY = std::max(q.maxY, v.y);
            }
            const Vertex2D& v = draw.vertices[i];
            q.color = {v.r, v.g, v.b, v.a};
            out.push_back(q);
        }
        return out;
    }

    Engine::RecordingPainter2D painter;
};

TEST_F(UITextDrawTest, ColourTagsColourTheirGlyphsOnly) {
    Text& text = Label("A<color=#FF0000>BC</color>D");
    // The half alpha of the text must apply to tagged glyphs as well: the opaque red of the tag is
    // expected at 0.5.
    text.SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    Draw();
    ASSERT_EQ(painter.Draws().size(), 1u);  // one atlas, one call
    const auto quads = Quads(painter.Draws()[0]);
    ASSERT_EQ(quads.size(), 4u);
    const Color white{1, 1, 1, 0.5f}, red{1, 0, 0, 0.5f};
    const Color expected[] = {white, red, red, white};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(quads[i].color, expected[i]);
    }
    for (size_t i = 1; i < 4; ++i) EXPECT_GT(quads[i].minX, quads[i - 1].minX);  // left to right
    for (const Vertex2D& v : painter.Draws()[0].vertices) {
        EXPECT_GE(v.u, 0.0f);
        EXPECT_LE(v.u, 1.0f);
    }
}

TEST_F(UITextDrawTest, SpriteTagDrawsTheCoinInItsPlaceInTheLine) {
    Label("12 <sprite=0> gold");
    Draw();
    ASSERT_EQ(painter.Draws().size(), 3u);  // digits, coin, word
    const auto& digits = painter.Draws()[0];
    const auto& coin = painter.Draws()[1];
    const auto& word = painter.Draws()[2];
    // The coin has its own texture, so it splits the line into three calls, and the word goes back
    // to the texture of the digits.
    EXPECT_EQ(digits.texture, word.texture);
    EXPECT_NE(coin.texture, digits.texture);
    EXPECT_NE(coin.texture, 0u);
    ASSERT_EQ(coin.vertices.size(), 6u);
    const Quad c = Quads(coin)[0];
    const auto d = Quads(digits);
    const auto w = Quads(word);
    // Spaces produce no quads, so "12 " gives two and " gold" gives four.
    ASSERT_EQ(d.size(), 2u);
    ASSERT_EQ(w.size(), 4u);
    EXPECT_GT(c.minX, d[1].maxX);  // after "12 "
    EXPECT_LT(c.maxX, w[0].minX);  // before "gold"
    // A sprite is square, with sides of 0.95 times the font size, here 38 pixels.
    EXPECT_NEAR(c.maxX - c.minX, 0.95f * 40.0f, 1e-3f);
    EXPECT_NEAR(c.maxY - c.minY, 0.95f * 40.0f, 1e-3f);
    // Centred on the digits' height, give or take a few pixels.
    EXPECT_NEAR((c.minY + c.maxY) * 0.5f, (d[0].minY + d[0].maxY) * 0.5f, 0.15f * 40.0f);
    EXPECT_EQ(c.color, Color::White());  // the coin keeps its own colours
}

TEST_F(UITextDrawTest, GlyphAtlasIsUploadedOnceAndUpdatedForNewCharacters) {
    Text& text = Label("Score");
    Draw();
    const int textures = painter.LiveTextureCount();
    EXPECT_EQ(textures, 1);
    // The first draw has filled the atlas. Drawing the same text again must leave this count
    // alone, and it may rise again once 'z' and '!' are needed.
    const int updates = painter.UpdateCount();
    Draw();
    EXPECT_EQ(painter.LiveTextureCount(), textures);
    EXPECT_EQ(painter.UpdateCount(), updates);
    text.SetText("Scorez!");  // new glyphs in the same atlas
    Draw();
    EXPECT_EQ(painter.LiveTextureCount(), textures);
    EXPECT_GT(painter.UpdateCount(), updates);
}

TEST_F(UITextDrawTest, TextFollowsItsRectangleAndAlignment) {
    Text& text = Label("Hi", {400.0f, 100.0f});
    text.SetAlignment(HorizontalAlignment::Right, VerticalAlignment::Middle);
    Draw();
    ASSERT_EQ(painter.Draws().size(), 1u);
    const auto q = Quads(painter.Draws()[0]);
    ASSERT_EQ(q.size(), 2u);
    // The rectangle is 400 wide around x = 540, so its right edge is at 740. The 4 pixels allow
    // for blank space beside the last glyph.
    EXPECT_NEAR(q[1].maxX, 540.0f + 200.0f, 4.0f);  // ink ends at the rectangle's right edge
    EXPECT_GT(q[0].minY, 960.0f - 50.0f);
    EXPECT_LT(q[0].maxY, 960.0f + 50.0f);
}

}  // namespace

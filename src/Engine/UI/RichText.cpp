/*
 * Turns UTF-8 text with optional tags into a flat list of glyphs, each carrying its own colour, so
 * nesting is resolved here. ParseRichText walks the text once: a recognised tag changes the colour
 * stack or adds a sprite entry, and everything else goes through DecodeUtf8 one character at a
 * time. A tag that fails to parse is not skipped; its '<' becomes an ordinary glyph and reading
 * goes on right behind it.
 */
#include "Engine/UI/RichText.h"

#include <charconv>

namespace Engine::UI {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Reads one UTF-8 sequence at `i`, advancing it.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    // Needs i < s.size(). Each path moves i forward by at least one byte, so the caller's loop
    // ends.
    const unsigned char b0 = byte(i);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    // The lead byte gives the number of following bytes and the top bits of the code point. For E2
    // 82 AC, cp goes from 0x2 to 0x82 to 0x20AC.
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++i;
        return REPLACEMENT;
    }
    if (i + extra >= s.size()) {
        ++i;
        return REPLACEMENT;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so a valid character right after a broken sequence
            // is still read.
            ++i;
            return REPLACEMENT;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += extra + 1;
    return cp;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

std::vector<RichGlyph> ParseRichText(std::string_view text, bool tags) {
    std::vector<RichGlyph> out;
    ParseRichText(text, tags, out);
    return out;
}

void ParseRichText(std::string_view text, bool tags, std::vector<RichGlyph>& out) {
    // The colour stack keeps its buffer: a label re-parsed every frame allocates nothing.
    thread_local std::vector<Color> colors;
    colors.clear();
    out.clear();
    // Every glyph uses up at least one byte, so this is enough for the whole text.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (tags && text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                bool handled = false;
                if (tag == "/color") {
                    // A closing tag without an open colour is swallowed and has no effect.
                    if (!colors.empty()) colors.pop_back();
                    handled = true;
                } else if (StartsWith(tag, "color=")) {
                    if (auto c = Color::FromHex(tag.substr(6))) {
                        colors.push_back(*c);
                        handled = true;
                    }
                } else if (StartsWith(tag, "sprite=")) {
                    const std::string_view digits = tag.substr(7);
                    int index = -1;
                    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
                    // The number must fill the whole argument: "3x" is refused because parsing
                    // stops before the x.
                    if (ec == std::errc() && end == digits.data() + digits.size() && index >= 0) {
                        RichGlyph g;
                        g.sprite = index;
                        if (!colors.empty()) {
                            g.hasColor = true;
                            g.color = colors.back();
                        }
                        out.push_back(g);
                        handled = true;
                    }
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        RichGlyph g;
        g.codepoint = DecodeUtf8(text, i);
        if (!colors.empty()) {
            g.hasColor = true;
            g.color = colors.back();
        }
        out.push_back(g);
    }
}

}  // namespace Engine::UI

#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"

namespace Engine::UI {

// One character or inline sprite of a text after its tags are read.
struct RichGlyph {
    char32_t codepoint = 0;
    int sprite = -1;  // index into the text's sprite set, or -1 for a character
    bool hasColor = false;
    Color color;  // the colour tag around it, when hasColor
};

// Decodes UTF-8 and, when `tags` is set, the tags `<color=#RRGGBB>` / `<color=#RRGGBBAA>` ...
// `</color>` (nestable) and `<sprite=N>`. Anything that is not one of these tags stays literal text;
// invalid UTF-8 bytes become U+FFFD.
std::vector<RichGlyph> ParseRichText(std::string_view text, bool tags);
// The same into `out`, reusing its buffer.
void ParseRichText(std::string_view text, bool tags, std::vector<RichGlyph>& out);

}  // namespace Engine::UI

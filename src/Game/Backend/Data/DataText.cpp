#include "Game/Backend/Data/DataText.h"

#include <algorithm>

namespace Game::DataText {

namespace {

constexpr char HEX[] = "0123456789abcdef";

void AppendHexByte(std::string& out, unsigned char byte) {
    out += "\\x";
    out += HEX[byte >> 4];
    out += HEX[byte & 0xf];
}

// Length of the well-formed UTF-8 sequence starting at `i`, or 0 when the byte there starts none
// (a row cell cut out of a longer character, say).
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    if (lead < 0x80) return 1;
    if (lead >= 0xc2 && lead <= 0xdf)
        length = 2;
    else if (lead >= 0xe0 && lead <= 0xef)
        length = 3;
    else if (lead >= 0xf0 && lead <= 0xf4)
        length = 4;
    else
        return 0;
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) return 0;
    return length;
}

// Appends one character (or one stray byte) of `text` at `i`, escaped; returns the bytes it took.
std::size_t AppendEscaped(std::string& out, std::string_view text, std::size_t i, bool quoting) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = SequenceLength(text, i);
    if (length == 0) {
        AppendHexByte(out, byte);
        return 1;
    }
    if (length == 1) {
        switch (byte) {
            case '\n':
                out += "\\n";
                return 1;
            case '\r':
                out += "\\r";
                return 1;
            case '\t':
                out += "\\t";
                return 1;
            case '"':
                out += quoting ? "\\\"" : "\"";
                return 1;
            case '\\':
                out += quoting ? "\\\\" : "\\";
                return 1;
            default:
                break;
        }
        if (byte < 0x20 || byte == 0x7f)
            AppendHexByte(out, byte);
        else
            out += static_cast<char>(byte);
        return 1;
    }
    const auto second = static_cast<unsigned char>(text[i + 1]);
    // C1 controls (U+0080-U+009F) and the line and paragraph separators (U+2028, U+2029) break
    // lines on some terminals.
    const bool c1 = byte == 0xc2 && second < 0xa0;
    const bool separator =
        length == 3 && byte == 0xe2 && second == 0x80 &&
        (static_cast<unsigned char>(text[i + 2]) == 0xa8 || static_cast<unsigned char>(text[i + 2]) == 0xa9);
    if (c1) {
        out += "\\u00";
        out += HEX[second >> 4];
        out += HEX[second & 0xf];
    } else if (separator) {
        out += static_cast<unsigned char>(text[i + 2]) == 0xa8 ? "\\u2028" : "\\u2029";
    } else {
        out.append(text.substr(i, length));
    }
    return length;
}

// Printable and not a quote or backslash; the line's own escaping takes care of the rest.
bool IsPlainKeyChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte != 0x7f && c != '"' && c != '\\';
}

}  // namespace

std::string Quote(std::string_view value) {
    std::string out = "\"";
    std::size_t i = 0;
    while (i < value.size() && i < SHOWN_BYTES) i += AppendEscaped(out, value, i, true);
    if (i < value.size()) out += "...";
    out += '"';
    return out;
}

std::string PathKey(std::string_view key) {
    const bool plain =
        !key.empty() && key.size() <= SHOWN_BYTES && std::all_of(key.begin(), key.end(), IsPlainKeyChar);
    return plain ? std::string(key) : Quote(key);
}

std::string OneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) i += AppendEscaped(out, text, i, false);
    return out;
}

}  // namespace Game::DataText

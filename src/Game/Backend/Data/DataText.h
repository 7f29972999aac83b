#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Game {

// Designer text shown inside an error line. Every error must stay one line on the terminal, and a
// mistyped megabyte must not become a megabyte of output.
namespace DataText {

// Bytes of a value shown before the rest is cut off with "...".
inline constexpr std::size_t SHOWN_BYTES = 48;

// The value in double quotes: quotes, backslashes and control characters escaped, long values cut.
std::string Quote(std::string_view value);
// The key as it is when it is short and holds no control character, quote or backslash, otherwise
// quoted; for keys that become part of a path.
std::string PathKey(std::string_view key);
// Control characters (and the Unicode line breaks) escaped; nothing else changes.
std::string OneLine(std::string_view text);

}  // namespace DataText

}  // namespace Game

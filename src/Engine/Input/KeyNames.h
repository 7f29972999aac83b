#pragma once

#include <optional>
#include <string_view>

#include "Engine/Input/Key.h"

namespace Engine {

// The key a name stands for, as a command line or a script writes it: "Escape", "Return" (or
// "Enter"), "Space", "Tab", "Backspace", "Left", "Right", "Up", "Down", "A".."Z", "0".."9",
// "F1".."F12". Exact spelling; empty for anything else.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace Engine

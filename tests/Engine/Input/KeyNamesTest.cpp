/*
 * Checks KeyFromName against one table of accepted and refused names, comparing optionals so that
 * a refusal is tested like a match.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "Engine/Input/KeyNames.h"

namespace Engine {
namespace {

struct NameCase {
    std::string_view name;
    std::optional<Key> key;
};

// Two names may share a key, as Return and Enter do. Function keys run from F1 to F12 without
// leading zeros, while a lone F is the letter.
const NameCase NAME_CASES[] = {
    {"Escape", Key::Escape}, {"Return", Key::Return}, {"Enter", Key::Return}, {"Space", Key::Space},
    {"Tab", Key::Tab},       {"Left", Key::Left},     {"Down", Key::Down},    {"A", Key::A},
    {"Z", Key::Z},           {"0", Key::Digit0},      {"9", Key::Digit9},     {"F1", Key::F1},
    {"F9", Key::F9},         {"F10", Key::F10},       {"F12", Key::F12},
    // Exact names only: a typo in a script must be refused, not read as some other key.
    {"", std::nullopt},      {"escape", std::nullopt}, {"Esc", std::nullopt}, {"a", std::nullopt},
    {"AB", std::nullopt},    {"10", std::nullopt},     {"F0", std::nullopt},  {"F13", std::nullopt},
    {"F01", std::nullopt},   {"F", Key::F},           {"F1x", std::nullopt}, {"Unknown", std::nullopt},
};

TEST(KeyNames, ReadsEachNameAsItsKeyAndRefusesTheRest) {
    // Prints the name in quotes on failure, so the empty one can be recognised.
    for (const NameCase& c : NAME_CASES) EXPECT_EQ(KeyFromName(c.name), c.key) << "'" << c.name << "'";
}

}  // namespace
}  // namespace Engine

/*
 * Checks the helpers that make arbitrary text fit for a one-line error message. Quote wraps and
 * escapes a value and cuts it at 48 characters, PathKey quotes a key only if it would read badly
 * bare, and OneLine escapes line breakers in a message that is already composed.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/Backend/Data/DataText.h"

namespace {

using Game::DataText::OneLine;
using Game::DataText::PathKey;
using Game::DataText::Quote;

TEST(DataTextTest, QuotedValuesStayOneShortLine) {
    // Some literals are split because a hex escape would swallow a following b as another digit.
    // In the last row 47 x's and a two-byte letter make 48 characters, so 49 bytes are kept and
    // the letter is not cut in half.
    const struct {
        const char* name;
        std::string value;
        std::string expected;
    } cases[] = {
        {"plain", "fire_ball", "\"fire_ball\""},
        {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
        {"newline, return, tab", "a\nb\rc\td", "\"a\\nb\\rc\\td\""},
        {"other control bytes",
         std::string("a\x01"
                     "b\x7f",
                     4),
         "\"a\\x01b\\x7f\""},
        {"zero byte", std::string("a\0b", 3), "\"a\\x00b\""},
        {"accented letters kept", "caf\xc3\xa9", "\"caf\xc3\xa9\""},
        {"next line (C1) escaped",
         "a\xc2\x85"
         "b",
         "\"a\\u0085b\""},
        {"line separator escaped",
         "a\xe2\x80\xa8"
         "b",
         "\"a\\u2028b\""},
        {"stray byte", "a\xff", "\"a\\xff\""},
        {"long value cut", std::string(100, 'x'), "\"" + std::string(48, 'x') + "...\""},
        {"cut keeps whole characters", std::string(47, 'x') + "\xc3\xa9" + "yyy",
         "\"" + std::string(47, 'x') + "\xc3\xa9...\""},
    };
    for (const auto& c : cases) EXPECT_EQ(Quote(c.value), c.expected) << c.name;
}

TEST(DataTextTest, PathKeysAreQuotedOnlyWhenTheyWouldNotReadPlainly) {
    EXPECT_EQ(PathKey("k"), "k");
    EXPECT_EQ(PathKey("."), ".");
    EXPECT_EQ(PathKey("two words"), "two words");
    EXPECT_EQ(PathKey(""), "\"\"");
    EXPECT_EQ(PathKey("a\nb"), "\"a\\nb\"");
    EXPECT_EQ(PathKey("say \"hi\""), "\"say \\\"hi\\\"\"");
    EXPECT_EQ(PathKey(std::string(60, 'k')), "\"" + std::string(48, 'k') + "...\"");
}

TEST(DataTextTest, OneLineEscapesOnlyLineBreakers) {
    // Quotes and backslashes stay as they are, since escaping them here would double the escapes
    // already inside a composed message.
    EXPECT_EQ(OneLine("file: \"a\\b\": bad"), "file: \"a\\b\": bad");
    EXPECT_EQ(OneLine("a\nb\x1b[2J"), "a\\nb\\x1b[2J");
}

}  // namespace

/*
 * Checks the text helpers. These cover Windows-1252 conversion both ways, width functions counted
 * in characters, average formatting and leading-number parsing.
 */
#include "records/Text.h"

#include <gtest/gtest.h>

namespace lettrix {
namespace {

TEST(Text, Windows1252RoundTripAndUnknownCharacters) {
    struct Case {
        std::string utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"Zoé", "Zo\xE9"},
        {"œuvre €", "\x9C"
                    "uvre \x80"},
        {"Ærø", "\xC6r\xF8"},
        {"", ""},
    };
    // Each case is checked in both directions, so the conversion must round-trip exactly,
    // including the empty string.
    for (const Case& c : cases) {
        EXPECT_EQ(text::toCp1252(c.utf8), c.bytes) << c.utf8;
        EXPECT_EQ(text::fromCp1252(c.bytes), c.utf8) << c.utf8;
    }
    // What the code page cannot hold becomes "?".
    EXPECT_EQ(text::toCp1252("Ωμέγα 名"), "????? ?");
}

TEST(Text, WidthsCountCharactersNotBytes) {
    // Six characters, although the two accented letters take two bytes each.
    EXPECT_EQ(text::charCount("Éloïse"), 6u);
    EXPECT_EQ(text::padRight("Éloïse", 8), "Éloïse  ");
    // padRight never cuts a longer text. leftChars does the cutting, by characters.
    EXPECT_EQ(text::padRight("Bartholoméus", 11), "Bartholoméus");
    EXPECT_EQ(text::leftChars("Bartholoméus", 10), "Bartholomé");
    EXPECT_EQ(text::toCodePoints("aé€"), std::u32string(U"aé€"));
    EXPECT_EQ(text::fromCodePoints(U"aé€"), "aé€");
    // An invalid UTF-8 byte becomes U+FFFD instead of being dropped.
    EXPECT_EQ(text::toCodePoints("a\xFF"), std::u32string(U"a\uFFFD"));
}

TEST(Text, AveragesHaveTwoDecimalsAndTheFrenchComma) {
    struct Case {
        long long numerator, denominator;
        const char* shown;
    };
    // Rounding is half away from zero, shown at two decimals with a comma. For example, 1/8 =
    // 0.125 gives "0,13" and -1/8 gives "-0,13".
    const Case cases[] = {{25, 2, "12,50"}, {8, 1, "8,00"}, {1, 3, "0,33"},
                          {2, 3, "0,67"},   {1, 8, "0,13"}, {-4, 1, "-4,00"},
                          {-1, 8, "-0,13"}, {0, 5, "0,00"}, {190, 20, "9,50"}};
    for (const Case& c : cases) {
        EXPECT_EQ(text::formatAverage(c.numerator, c.denominator), c.shown)
            << c.numerator << "/" << c.denominator;
    }
}

// Leading spaces are skipped and reading stops at the first non-digit. Text that starts with no
// digit gives 0.
TEST(Text, LeadingNumbers) {
    EXPECT_EQ(text::leadingNumber("03:00"), 3);
    EXPECT_EQ(text::leadingNumber("  12x"), 12);
    EXPECT_EQ(text::leadingNumber("x1"), 0);
    EXPECT_EQ(text::leadingNumber(""), 0);
}

} // namespace
} // namespace lettrix

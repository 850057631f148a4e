/*
 * Pins the text helpers by example: conversion between UTF-8 and Windows-1252, widths counted in
 * characters, malformed UTF-8 turned into replacement characters, control characters blanked,
 * averages shown with a decimal comma, and small number formats. Each test feeds fixed inputs to
 * one or two helpers and compares exact strings.
 */
#include "engine/records/Text.h"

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
    // Each case runs both ways, so the two conversions must be exact inverses for every character
    // the code page holds, the empty string included.
    for (const Case& c : cases) {
        EXPECT_EQ(text::toCp1252(c.utf8), c.bytes) << c.utf8;
        EXPECT_EQ(text::fromCp1252(c.bytes), c.utf8) << c.utf8;
    }
    // What the code page cannot hold becomes "?".
    EXPECT_EQ(text::toCp1252("Ωμέγα 名"), "????? ?");
}

TEST(Text, WidthsCountCharactersNotBytes) {
    // "Éloïse" is eight bytes in UTF-8 but six characters, so padding to 8 adds two blanks, and
    // cutting at 10 keeps the accented letter whole.
    EXPECT_EQ(text::charCount("Éloïse"), 6u);
    EXPECT_EQ(text::padRight("Éloïse", 8), "Éloïse  ");
    EXPECT_EQ(text::padRight("Bartholoméus", 11), "Bartholoméus");
    EXPECT_EQ(text::leftChars("Bartholoméus", 10), "Bartholomé");
    EXPECT_EQ(text::toCodePoints("aé€"), std::u32string(U"aé€"));
    EXPECT_EQ(text::fromCodePoints(U"aé€"), "aé€");
    // A lone 0xFF byte starts no UTF-8 sequence, so it decodes to one U+FFFD.
    EXPECT_EQ(text::toCodePoints("a\xFF"), std::u32string(U"a\uFFFD"));
}

TEST(Text, OnlyTheShortestFormOfACharacterIsDecoded) {
    struct Case {
        const char* bytes;
        std::u32string points;
    };
    const Case cases[] = {
        {"\xC0\xA2", U"\uFFFD\uFFFD"},                     // an overlong '"'
        {"\xC1\x8A", U"\uFFFD\uFFFD"},                     // an overlong line feed
        {"\xE0\x80\x8A", U"\uFFFD\uFFFD\uFFFD"},           // the same on three bytes
        {"\xF0\x80\x80\xA2", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // and on four
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},           // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u00E9\u20AC\U0001F600"},
        {"\xC3", U"\uFFFD"},
    };
    // Every rejected byte yields its own U+FFFD, so an invalid sequence of n bytes gives n
    // replacement characters, while a sequence cut short at the end gives one.
    for (const Case& c : cases) {
        EXPECT_EQ(text::toCodePoints(c.bytes), c.points) << c.bytes;
    }
    // The same rejected bytes reach the code-page conversion as one '?' each.
    EXPECT_EQ(text::toCp1252("\xC0\xA2"), "??");
}

TEST(Text, ControlCharactersBecomeBlanks) {
    // Carriage return, line feed, tab and DEL each become one blank; in the second call, the
    // two-byte and three-byte characters each become a single blank, not one per byte.
    EXPECT_EQ(text::withoutControls("Or\r\nla\t\x7F!"), "Or  la  !");
    EXPECT_EQ(text::withoutControls("\xC2\x85x\xE2\x80\xA8y"), " x y");
    EXPECT_EQ(text::withoutControls("Éloïse"), "Éloïse");
}

TEST(Text, AveragesHaveTwoDecimalsAndTheFrenchComma) {
    struct Case {
        long long numerator, denominator;
        const char* shown;
    };
    const Case cases[] = {{25, 2, "12,50"}, {8, 1, "8,00"}, {1, 3, "0,33"},
                          {2, 3, "0,67"},   {1, 8, "0,13"}, {-4, 1, "-4,00"},
                          {-1, 8, "-0,13"}, {0, 5, "0,00"}, {190, 20, "9,50"}};
    // The cases fix rounding to the nearest hundredth with halves away from zero: 1/8 = 0.125
    // shows as 0,13 and -1/8 as -0,13, while 2/3 shows as 0,67.
    for (const Case& c : cases) {
        EXPECT_EQ(text::formatAverage(c.numerator, c.denominator), c.shown)
            << c.numerator << "/" << c.denominator;
    }
}

TEST(Text, LeadingNumbers) {
    // Leading blanks are skipped and reading stops at the first non-digit; text that does not
    // start with a digit gives 0.
    EXPECT_EQ(text::leadingNumber("03:00"), 3);
    EXPECT_EQ(text::leadingNumber("  12x"), 12);
    EXPECT_EQ(text::leadingNumber("x1"), 0);
    EXPECT_EQ(text::leadingNumber(""), 0);
}

// The clock and the time limit keep every digit; the dates of the score lists keep
// the last two of the year.
TEST(Text, TwoDigitNumbers) {
    struct Case {
        int n;
        const char* atLeastTwo;
        const char* lastTwo;
    };
    const Case cases[] = {{0, "00", "00"},    {7, "07", "07"},      {42, "42", "42"},
                          {125, "125", "25"}, {2026, "2026", "26"}, {2000, "2000", "00"}};
    // twoDigits only pads values below 10 (7 gives "07", 2026 stays "2026"), while lastTwoDigits
    // keeps n modulo 100 padded to two places (2000 gives "00").
    for (const Case& c : cases) {
        EXPECT_EQ(text::twoDigits(c.n), c.atLeastTwo) << c.n;
        EXPECT_EQ(text::lastTwoDigits(c.n), c.lastTwo) << c.n;
    }
}

} // namespace
} // namespace lettrix

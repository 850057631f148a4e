/*
 * Checks that HistoryLine builds fixed-width history lines. The draw field is the number, at least
 * two digits, between single spaces. A move line is that field, a space, the name padded to 10
 * characters, two spaces, the word padded to 16, the points padded to 6, the average field and a
 * space before the time. Fields longer than their width stay whole and push the later columns
 * right, and padding counts characters, not UTF-8 bytes.
 */
#include "engine/game/HistoryLine.h"

#include <gtest/gtest.h>
#include <string>

namespace lettrix {
namespace {

// The sample line of the print preview, with the French decimal comma.
TEST(HistoryLineTest, MoveLineOfTheSample) {
    // " 01 " and a space, "Orla" padded to 10 plus two spaces, "LI" padded to 16, "4" padded to 6,
    // "4,00" padded to 6, then " 00:05".
    EXPECT_EQ(HistoryLine::move(1, "Orla", "LI", 4, "4,00", "00:05"),
              " 01  Orla        LI              4     4,00   00:05");
}

struct DrawCase {
    int draw;
    const char* field;
};

class DrawFieldTest : public ::testing::TestWithParam<DrawCase> {};

// One-digit draws get a leading zero; 100 keeps all three digits, so the field grows to five
// characters.
TEST_P(DrawFieldTest, TwoDigitsAtLeastBetweenBlanks) {
    EXPECT_EQ(HistoryLine::drawField(GetParam().draw), GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(Draws, DrawFieldTest,
                         ::testing::Values(DrawCase{0, " 00 "}, DrawCase{5, " 05 "}, DrawCase{9, " 09 "},
                                           DrawCase{10, " 10 "}, DrawCase{12, " 12 "}, DrawCase{99, " 99 "},
                                           DrawCase{100, " 100 "}));

// Each column of a move line, with the line's total width checked against the
// widths the columns must keep.
struct MoveCase {
    // Labels each case in a failure message.
    const char* what;
    int draw;
    std::string name;
    std::string word;
    int points;
    std::string average;
    std::string expected;
};

class MoveLineTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveLineTest, FixedColumns) {
    const MoveCase& c = GetParam();
    // The time is the same "01:02" in every case, so only the columns under test change.
    EXPECT_EQ(HistoryLine::move(c.draw, c.name, c.word, c.points, c.average, "01:02"), c.expected) << c.what;
}

// A 16-letter word fills its column with no space left before the points. An average outside four
// to six characters leaves only the separating space before the time.
INSTANTIATE_TEST_SUITE_P(
    Columns, MoveLineTest,
    ::testing::Values(MoveCase{"name of 4", 5, "Orla", "MOT", 8, "8,00",
                               " 05  Orla        MOT             8     8,00   01:02"},
                      MoveCase{"name of 10 fills the column", 5, "Marceline1", "MOT", 8, "8,00",
                               " 05  Marceline1  MOT             8     8,00   01:02"},
                      MoveCase{"name of 11 stays whole", 5, "Marcelinexy", "MOT", 8, "8,00",
                               " 05  Marcelinexy  MOT             8     8,00   01:02"},
                      MoveCase{"name of 12 stays whole", 5, "Marcelinexyz", "MOT", 8, "8,00",
                               " 05  Marcelinexyz  MOT             8     8,00   01:02"},
                      MoveCase{"accented name pads by characters", 5, "Éloïse", "MOT", 8, "8,00",
                               " 05  Éloïse      MOT             8     8,00   01:02"},
                      MoveCase{"word of 16 fills the column", 5, "Orla", "ABCDEFGHIJKLMNOP", 8, "8,00",
                               " 05  Orla        ABCDEFGHIJKLMNOP8     8,00   01:02"},
                      MoveCase{"word over 18 letters stays whole", 5, "Orla", "ABCDEFGHIJKLMNOPQRS", 8,
                               "8,00", " 05  Orla        ABCDEFGHIJKLMNOPQRS8     8,00   01:02"},
                      MoveCase{"points of 2 digits", 5, "Orla", "MOT", 12, "12,00",
                               " 05  Orla        MOT             12    12,00  01:02"},
                      MoveCase{"points of 3 digits", 5, "Orla", "MOT", 123, "123,00",
                               " 05  Orla        MOT             123   123,00 01:02"},
                      MoveCase{"average of 7 characters is left out", 5, "Orla", "MOT", 8, "1234,50",
                               " 05  Orla        MOT             8      01:02"},
                      MoveCase{"average of 3 characters is left out", 5, "Orla", "MOT", 8, "abc",
                               " 05  Orla        MOT             8      01:02"},
                      MoveCase{"average of 5 characters", 5, "Orla", "MOT", 8, "10,50",
                               " 05  Orla        MOT             8     10,50  01:02"},
                      MoveCase{"draw 100 widens the line", 100, "Orla", "MOT", 8, "8,00",
                               " 100  Orla        MOT             8     8,00   01:02"}));

// An average of four to six characters is padded to six; seven characters or an empty one gives an
// empty field.
TEST(HistoryLineTest, AverageFieldByLength) {
    EXPECT_EQ(HistoryLine::averageField("0,00"), "0,00  ");
    EXPECT_EQ(HistoryLine::averageField("12,50"), "12,50 ");
    EXPECT_EQ(HistoryLine::averageField("100,00"), "100,00");
    EXPECT_EQ(HistoryLine::averageField("1000,00"), "");
    EXPECT_EQ(HistoryLine::averageField(""), "");
}

TEST(HistoryLineTest, OtherLineKinds) {
    // Each of these lines begins with the draw field and a space. Only the training exchange
    // carries no player name.
    EXPECT_EQ(HistoryLine::pass(3, "Orla"), " 03  Orla : passe son tour.");
    EXPECT_EQ(HistoryLine::trainingExchange(0), " 00  Changement de lettre.");
    EXPECT_EQ(HistoryLine::classicExchange(12, "Piet"), " 12  Piet : changement de lettre.");
    EXPECT_EQ(HistoryLine::timeOut(7, "Piet"), " 07  Piet a dépassé son temps de réflexion.");
}

} // namespace
} // namespace lettrix

// The values of the letters kept on the rack: the file learned by self-play is
// read, a file that does not read leaves the values in use, and the values
// change which move the Champion plays.

#include "engine/players/LeaveValues.h"

#include "TemporaryFolder.h"
#include "engine/players/ComputerPlayer.h"
#include "engine/players/LexiconIndex.h"
#include "engine/words/WordList.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace lettrix {
namespace {

const std::filesystem::path kShippedLeaves =
    std::filesystem::path(LETTRIX_SOURCE_DATA_DIR) / LeaveValues::kFileName;

TEST(LeaveFileTest, TheShippedFileReadsAndIsItsOwnValues) {
    std::string error;
    const std::optional<LeaveValues> shipped = LeaveValues::load(kShippedLeaves, &error);
    ASSERT_TRUE(shipped.has_value()) << error;
    EXPECT_NE(shipped->weights(), LeaveValues::builtIn().weights());
    // A blank is worth keeping, a Q alone is not, whatever was learned.
    EXPECT_GT(shipped->value("?"), 5.0);
    EXPECT_LT(shipped->value("Q"), shipped->value("E"));
    // Written again, it reads back the same.
    const std::optional<LeaveValues> again = LeaveValues::parse(shipped->text({"again"}));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->text(), shipped->text());
}

TEST(LeaveFileTest, TheProgramUsesTheFirstFolderHoldingAFileThatReads) {
    const std::filesystem::path root = tests::makeTemporaryFolder("lettrix-leaves");
    const std::filesystem::path empty = root / "empty";
    const std::filesystem::path broken = root / "broken";
    const std::filesystem::path good = root / "good";
    for (const std::filesystem::path& folder : {empty, broken, good}) {
        std::filesystem::create_directory(folder);
    }
    tests::put(broken / LeaveValues::kFileName, "letter A 1.0\nnonsense\n");
    tests::put(good / LeaveValues::kFileName, "# a comment\nletter A 3.5\npair E S 1.25\r\n");
    const std::shared_ptr<const LeaveValues> before = leaveValuesInUse();
    EXPECT_EQ(useLeaveFileFrom({empty, broken}), std::filesystem::path());
    EXPECT_EQ(leaveValuesInUse()->text(), before->text()) << "nothing read: the values in use stay";
    EXPECT_EQ(useLeaveFileFrom({empty, broken, good}), good / LeaveValues::kFileName);
    EXPECT_DOUBLE_EQ(leaveValuesInUse()->value("A"), 3.5);
    EXPECT_DOUBLE_EQ(leaveValuesInUse()->value("ES"), 1.25);
    useLeaveValues(*before);
    std::filesystem::remove_all(root);
}

struct BadLine {
    const char* text;
};

class LeaveFileRefusalTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(LeaveFileRefusalTest, RefusesALineItDoesNotUnderstand) {
    std::string error;
    EXPECT_FALSE(LeaveValues::parse(GetParam().text, &error).has_value()) << GetParam().text;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Lines, LeaveFileRefusalTest,
                         ::testing::Values(BadLine{"letter A 1\nletter AB 2\n"},
                                           BadLine{"letter A 1\nletter a 2\n"},
                                           BadLine{"letter A 1\ncopy 1 2\n"}, BadLine{"# x\nbalance 0 0 1\n"},
                                           BadLine{"# x\nbalance 4 3 1\n"}, BadLine{"# x\npair S E 1\n"},
                                           BadLine{"# x\npair E Z 1\n"}, BadLine{"# x\nletter A\n"},
                                           BadLine{"# x\nletter A 1 2\n"}, BadLine{"# x\nletter A nan\n"},
                                           BadLine{"# x\nvalue A 1\n"}));

// The features of a leave, as the file's lines name them.
TEST(LeaveValueTest, SumsTheLinesThatApply) {
    const std::optional<LeaveValues> v =
        LeaveValues::parse("letter E 2\nletter S 5\ncopy E -3\nletter Q -7\n"
                           "q-without-u -4\nbalance 2 1 1.5\nbalance 1 1 0.5\n"
                           "pair E S 10\nletter ? 20\ncopy ? 20\n");
    ASSERT_TRUE(v.has_value());
    EXPECT_DOUBLE_EQ(v->value(""), 0.0);
    EXPECT_DOUBLE_EQ(v->value("EES"), 2 + 5 - 3 + 1.5 + 10);
    EXPECT_DOUBLE_EQ(v->value("SE"), 5 + 2 + 0.5 + 10);
    EXPECT_DOUBLE_EQ(v->value("QE"), -7 - 4 + 2 + 0.5);
    EXPECT_DOUBLE_EQ(v->value("??"), 40.0) << "blanks are neither vowels nor consonants";
}

// ---- The values change the Champion's move --------------------------------

struct RankingCase {
    const char* name;
    std::vector<std::string> words;
    const char* rack;
    const char* leaves; // a leave file's text; empty: the shipped file
    const char* word;   // the word played
};

class LeaveRankingTest : public ::testing::TestWithParam<RankingCase> {};

TEST_P(LeaveRankingTest, ThePlacementWithTheBestEquityIsPlayed) {
    const RankingCase& c = GetParam();
    const LexiconIndex index(WordList::fromWords(c.words));
    const std::optional<LeaveValues> values =
        *c.leaves == 0 ? LeaveValues::load(kShippedLeaves) : LeaveValues::parse(c.leaves);
    ASSERT_TRUE(values.has_value());
    ComputerView view;
    view.rack = c.rack;
    view.bagTiles = 60;
    view.exchangeAllowed = false;
    const ComputerMove move =
        ComputerPlayer(index, Strength::Champion, std::make_shared<const LeaveValues>(*values))
            .choose(view, 1);
    ASSERT_EQ(move.kind, ComputerMove::Kind::Place);
    EXPECT_EQ(move.word, c.word);
}

INSTANTIATE_TEST_SUITE_P(
    Racks, LeaveRankingTest,
    ::testing::Values(
        // The same score either way: the letter worth more is kept.
        RankingCase{"KeepsTheS", {"LES", "LET"}, "LESTKWQ", "letter S 8\nletter T 1\n", "LET"},
        RankingCase{"KeepsTheT", {"LES", "LET"}, "LESTKWQ", "letter S 1\nletter T 8\n", "LES"},
        // A few points given up to keep a blank.
        RankingCase{"KeepsTheBlank", {"ZETA", "ZETAS"}, "ZETA?WK", "letter ? 25\n", "ZETA"},
        RankingCase{
            "SpendsTheBlankWhenItIsWorthNothing", {"ZETA", "ZETAS"}, "ZETA?WK", "letter ? 0\n", "ZETAS"},
        // A pair kept together.
        RankingCase{"KeepsThePair", {"RUE", "RUS"}, "RUESEWK", "pair E S 9\n", "RUE"},
        RankingCase{"NoPairToKeep", {"RUE", "RUS"}, "RUESEWK", "pair E S -9\n", "RUS"},
        // The shipped values: a second blank and the S are kept rather than spent for a point or two.
        RankingCase{"ShippedKeepsBlankAndS", {"DOTS", "DOT"}, "DOTS??W", "", "DOT"}),
    [](const ::testing::TestParamInfo<RankingCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace lettrix

/*
 * Tests the best-scores records. scoreLine lays a ScoreEntry, a LocalTime and a duration out in
 * fixed columns. rankScoreLines orders stored lines by the number at their start, and
 * displayedScores turns that ranking into numbered rows. The ScoreFile tests run appendScoreLine,
 * readScoreLines, rewriteScoreFile and clearScoreFile on a real file in a temporary folder,
 * checking line ends, the read limit, the thirty lines kept on rewrite and the error numbers
 * thrown.
 */
#include "engine/records/BestScores.h"

#include "TemporaryFolder.h"
#include "engine/records/RuntimeError.h"
#include "engine/records/Text.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace lettrix {
namespace {

namespace fs = std::filesystem;

// A fixed moment lets every expected line spell out its date and time; the layout shows it as
// 11/12/26 and 22:38, with the day before the month and the seconds dropped.
const LocalTime kMoment{2026, 12, 11, 22, 38, 5};

// Points and average are passed as text, the average with a decimal comma that scoreLine turns
// into a full stop; the kind text is the automatic-draw one.
ScoreEntry training(int points, const std::string& name = "Ilvan", const std::string& average = "12,50") {
    return ScoreEntry{name, std::to_string(points), average, scoreKindText(ScoreKind::Training, false)};
}

TEST(ScoreLine, LaysOutEveryColumn) {
    const std::string line = scoreLine(training(350), kMoment, "00:45:12");
    // Columns counted from 0: points padded to 5, date at 5, time at 15, name cut or padded to 13
    // from 23, points again in 6 from 36, average in 8 from 42, the first five characters of the
    // duration from 50, then the kind text, which brings its own leading blank.
    EXPECT_EQ(line, "350  11/12/26  22:38   Ilvan        350   12.50   00:45 Entraînement(auto).");
    // Columns counted in characters: the accented kind does not shift anything.
    EXPECT_EQ(text::leftChars(line, 55).size(), 55u);
    // The second points column starts at 36 and the average at 42, whatever the name and kind are.
    EXPECT_EQ(line.substr(36, 5), "350  ");
    EXPECT_EQ(line.substr(42, 6), "12.50 ");
}

TEST(ScoreLine, FieldsArePaddedOrCutToTheirColumns) {
    struct Case {
        ScoreEntry entry;
        LocalTime moment;
        const char* duration;
        const char* expected;
    };
    // In the first case each date and time part is padded to two digits, and only the hours and
    // minutes of 01:02:03 are kept.
    const Case cases[] = {
        // One-digit points, a single-digit date and time, an average without a comma.
        {{"Zoé", "7", "7", " Classique (manu)."},
         {2031, 2, 3, 4, 5, 6},
         "01:02:03",
         "7    03/02/31  04:05   Zoé          7     7       01:02 Classique (manu)."},
        // A shared entry of a drawn game; a negative average; only the first comma becomes a stop.
        {{"Orla Piet", "-12", "-1,5,0", " Duplicate (auto)."},
         kMoment,
         "12:34:56",
         "-12  11/12/26  22:38   Orla Piet    -12   -1.5,0  12:34 Duplicate (auto)."},
        // A name over ten characters is cut so that the columns stay in place.
        {{"Marie-Christine", "1234", "123,45", " Entraînement(manu)."},
         kMoment,
         "00:00:00",
         "1234 11/12/26  22:38   Marie-Chri   1234  123.45  00:00 Entraînement(manu)."},
    };
    // Each case compares the whole line, so a shift in any column fails it.
    for (const Case& c : cases) {
        EXPECT_EQ(scoreLine(c.entry, c.moment, c.duration), c.expected);
    }
}

// Every kind text starts with a blank, which is what separates it from the duration in a score
// line; each kind has its own file, numbered 1 to 3.
TEST(ScoreKindText, NamesEachKindOfGame) {
    EXPECT_EQ(scoreKindText(ScoreKind::Training, true), " Entraînement(manu).");
    EXPECT_EQ(scoreKindText(ScoreKind::Training, false), " Entraînement(auto).");
    EXPECT_EQ(scoreKindText(ScoreKind::Classic, true), " Classique (manu).");
    EXPECT_EQ(scoreKindText(ScoreKind::Classic, false), " Classique (auto).");
    EXPECT_EQ(scoreKindText(ScoreKind::Duplicate, true), " Duplicate (manu).");
    EXPECT_EQ(scoreKindText(ScoreKind::Duplicate, false), " Duplicate (auto).");
    EXPECT_EQ(scoreFileName(ScoreKind::Training), "motrsco1.ret");
    EXPECT_EQ(scoreFileName(ScoreKind::Classic), "motrsco2.ret");
    EXPECT_EQ(scoreFileName(ScoreKind::Duplicate), "motrsco3.ret");
}

// Lines for ranking: the points in the first columns, a tag after them.
std::string scored(const std::string& points, const std::string& tag) {
    // Padding to five puts the number where the ranking key is read and the tag after a gap.
    return text::padRight(points, 5) + tag;
}

// Following the key test below, the key of "-40" is 40, so it ranks last. The zero line gets no
// place at all, yet it is not counted as damaged. The two 250s keep their order in the file, and
// displayedScores puts a three-digit place where the points column was.
TEST(Ranking, RanksByPointsAndKeepsTheOrderOfEqualPoints) {
    const std::vector<std::string> lines = {
        scored("250", "first 250"), scored("250", "second 250"), scored("0", "nothing"),
        scored("300", "later 300"), scored("-40", "negative"),
    };
    const ScoreRanking ranking = rankScoreLines(lines);
    EXPECT_EQ(ranking.order, (std::vector<std::size_t>{3, 0, 1, 4}));
    EXPECT_EQ(ranking.damaged, 0u);
    EXPECT_EQ(
        displayedScores(lines, ranking),
        (std::vector<std::string>{"001  later 300", "002  first 250", "003  second 250", "004  negative"}));
}

// Neither the text line nor the empty line starts with a number, so each counts once in damaged
// and is left out of order; the 900 line after them still ranks first.
TEST(Ranking, ADamagedLineGetsNoRankButTheLinesAfterItDo) {
    const std::vector<std::string> lines = {scored("120", "a"), "Ilvan wrote this", "", scored("900", "b")};
    const ScoreRanking ranking = rankScoreLines(lines);
    EXPECT_EQ(ranking.order, (std::vector<std::size_t>{3, 0}));
    EXPECT_EQ(ranking.damaged, 2u);
}

TEST(Ranking, TheKeyIsTheNumberInTheFirstFourCharacters) {
    struct Case {
        const char* line;
        bool number;
        double key;
    };
    // Only the first four characters are read: "12345" gives 1234, a minus sign is dropped from
    // the key, and a leading blank is allowed, while a letter first or a blank between digits
    // leaves the line without a number.
    const Case cases[] = {
        {"312  11/12/26", true, 312}, {"9999 x", true, 9999}, {"12345", true, 1234},
        {"-5   x", true, 5},          {"0    x", true, 0},    {" 42 x", true, 42},
        {"x12 ", false, 0},           {"1 2 ", false, 0},     {"", false, 0},
    };
    for (const Case& c : cases) {
        // Preset to -1 so that a key the call did not set would show; the key is compared only
        // when a number is expected.
        double key = -1;
        EXPECT_EQ(scoreKey(c.line, key), c.number) << c.line;
        if (c.number) {
            EXPECT_EQ(key, c.key) << c.line;
        }
    }
}

// Keys 1 to 40 give forty ranked lines, of which only the top thirty are returned, numbered 001 to
// 030.
TEST(Ranking, ShowsThirtyAtMost) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 40; ++i) {
        lines.push_back(scored(std::to_string(i), "x"));
    }
    const auto shown = displayedScores(lines, rankScoreLines(lines));
    ASSERT_EQ(shown.size(), 30u);
    EXPECT_EQ(shown.front(), "001  x");
    EXPECT_EQ(shown.back().substr(0, 3), "030");
}

// keptScoreLine must return lines made by scoreLine unchanged, whether the points take four digits
// or one.
TEST(KeptLine, ALineInTheUsualLayoutIsKeptUnchanged) {
    const std::string line = scoreLine(training(1234), kMoment, "01:00:00");
    EXPECT_EQ(keptScoreLine(line), line);
    const std::string small = scoreLine(training(5), kMoment, "01:00:00");
    EXPECT_EQ(keptScoreLine(small), small);
    // Only columns 37-40 and the line from column 6 make the kept line.
    EXPECT_EQ(keptScoreLine("12345"), " ");
}

// Each test gets its own temporary folder, removed afterwards; write and read use binary streams
// so CR LF pairs and single-byte letters arrive untouched.
class ScoreFile : public ::testing::Test {
protected:
    void SetUp() override { m_dir = tests::makeTemporaryFolder("lettrix-scores"); }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path path() const { return m_dir / scoreFileName(ScoreKind::Training); }
    void write(const std::string& bytes) const {
        std::ofstream out(path(), std::ios::binary);
        out << bytes;
    }
    std::string read() const {
        std::ifstream in(path(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path m_dir;
};

// The first append creates the file, and each append adds one line ending in CR LF; the accented
// letters are stored as one byte each, as the expected bytes show.
TEST_F(ScoreFile, AppendingAddsOneWindowsLineAndCreatesTheFile) {
    appendScoreLine(path(), training(312, "Ilvan", "13,00"), kMoment, "00:40:00");
    appendScoreLine(path(), training(250, "Zoé", "10,00"), kMoment, "00:30:00");
    EXPECT_EQ(read(),
              "312  11/12/26  22:38   Ilvan        312   13.00   00:40 Entra\xEEnement(auto).\r\n"
              "250  11/12/26  22:38   Zo\xE9          250   10.00   00:30 Entra\xEEnement(auto).\r\n");
}

// The comma in "Lou, Max" would end a field in a comma-separated reader, but here lines come back
// whole and equal to what scoreLine made, and 90 outranks 40.
TEST_F(ScoreFile, ReadsBackWholeLinesEvenWithACommaInAName) {
    appendScoreLine(path(), training(40, "Lou, Max"), kMoment, "00:10:00");
    appendScoreLine(path(), training(90, "Zoé"), kMoment, "00:10:00");
    const std::vector<std::string> lines = readScoreLines(path());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], scoreLine(training(40, "Lou, Max"), kMoment, "00:10:00"));
    EXPECT_EQ(lines[1], scoreLine(training(90, "Zoé"), kMoment, "00:10:00"));
    EXPECT_EQ(rankScoreLines(lines).order, (std::vector<std::size_t>{1, 0}));
}

// CR LF, a lone LF, a lone CR and a last line without an end each close one line. Of 1005 lines,
// only the first kMaxScoreLines are read, so the last one kept is "999".
TEST_F(ScoreFile, ReadingAcceptsAnyLineEndAndStopsAtAThousandLines) {
    write("1 a\r\n2 b\n3 c\r4 d");
    EXPECT_EQ(readScoreLines(path()), (std::vector<std::string>{"1 a", "2 b", "3 c", "4 d"}));
    std::string many;
    for (int i = 0; i < 1005; ++i) {
        many += std::to_string(i) + "\r\n";
    }
    write(many);
    const auto lines = readScoreLines(path());
    ASSERT_EQ(lines.size(), kMaxScoreLines);
    EXPECT_EQ(lines.back(), "999");
}

// Reading a missing file in an existing folder creates it with no bytes and returns no lines.
TEST_F(ScoreFile, AMissingFileIsCreatedEmpty) {
    EXPECT_TRUE(readScoreLines(path()).empty());
    EXPECT_TRUE(fs::exists(path()));
    EXPECT_EQ(fs::file_size(path()), 0u);
}

TEST_F(ScoreFile, RewritingKeepsTheThirtyBestInRankOrder) {
    // 31 lines: 250 twice at the 30th place; the lowest (10) goes, the tie keeps the first added.
    std::vector<ScoreEntry> entries;
    // Trace: 300 to 327 take places 1 to 28, Premier and Second take 29 and 30 in the order they
    // were added, and Bas at 10 points is the 31st and is dropped.
    entries.push_back(training(10, "Bas"));
    for (int i = 0; i < 28; ++i) {
        std::string name = "P";
        name += std::to_string(i);
        entries.push_back(training(300 + i, name));
    }
    entries.push_back(training(250, "Premier"));
    entries.push_back(training(250, "Second"));
    for (const ScoreEntry& e : entries) {
        appendScoreLine(path(), e, kMoment, "00:20:00");
    }
    const std::vector<std::string> lines = readScoreLines(path());
    ASSERT_EQ(lines.size(), 31u);
    // The rewrite writes the lines back in the order of the ranking and keeps thirty of them.
    rewriteScoreFile(path(), lines, rankScoreLines(lines));
    const std::vector<std::string> kept = readScoreLines(path());
    ASSERT_EQ(kept.size(), 30u);
    EXPECT_EQ(kept.front(), scoreLine(training(327, "P27"), kMoment, "00:20:00"));
    EXPECT_EQ(kept[28], scoreLine(training(250, "Premier"), kMoment, "00:20:00"));
    EXPECT_EQ(kept[29], scoreLine(training(250, "Second"), kMoment, "00:20:00"));
    EXPECT_EQ(read().find("Bas"), std::string::npos);
    // The last kept line still ends in CR LF.
    EXPECT_EQ(read().substr(read().size() - 2), "\r\n");
}

// A damaged line loses only its own rank: the scores recorded after it keep
// theirs and are still in the file once it is rewritten.
TEST_F(ScoreFile, RewritingKeepsTheScoresRecordedAfterADamagedLine) {
    appendScoreLine(path(), training(120, "Avant"), kMoment, "00:20:00");
    {
        // Written directly rather than through appendScoreLine, so the file holds a line with no
        // score between two real ones.
        std::ofstream out(path(), std::ios::binary | std::ios::app);
        out << "pas un score\r\n";
    }
    appendScoreLine(path(), training(300, "Apres"), kMoment, "00:20:00");
    appendScoreLine(path(), training(90, "Dernier"), kMoment, "00:20:00");
    const std::vector<std::string> lines = readScoreLines(path());
    ASSERT_EQ(lines.size(), 4u);
    const ScoreRanking ranking = rankScoreLines(lines);
    EXPECT_EQ(ranking.damaged, 1u);
    rewriteScoreFile(path(), lines, ranking);
    // The damaged line is gone and the others follow by points: 300, 120, 90.
    EXPECT_EQ(readScoreLines(path()), (std::vector<std::string>{
                                          scoreLine(training(300, "Apres"), kMoment, "00:20:00"),
                                          scoreLine(training(120, "Avant"), kMoment, "00:20:00"),
                                          scoreLine(training(90, "Dernier"), kMoment, "00:20:00"),
                                      }));
}

TEST_F(ScoreFile, ClearingDeletesTheFileAndAGoneFileIsFine) {
    appendScoreLine(path(), training(100), kMoment, "00:20:00");
    clearScoreFile(path());
    EXPECT_FALSE(fs::exists(path()));
    // Clearing a file that is already gone does not throw.
    EXPECT_NO_THROW(clearScoreFile(path()));
}

TEST_F(ScoreFile, FailuresThrowWithTheirNumbers) {
    // Returns the number of the RuntimeError the step throws, or 0 when it throws nothing, so a
    // missing throw fails the comparison.
    const auto numberOf = [](auto&& step) {
        try {
            step();
        } catch (const RuntimeError& e) {
            return e.number();
        }
        return 0;
    };
    // The folder "gone" never exists, so unlike a missing file in an existing folder, every call
    // below throws kPathNotFound.
    const fs::path nowhere = m_dir / "gone" / "motrsco2.ret";
    EXPECT_EQ(numberOf([&] { readScoreLines(nowhere); }), errnum::kPathNotFound);
    EXPECT_EQ(numberOf([&] { appendScoreLine(nowhere, training(1), kMoment, "00:00:00"); }),
              errnum::kPathNotFound);
    EXPECT_EQ(numberOf([&] { rewriteScoreFile(nowhere, {"1 a"}, rankScoreLines({"1 a"})); }),
              errnum::kPathNotFound);
    // A folder in the file's place cannot be deleted as a score file.
    fs::create_directories(path() / "inside");
    EXPECT_EQ(numberOf([&] { clearScoreFile(path()); }), errnum::kPathFileAccess);
}

} // namespace
} // namespace lettrix

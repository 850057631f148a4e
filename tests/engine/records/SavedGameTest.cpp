/*
 * Tests the saved-game record: savedGameBytes turns a SavedGame into CRLF-ended lines, and
 * readSavedGame parses those bytes back, throwing RuntimeError with a number and a "Ligne N"
 * message when a line is damaged. Most tests build classicGame, write it, then edit the split
 * lines with linesOf and joinLines before reading. Each expected index relies on a fixed layout:
 * the game-over flag, two lines per tile, a separator, the game fields, a second separator, then
 * one line per history entry. The parameterised suites cover quoting of names and history lines,
 * history lengths and damaged files. The file tests go through writeSavedGame, readSavedGameFile
 * and deleteSavedGameFile in a temporary folder.
 */
#include "engine/records/SavedGame.h"

#include "TemporaryFolder.h"
#include "engine/records/RuntimeError.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace lettrix {
namespace {

namespace fs = std::filesystem;

// A Classic game in the middle of play: tiles on the board, on both racks and in
// the bag, accented names, a blank given a letter, three history lines.
SavedGame classicGame() {
    SavedGame g;
    // Lays tiles 1 to kTiles out on a grid of five columns 540 apart, starting at top -60, left
    // 12600. Tile 7, for instance, is (7-1)/5 = 1 row down and (7-1)%5 = 1 column over, at {480,
    // 13140}. Index 0 of tiles is not set here.
    for (int t = 1; t <= SavedGame::kTiles; ++t) {
        g.tiles[static_cast<std::size_t>(t)] = {-60 + ((t - 1) / 5) * 540, 12600 + ((t - 1) % 5) * 540};
    }
    g.tiles[53] = {3870, 3330};  // M on square 112
    g.tiles[17] = {3870, 3840};  // E on the centre
    g.tiles[71] = {3870, 4350};  // R on square 114
    g.tiles[101] = {1815, 8010}; // a blank on slot 1 of player 1's rack
    g.tiles[2] = {1815, 8040};   // slot 1 of player 2's rack
    g.gameOver = false;
    g.drawNumber = 2;
    g.firstPlayerName = "Orla";
    g.currentPlayer = 2;
    g.gameMode = 2;
    g.manualDraw = 0;
    g.playerName1 = "Orla";
    g.playerName2 = "Piétro";
    g.movesPlayer1 = 0;
    g.movesPlayer2 = 0;
    g.gameDuration = "00:03:07";
    g.turnPlayer = 2;
    g.total1 = 8;
    // A negative total checks that the minus sign survives writing and reading.
    g.total2 = -4;
    g.total = 4;
    g.rackLetters1 = "ADEIMR?";
    g.rackLetters2 = "AEEILST";
    // Averages are held with a decimal comma, while the written file stores them with a full stop.
    g.average1 = "8,00";
    g.average2 = "12,50";
    g.average = "2,00";
    // Each blank letter is one character. Reading refuses a lower-case letter or two letters.
    g.blankLetter1 = 'S';
    g.blankLetter2 = '?';
    // Only the first entry carries an average, whose comma the writer turns into a full stop. The
    // other two entries are written as they stand, apart from the accent.
    g.history = {" 01  Orla        MER             8     8,00   00:05", " 01  Piétro : passe son tour.",
                 " 02  Orla : changement de lettre."};
    return g;
}

// Splits on CRLF only, so a lone CR or LF stays inside a line. A trailing CRLF yields no empty
// last line, because the loop stops once start reaches the end, and an empty input gives no lines.
std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Inverse of linesOf. Every line, the last included, gets CRLF, matching the trailing CRLF the
// writer produces.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line + "\r\n";
    }
    return out;
}

TEST(SavedGameTest, WritesTheLinesOfTheFormatInOrder) {
    const std::string bytes = savedGameBytes(classicGame());
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    const std::vector<std::string> lines = linesOf(bytes);
    // There are 228 fixed lines (indices 0 to 227), then one per history entry.
    ASSERT_EQ(lines.size(), 228u + 3u);
    // Index 0 holds the game-over flag, written as 0 for false.
    EXPECT_EQ(lines[0], "0");
    // Tile 1: Top then Left, a minus sign when negative.
    EXPECT_EQ(lines[1], "-60");
    EXPECT_EQ(lines[2], "12600");
    // Tile t's top sits at index 2t-1 and its left at 2t, so tile 53 gives indices 105 and 106.
    EXPECT_EQ(lines[2 * 53 - 1], "3870");
    EXPECT_EQ(lines[2 * 53], "3330");
    // The tile block ends at index 204, so the first separator of 52 '=' sits at index 205.
    EXPECT_EQ(lines[205], std::string(52, '='));
    // These are the game fields, from drawNumber to blankLetter2, in the order the writer puts
    // them. The é is written as the single byte 0xE9, and averages use a full stop.
    const std::vector<std::string> game = {
        "2", "Orla", "2", "2",       "0",       "Orla", "Pi\xE9tro", "0",    "0", "00:03:07", "2",
        "8", "-4",   "4", "ADEIMR?", "AEEILST", "8.00", "12.50",     "2.00", "S", "?"};
    for (std::size_t i = 0; i < game.size(); ++i) {
        // The message gives the 1-based line of the file.
        EXPECT_EQ(lines[206 + i], game[i]) << "line " << 207 + i;
    }
    EXPECT_EQ(lines[227], std::string(52, '='));
    // In a history line only the average's comma changes. The leading blank is kept in the file.
    EXPECT_EQ(lines[228], " 01  Orla        MER             8     8.00   00:05");
    EXPECT_EQ(lines[229], " 01  Pi\xE9tro : passe son tour.");
    EXPECT_EQ(lines[230], " 02  Orla : changement de lettre.");
}

TEST(SavedGameTest, ReadsBackWhatItWrote) {
    const SavedGame written = classicGame();
    SavedGame expected = written;
    // The history comes back as the list then shows it: no leading blank, one at the end.
    expected.history = {"01  Orla        MER             8     8,00   00:05 ",
                        "01  Piétro : passe son tour. ", "02  Orla : changement de lettre. "};
    EXPECT_EQ(readSavedGame(savedGameBytes(written)), expected);
}

TEST(SavedGameTest, AveragesAreShownAgainWithTwoDecimalsAndTheComma) {
    std::vector<std::string> lines = linesOf(savedGameBytes(classicGame()));
    // Indices 222 to 224 are average1, average2 and average. Values with one, zero and three
    // decimals go in, and reading rounds each to two with a comma, so -3.456 becomes -3,46.
    lines[222] = "12.5";
    lines[223] = "7";
    lines[224] = "-3.456";
    const SavedGame read = readSavedGame(joinLines(lines));
    EXPECT_EQ(read.average1, "12,50");
    EXPECT_EQ(read.average2, "7,00");
    EXPECT_EQ(read.average, "-3,46");
}

struct NameCase {
    const char* typed;
    const char* line;     // as the file holds it (UTF-8 here)
    const char* readBack; // what opening the file gives
};

class SavedGameNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SavedGameNameTest, NamesThatTheFieldReaderWouldSplitAreQuoted) {
    SavedGame game = classicGame();
    game.playerName1 = GetParam().typed;
    game.firstPlayerName = GetParam().typed;
    const std::string bytes = savedGameBytes(game);
    const std::vector<std::string> lines = linesOf(bytes);
    // Index 211 is playerName1 and index 207 is firstPlayerName. Both go through the same quoting.
    EXPECT_EQ(lines[211], GetParam().line);
    EXPECT_EQ(lines[207], GetParam().line);
    const SavedGame read = readSavedGame(bytes);
    EXPECT_EQ(read.playerName1, GetParam().readBack);
    EXPECT_EQ(read.firstPlayerName, GetParam().readBack);
    // Nothing after the name has moved.
    EXPECT_EQ(read.playerName2, "Piétro");
    EXPECT_EQ(read.history.size(), 3u);
}

// A comma or leading blanks make the writer quote the name. A double quote becomes a single quote,
// so a leading one gives 'Zo unquoted. Reading drops the surrounding quotes but keeps the single
// quotes.
INSTANTIATE_TEST_SUITE_P(Names, SavedGameNameTest,
                         ::testing::Values(NameCase{"Orla", "Orla", "Orla"},
                                           NameCase{"Or,la", "\"Or,la\"", "Or,la"},
                                           NameCase{"\"Zo", "'Zo", "'Zo"},
                                           NameCase{"  Jo", "\"  Jo\"", "  Jo"},
                                           NameCase{"Jo \"Le\", A", "\"Jo 'Le', A\"", "Jo 'Le', A"}));

struct HistoryCase {
    const char* name;
    const char* listed;   // as the history list holds it
    const char* inFile;   // the line of the file
    const char* readBack; // as the list holds it after opening
};

class SavedGameHistoryTest : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(SavedGameHistoryTest, OnlyTheAveragesCommaBecomesAFullStopAndComesBack) {
    const HistoryCase& c = GetParam();
    // historyFileLine is checked on its own before the full write and read.
    EXPECT_EQ(historyFileLine(c.listed), c.inFile);
    SavedGame game = classicGame();
    game.history = {c.listed};
    EXPECT_EQ(readSavedGame(savedGameBytes(game)).history, std::vector<std::string>{c.readBack});
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SavedGameHistoryTest,
    ::testing::Values(HistoryCase{"move", " 05  Ilvan       MER             8     8,00   00:05",
                                  " 05  Ilvan       MER             8     8.00   00:05",
                                  "05  Ilvan       MER             8     8,00   00:05 "},
                      HistoryCase{"threeDigitAverage", " 12  Orla        ZYTHUMS         123   123,45 12:34",
                                  " 12  Orla        ZYTHUMS         123   123.45 12:34",
                                  "12  Orla        ZYTHUMS         123   123,45 12:34 "},
                      HistoryCase{"tooLongAverage", " 99  Orla        MER             8            00:05",
                                  " 99  Orla        MER             8            00:05",
                                  "99  Orla        MER             8            00:05 "},
                      HistoryCase{"pass", " 03  Orla : passe son tour.", " 03  Orla : passe son tour.",
                                  "03  Orla : passe son tour. "},
                      HistoryCase{"timeOut", " 03  Orla a dépassé son temps de réflexion.",
                                  " 03  Orla a dépassé son temps de réflexion.",
                                  "03  Orla a dépassé son temps de réflexion. "},
                      HistoryCase{"dotsInName", " 01  J.-P.       MER             8     8,00   00:05",
                                  " 01  J.-P.       MER             8     8.00   00:05",
                                  "01  J.-P.       MER             8     8,00   00:05 "},
                      HistoryCase{"commaInName", " 01  Or,la       MER             8     8,00   00:05",
                                  " \"01  Or,la       MER             8     8.00   00:05\"",
                                  "01  Or,la       MER             8     8,00   00:05 "},
                      HistoryCase{"commaInPass", " 04  Or,la : passe son tour.",
                                  " \"04  Or,la : passe son tour.\"", "04  Or,la : passe son tour. "},
                      // A line opened once and saved again keeps its average and gains one blank more.
                      HistoryCase{"reopened", "05  Ilvan       MER             8     8,00   00:05 ",
                                  "05  Ilvan       MER             8     8.00   00:05 ",
                                  "05  Ilvan       MER             8     8,00   00:05  "}),
    [](const ::testing::TestParamInfo<HistoryCase>& info) { return std::string(info.param.name); });

// Runs over lengths from an empty history to 2500 lines, with several just above 300.
class SavedGameLongHistoryTest : public ::testing::TestWithParam<int> {};

TEST_P(SavedGameLongHistoryTest, EveryHistoryLineComesBackHoweverLongTheGame) {
    SavedGame game = classicGame();
    game.history.clear();
    for (int i = 1; i <= GetParam(); ++i) {
        // Numbers are not padded, so entry i reads " i  Orla : passe son tour.". Reading drops the
        // leading blank and adds one at the end.
        game.history.push_back(" " + std::to_string(i) + "  Orla : passe son tour.");
    }
    const SavedGame read = readSavedGame(savedGameBytes(game));
    ASSERT_EQ(read.history.size(), game.history.size());
    for (std::size_t i = 0; i < read.history.size(); ++i) {
        EXPECT_EQ(read.history[i], std::to_string(i + 1) + "  Orla : passe son tour. ");
    }
    // Saved once more, it opens to the same lines again.
    EXPECT_EQ(readSavedGame(savedGameBytes(read)).history.size(), game.history.size());
}

TEST(SavedGameTest, MoreHistoryLinesThanAGameCanPlayAreRefused) {
    SavedGame game = classicGame();
    // This is one line over kMaxHistoryLines. Whether writing or reading throws, the number must
    // be errnum::kOverflow.
    game.history.assign(SavedGame::kMaxHistoryLines + 1, "x");
    try {
        readSavedGame(savedGameBytes(game));
        FAIL() << "the file was opened";
    } catch (const RuntimeError& failure) {
        EXPECT_EQ(failure.number(), errnum::kOverflow);
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, SavedGameLongHistoryTest,
                         ::testing::Values(0, 1, 300, 301, 302, 305, 2500));

struct DamageCase {
    const char* name;
    int line; // 1-based line of the file to replace, or to cut the file before
    const char* replacement;
    bool cut;
    int errorNumber;
};

class SavedGameDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(SavedGameDamageTest, ADamagedFileIsRefusedWithTheLineThatFailed) {
    const DamageCase& c = GetParam();
    std::vector<std::string> lines = linesOf(savedGameBytes(classicGame()));
    if (c.cut) {
        lines.resize(static_cast<std::size_t>(c.line - 1));
    } else {
        // Replaces index line-1, the same 1-based line the error message must name.
        lines[static_cast<std::size_t>(c.line - 1)] = c.replacement;
    }
    try {
        readSavedGame(joinLines(lines));
        FAIL() << "the damaged file was accepted";
    } catch (const RuntimeError& failure) {
        EXPECT_EQ(failure.number(), c.errorNumber);
        // The blank after the number stops, say, "Ligne 22" from matching inside "Ligne 220".
        EXPECT_NE(std::string(failure.what()).find("Ligne " + std::to_string(c.line) + " "),
                  std::string::npos)
            << failure.what();
    }
}

// A name no game window would ever have typed.
const std::string kFiveThousandLetters(5000, 'X');

// kFiveThousandLetters is defined above in this file, so it is constructed before this list takes
// its c_str(). Every cut expects the same number, non-numbers another, and out-of-range values a
// third. "1e300" expects the non-number one, not the out-of-range one.
INSTANTIATE_TEST_SUITE_P(
    Files, SavedGameDamageTest,
    ::testing::Values(DamageCase{"empty", 1, "", true, 62}, DamageCase{"cutInTheTiles", 101, "", true, 62},
                      DamageCase{"cutBeforeTheBlanks", 227, "", true, 62},
                      DamageCase{"cutBeforeTheSecondSeparator", 228, "", true, 62},
                      DamageCase{"gameOverNotANumber", 1, "oui", false, 13},
                      DamageCase{"tilePlaceNotANumber", 50, "3870x", false, 13},
                      DamageCase{"tilePlaceTooFarAway", 51, "99999", false, 6},
                      DamageCase{"drawNumberTooBig", 207, "40000", false, 6},
                      DamageCase{"unknownKindOfGame", 210, "5", false, 13},
                      DamageCase{"pointsNotANumber", 218, "huit", false, 13},
                      DamageCase{"averageNotANumber", 223, "8 points", false, 13},
                      DamageCase{"blankWithTwoLetters", 226, "AB", false, 13},
                      DamageCase{"blankInLowerCase", 227, "s", false, 13},
                      // Values no game can hold: the next move would overflow,
                      // the average would show wrongly, the name would
                      // stretch the message box past the screen.
                      DamageCase{"pointsOverflow", 218, "2147483647", false, 6},
                      DamageCase{"combinedPointsOverflow", 220, "-2147483648", false, 6},
                      DamageCase{"hugeAverage", 223, "999999999299999", false, 6},
                      DamageCase{"hugeCombinedAverage", 225, "1e300", false, 13},
                      DamageCase{"longName", 212, kFiveThousandLetters.c_str(), false, 6},
                      DamageCase{"longFirstPlayer", 208, "Bartholomeus", false, 6},
                      DamageCase{"gameOverTwo", 1, "2", false, 6},
                      DamageCase{"thirdPlayerToMove", 209, "3", false, 6},
                      DamageCase{"longRack", 221, "ABCDEFGH", false, 6}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST(SavedGameTest, ANameHoldingALineBreakOpensAndSavesIntoAFileThatOpensAgain) {
    // A name pasted with its line break, in a file of an earlier version: quoted,
    // the break inside the quotes.
    std::vector<std::string> lines = linesOf(savedGameBytes(classicGame()));
    // Index 212 is playerName2. The quoted value spans two lines of the file, and reading turns
    // the CR and the LF each into a blank, giving two blanks.
    lines[213 - 1] = "\"Pi\r\ntro\"";
    // A tab inside the quotes on firstPlayerName's line becomes one blank.
    lines[208 - 1] = "\"Or\tla\"";
    const SavedGame read = readSavedGame(joinLines(lines));
    EXPECT_EQ(read.playerName2, "Pi  tro");
    EXPECT_EQ(read.firstPlayerName, "Or la");
    // The name written again holds no break, so the new file opens to the same name.
    EXPECT_EQ(readSavedGame(savedGameBytes(read)).playerName2, "Pi  tro");
    // Nor does the writer ever split a name over two lines.
    SavedGame game = classicGame();
    // A line feed in a name set in memory is written as a blank, so the file keeps its line count.
    game.playerName1 = "Jo\nLe";
    EXPECT_EQ(readSavedGame(savedGameBytes(game)).playerName1, "Jo Le");
}

TEST(SavedGameTest, AHistoryLineOfFullLengthSurvivesSavingAndOpeningAgainAndAgain) {
    // Each opening gives a line one blank more at its end: only its text is held to
    // the longest line, never the blanks it gathers.
    SavedGame game = classicGame();
    game.history = {std::string(200, 'x')};
    // Each round of writing and reading adds one trailing blank, three in all.
    for (int round = 0; round < 3; ++round) {
        game = readSavedGame(savedGameBytes(game));
    }
    EXPECT_EQ(game.history, std::vector<std::string>{std::string(200, 'x') + "   "});
    game.history = {std::string(201, 'x')};
    // Here 201 letters are refused while 200 were kept, so the limit on the text lies at 200.
    EXPECT_THROW(readSavedGame(savedGameBytes(game)), RuntimeError);
}

TEST(SavedGameTest, TheFieldReaderSplitsALineAtItsComma) {
    // The file is read field by field, not line by line: a comma on line 1 gives
    // line 1 two fields, and every following field comes one place later.
    std::vector<std::string> lines = linesOf(savedGameBytes(classicGame()));
    lines[0] = "0,-60";
    lines.erase(lines.begin() + 1);
    EXPECT_EQ(readSavedGame(joinLines(lines)).tiles[1].top, -60);
}

class SavedGameFileTest : public ::testing::Test {
protected:
    // Each test gets its own folder, which TearDown removes with everything in it.
    void SetUp() override { m_dir = tests::makeTemporaryFolder("lettrix-saved"); }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path m_dir;
};

TEST_F(SavedGameFileTest, WritesTheFileWholeAndReadsItBack) {
    const fs::path file = m_dir / "Finale.par";
    writeSavedGame(file, classicGame());
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    // Reads raw bytes, so the CRLF ends and the 0xE9 byte are compared unchanged.
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), savedGameBytes(classicGame()));
    EXPECT_EQ(readSavedGameFile(file).playerName2, "Piétro");
    // Nothing but the file is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(SavedGameFileTest, FilesThatCannotBeReadWrittenOrDeletedAreReported) {
    // Returns the number thrown, or 0 when nothing throws, so an action that succeeds fails the
    // comparison.
    const auto numberOf = [](auto&& action) {
        try {
            action();
        } catch (const RuntimeError& failure) {
            return failure.number();
        }
        return 0;
    };
    // A missing file gives the same number whether read or deleted. A folder read as a file and a
    // write into a missing folder each give their own number.
    EXPECT_EQ(numberOf([&] { readSavedGameFile(m_dir / "Absente.par"); }), 53);
    EXPECT_EQ(numberOf([&] { readSavedGameFile(m_dir); }), 75);
    EXPECT_EQ(numberOf([&] { writeSavedGame(m_dir / "nulle" / "part" / "X.par", classicGame()); }), 76);
    EXPECT_EQ(numberOf([&] { deleteSavedGameFile(m_dir / "Absente.par"); }), 53);
}

TEST_F(SavedGameFileTest, DeletesASavedGame) {
    const fs::path file = m_dir / "Vieille.par";
    writeSavedGame(file, classicGame());
    deleteSavedGameFile(file);
    EXPECT_FALSE(fs::exists(file));
}

TEST(SavedGameTest, TheNameOfAGameIsItsFileNameWithoutTheExtension) {
    // Only one trailing .par is cut, in any letter case. Other extensions stay, and a bare .par
    // leaves an empty name.
    EXPECT_EQ(savedGameName("Finale.par"), "Finale");
    EXPECT_EQ(savedGameName("FINALE.PAR"), "FINALE");
    EXPECT_EQ(savedGameName("Partie.par.par"), "Partie.par");
    EXPECT_EQ(savedGameName("Notes.txt"), "Notes.txt");
    EXPECT_EQ(savedGameName(".par"), "");
}

} // namespace
} // namespace lettrix

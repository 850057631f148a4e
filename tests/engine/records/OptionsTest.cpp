/*
 * Tests the options file. writeOptions and optionsFileBytes produce seventeen CR LF lines in
 * Windows-1252, and readOptions and parseOptions read them back. Names are written so that commas,
 * quotes, leading blanks and line breaks do not shift the following fields. Any field that cannot
 * be read makes the read return false and reset the whole Options to defaults, while a write
 * replaces the file whole and leaves no temporary file.
 */
#include "engine/records/Options.h"

#include "TemporaryFolder.h"
#include "engine/records/FieldReader.h"
#include "engine/records/RuntimeError.h"
#include "engine/records/TextFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace lettrix {
namespace {

namespace fs = std::filesystem;

class OptionsFile : public ::testing::Test {
protected:
    // Each test gets its own temporary folder, removed afterwards.
    void SetUp() override { m_dir = tests::makeTemporaryFolder("lettrix-options"); }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path path() const { return m_dir / kOptionsFileName; }
    // Bytes go through binary streams, so CR LF pairs and single-byte letters are written and
    // compared exactly.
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
    // A record that differs from the defaults in every field.
    static Options everyFieldChanged() {
        Options o;
        o.soloName = "Zoé";
        o.classicName1 = "Anne";
        o.classicName2 = "Bruno";
        o.duplicateName1 = "Chloé";
        o.duplicateName2 = "Denis";
        o.wordCheck = 2;
        o.boardColour = 3;
        o.rackPattern = 2;
        o.timingOn = 1;
        o.timeLimit = "03:00";
        o.timeLimitPass = 0;
        o.soundOn = 1;
        o.sevenTileBonus = 70;
        o.tileAspect = 3;
        o.squareColour = 4;
        o.manualDraw = 1;
        o.boldValues = 1;
        return o;
    }

    fs::path m_dir;
};

TEST_F(OptionsFile, WritesTheSeventeenLinesInWindows1252WithCrLf) {
    writeOptions(path(), everyFieldChanged());
    // The line order is: the five names, word check, board colour, rack pattern, timing followed
    // by " AlarmOK", the time limit, the pass setting, sound followed by " Son oui non", the
    // bonus, tile aspect followed directly by "Jet", square colour, manual draw and bold values.
    EXPECT_EQ(read(),
              "Zo\xE9\r\nAnne\r\nBruno\r\nChlo\xE9\r\nDenis\r\n2\r\n3\r\n2\r\n1 AlarmOK\r\n03:00\r\n0\r\n"
              "1 Son oui non\r\n70\r\n3Jet\r\n4\r\n1\r\n1\r\n");
}

TEST_F(OptionsFile, DefaultsWriteTheDocumentedFirstStartFile) {
    writeOptions(path(), Options{});
    // With defaults, the fixed words still follow the timing, sound and tile-aspect values.
    EXPECT_EQ(read(),
              "Ilvan\r\nOrla\r\nPiet\r\nMarceu\r\nSoline\r\n1\r\n1\r\n1\r\n0 AlarmOK\r\n00:00\r\n1\r\n"
              "0 Son oui non\r\n50\r\n1Jet\r\n1\r\n0\r\n0\r\n");
}

TEST_F(OptionsFile, RoundTripKeepsEveryField) {
    const Options written = everyFieldChanged();
    writeOptions(path(), written);
    Options read;
    ASSERT_TRUE(readOptions(path(), read));
    EXPECT_EQ(read, written);
}

TEST_F(OptionsFile, NegativeBonusRoundTrips) {
    Options o;
    // The bonus is written and read as a signed number, so -20 comes back.
    o.sevenTileBonus = -20;
    writeOptions(path(), o);
    Options back;
    ASSERT_TRUE(readOptions(path(), back));
    EXPECT_EQ(back.sevenTileBonus, -20);
}

// Names the field reader would split or trim are written so that they read back;
// a double quote inside a name becomes an apostrophe.
TEST_F(OptionsFile, AwkwardNamesReadBackWithoutShiftingTheFollowingFields) {
    struct Case {
        std::string typed;
        std::string readBack;
    };
    // A tab and a lone LF each become one blank, and CR LF becomes two; a name made only of
    // blanks, or an empty name, reads back as it was typed.
    const Case cases[] = {
        {"Dupont, Jean", "Dupont, Jean"},
        {"\"Jo\"", "'Jo'"},
        {"Le \"Roi\"", "Le 'Roi'"},
        {"   ", "   "},
        {"  Al", "  Al"},
        {"", ""},
        // A line break pasted with a name would split the file: it becomes a blank.
        {"Or\r\nla", "Or  la"},
        {"\tJo\n", " Jo "},
    };
    for (const Case& c : cases) {
        Options o = everyFieldChanged();
        o.classicName1 = c.typed;
        writeOptions(path(), o);
        Options back;
        ASSERT_TRUE(readOptions(path(), back)) << c.typed;
        EXPECT_EQ(back.classicName1, c.readBack) << c.typed;
        // The next name and the last line are checked too, so a name read as two fields would show
        // here.
        EXPECT_EQ(back.classicName2, "Bruno") << c.typed;
        EXPECT_EQ(back.boldValues, 1) << c.typed;
    }
}

TEST_F(OptionsFile, ANameReadWithALineBreakIsSavedIntoAFileThatReadsBackTheSame) {
    // An option.ret of an earlier version: the name quoted, its line break inside.
    std::string bytes = optionsFileBytes(everyFieldChanged());
    // Replaces the first line with a quoted name that has CR LF inside it, keeping the other
    // sixteen lines.
    bytes.replace(0, bytes.find("\r\n"), "\"Il\r\nvan\"");
    Options read;
    ASSERT_TRUE(parseOptions(bytes, read));
    // CR and LF each became a blank, and the seventeenth field still reads 1, so the quoted break
    // did not count as a line end.
    EXPECT_EQ(read.soloName, "Il  van");
    EXPECT_EQ(read.boldValues, 1);
    Options again;
    // Saving what was read gives bytes that parse to the same record.
    ASSERT_TRUE(parseOptions(optionsFileBytes(read), again));
    EXPECT_EQ(again, read);
}

TEST_F(OptionsFile, MissingFileGivesDefaults) {
    // Starts from changed fields to show that a failed read overwrites them with defaults.
    Options o = everyFieldChanged();
    EXPECT_FALSE(readOptions(path(), o));
    EXPECT_EQ(o, Options{});
}

// Every failure restores every field to its default, also the names read before it.
TEST_F(OptionsFile, AnyFailingFieldRestoresAllDefaults) {
    const std::string good = optionsFileBytes(everyFieldChanged());
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Rebuilds the good file with one line swapped; getline keeps the CR of each CR LF, so substr
    // strips it before the line end is added back.
    const auto replaceLine = [&good](int line, const std::string& with) {
        std::string out;
        std::istringstream in(good);
        std::string l;
        for (int k = 1; std::getline(in, l); ++k) {
            out += (k == line ? with : l.substr(0, l.size() - 1)) + "\r\n";
        }
        return out;
    };
    const Case cases[] = {
        {"sixteen lines", good.substr(0, good.rfind("1\r\n"))},
        {"empty file", ""},
        {"word check not a number", replaceLine(6, "un")},
        {"board colour out of byte range", replaceLine(7, "256")},
        {"negative byte", replaceLine(8, "-1")},
        {"empty line 9", replaceLine(9, "")},
        {"line 9 not a digit", replaceLine(9, "x AlarmOK")},
        {"line 12 empty", replaceLine(12, "")},
        {"bonus beyond 16 bits", replaceLine(13, "40000")},
        {"line 14 not a digit", replaceLine(14, "Jet")},
        {"manual draw trailing text", replaceLine(16, "0x")},
    };
    for (const Case& c : cases) {
        write(c.bytes);
        Options o = everyFieldChanged();
        EXPECT_FALSE(readOptions(path(), o)) << c.what;
        EXPECT_EQ(o, Options{}) << c.what;
    }
}

TEST_F(OptionsFile, LineNineTakesOnlyItsFirstDigit) {
    const std::string base = optionsFileBytes(Options{});
    // "1 AlarmOK", "1" and "17" all switch timing on, because only the first digit counts.
    for (const std::string line9 : {"1 AlarmOK", "1", "17"}) {
        std::string bytes = base;
        bytes.replace(bytes.find("0 AlarmOK"), 9, line9);
        write(bytes);
        Options o;
        ASSERT_TRUE(readOptions(path(), o)) << line9;
        EXPECT_EQ(o.timingOn, 1) << line9;
    }
}

TEST_F(OptionsFile, ExtraLinesAfterTheSeventeenthAreIgnored) {
    // A line after the seventeenth does not make the read fail.
    write(optionsFileBytes(everyFieldChanged()) + "encore\r\n");
    Options o;
    EXPECT_TRUE(readOptions(path(), o));
    EXPECT_EQ(o, everyFieldChanged());
}

TEST_F(OptionsFile, WriteReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    write(std::string(5000, 'x'));
    writeOptions(path(), Options{});
    EXPECT_EQ(read(), optionsFileBytes(Options{}));
    // The folder must end with a single entry, the options file, so no temporary file remains.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(m_dir)) {
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST_F(OptionsFile, WriteIntoAMissingFolderFailsLoudly) {
    try {
        // The folder "absent" does not exist.
        writeOptions(m_dir / "absent" / kOptionsFileName, Options{});
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), errnum::kPathNotFound);
    }
}

} // namespace
} // namespace lettrix

// The program's own settings file: whatever is on disk, the game starts with
// sensible settings, and a failed write leaves the old file whole.
#include "engine/records/Settings.h"

#include "TemporaryFolder.h"
#include "engine/records/RuntimeError.h"
#include "engine/records/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace lettrix {
namespace {

namespace fs = std::filesystem;

using tests::contents;
using tests::put;

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = tests::makeTemporaryFolder("lettrix-settings");
        m_file = m_dir / kSettingsFileName;
    }
    void TearDown() override {
        setWriteFaultHook({});
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_dir);
    }
    fs::path m_dir;
    fs::path m_file;
};

TEST_F(SettingsFile, EverySettingComesBackAsWritten) {
    std::vector<Settings> cases;
    for (const std::string_view strength : kComputerStrengthNames) {
        cases.push_back({true, std::string(strength), 0});
        cases.push_back({false, std::string(strength), 250});
    }
    cases.push_back({false, "Amateur", 0, {}, true});
    for (const int scale : kDisplayScaleSteps) {
        cases.push_back({true, "Expert", scale});
    }
    for (const Settings& written : cases) {
        writeSettings(m_file, written);
        EXPECT_EQ(readSettings(m_file), written) << contents(m_file);
    }
    EXPECT_EQ(contents(m_file), "# Réglages de lettrix\n"
                                "playAgainstComputer=true\n"
                                "computerStrength=Expert\n"
                                "displayScale=250\n"
                                "highContrast=false\n");
}

// A game saved against the computer remembers its strength by the file's path,
// also a path with blanks, '=' or accents; the list forgets its oldest games.
TEST_F(SettingsFile, SavedGamesKeepTheComputersStrengthByPath) {
    Settings written;
    rememberSavedGameStrength(written, "/home/zoé/Parties/Duel = 2.par", "expert");
    rememberSavedGameStrength(written, "/tmp/a b.par", "Débutant");
    rememberSavedGameStrength(written, "/tmp/a b.par", "Amateur");      // saved again at another strength
    rememberSavedGameStrength(written, "/tmp/bad.par", "Grand maître"); // not a strength: not kept
    writeSettings(m_file, written);
    const Settings read = readSettings(m_file);
    struct Case {
        const char* path;
        const char* strength;
    };
    const Case cases[] = {{"/home/zoé/Parties/Duel = 2.par", "Expert"},
                          {"/tmp/a b.par", "Amateur"},
                          {"/tmp/bad.par", ""},
                          {"/tmp/never.par", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(savedGameStrength(read, c.path), c.strength) << c.path;
    }
    EXPECT_EQ(read.savedGames.size(), 2u) << contents(m_file);

    Settings many;
    for (std::size_t i = 0; i <= kRememberedSavedGames; ++i) {
        rememberSavedGameStrength(many, "/p/" + std::to_string(i) + ".par", "Expert");
    }
    EXPECT_EQ(many.savedGames.size(), kRememberedSavedGames);
    EXPECT_EQ(savedGameStrength(many, "/p/0.par"), "");
    EXPECT_EQ(savedGameStrength(many, "/p/1.par"), "Expert");
}

// Any path the system allows reads back as it was written, each on its own line of
// the file, and the file's other settings are untouched by it.
TEST_F(SettingsFile, AnyPathReadsBackAsWritten) {
    const std::string paths[] = {
        "/tmp/line\nbreak.par",
        "/tmp/carriage\rreturn.par",
        "/tmp/both\r\n.par",
        "/tmp/ends with a return\r",
        "\n/tmp/starts with a break.par",
        "/tmp/tab\there.par",
        " /tmp/leading blank.par",
        "/tmp/trailing blank.par ",
        "  ",
        "/tmp/back\\slash.par",
        "/tmp/\\x41 not a letter.par",
        "/tmp/\\\\double.par",
        "/tmp/ends in backslash\\",
        std::string("/tmp/nul\0byte.par", 18),
        "/tmp/displayScale=250\ncomputerStrength=Expert",
        "/tmp/\x7F\x01\xC3\xA9\xFF.par",
    };
    Settings written;
    written.displayScale = 150;
    for (const std::string& path : paths) {
        rememberSavedGameStrength(written, path, "Débutant");
    }
    ASSERT_EQ(written.savedGames.size(), std::size(paths));
    writeSettings(m_file, written);
    const std::string bytes = contents(m_file);
    // The comment, four settings and one line per path.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 5 + static_cast<long>(std::size(paths))) << bytes;
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    const Settings read = readSettings(m_file);
    EXPECT_EQ(read, written) << bytes;
    EXPECT_EQ(settingsFileBytes(read), bytes);
}

// A path written by hand keeps a backslash that starts no escape.
TEST(SettingsText, AHandWrittenBackslashStays) {
    const Settings read = parseSettings("savedGameStrength=Expert C:\\Parties\\x.par\n"
                                        "savedGameStrength=Amateur /a\\xZZ\\\n");
    EXPECT_EQ(savedGameStrength(read, "C:\\Parties\\x.par"), "Expert");
    EXPECT_EQ(savedGameStrength(read, "/a\\xZZ\\"), "Amateur");
}

TEST_F(SettingsFile, AMissingOrUnreadableFileGivesTheDefaults) {
    EXPECT_EQ(readSettings(m_file), Settings{});
    fs::create_directory(m_file); // a folder where the file should be
    EXPECT_EQ(readSettings(m_file), Settings{});
    fs::remove(m_file);
    put(m_file, "displayScale=150\n" + std::string(std::size_t{2} << 20, '#')); // far too large to be ours
    EXPECT_EQ(readSettings(m_file), Settings{});
    EXPECT_EQ(readSettings(m_dir / "missing" / kSettingsFileName), Settings{});
}

TEST(SettingsText, DamagedLinesFallBackFieldByField) {
    struct Case {
        const char* text;
        Settings expected;
    };
    const Case cases[] = {
        {"", {}},
        {"\x01\xFF\xFE garbage\n\n====\n", {}},
        {"playAgainstComputer=maybe\ncomputerStrength=Expert\ndisplayScale=150\n", {false, "Expert", 150}},
        {"playAgainstComputer=1\ncomputerStrength=Grand maître\ndisplayScale=150\n", {true, "Amateur", 150}},
        {"playAgainstComputer=true\ncomputerStrength=Débutant\ndisplayScale=130\n", {true, "Débutant", 0}},
        {"displayScale=-100\n", {}},
        {"displayScale=150%\n", {}},
        {"displayScale= 175 \n", {false, "Amateur", 175}},
        {"displayScale=99999999999999999999\n", {}},
        {"displayScale=\n", {}},
        // Windows line ends, a byte-order mark, blanks around the sign, comments.
        {"\xEF\xBB\xBF# mine\r\n; also mine\r\n playAgainstComputer = oui \r\ncomputerStrength = Expert\r\n",
         {true, "Expert", 0}},
        // A name typed by hand without its accent or in capitals.
        {"computerStrength=debutant\n", {false, "Débutant", 0}},
        {"computerStrength=EXPERT\n", {false, "Expert", 0}},
        {"computerStrength=DÉBUTANT\n", {false, "Débutant", 0}},
        // The last line without its line end; a key repeated: the last good one counts.
        {"displayScale=125\ndisplayScale=200", {false, "Amateur", 200}},
        {"displayScale=125\ndisplayScale=bad", {false, "Amateur", 125}},
        // Keys are written as the program writes them.
        {"DisplayScale=150\nplayagainstcomputer=true\n", {}},
        // "Contraste élevé" is a flag like the opponent's; a damaged one keeps the default.
        {"highContrast=true\n", {false, "Amateur", 0, {}, true}},
        {"highContrast=oui\ndisplayScale=150\n", {false, "Amateur", 150, {}, true}},
        {"highContrast=peut-être\n", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseSettings(c.text), c.expected) << c.text;
    }
}

TEST(SettingsText, UnknownKeysAndStrayLinesAreIgnored) {
    const Settings read = parseSettings("[lettrix]\n"
                                        "windowLeft=120\n"
                                        "computerStrength\n"
                                        "displayScale=200\n"
                                        "sound=on\n"
                                        "=Expert\n"
                                        "playAgainstComputer=true\n");
    EXPECT_EQ(read, (Settings{true, "Amateur", 200}));
}

TEST(SettingsText, ValuesTheReaderWouldRefuseAreWrittenAsDefaults) {
    const Settings odd{true, "Grand maître\ndisplayScale=250", 130};
    const Settings read = parseSettings(settingsFileBytes(odd));
    EXPECT_EQ(read, (Settings{true, "Amateur", 0}));
}

TEST_F(SettingsFile, AReadOnlyFolderIsReportedAndLeavesTheOldFile) {
    writeSettings(m_file, Settings{true, "Expert", 150});
    const std::string old = contents(m_file);
    fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(m_dir.c_str(), W_OK) == 0) {
        GTEST_SKIP() << "this user writes into read-only folders (root)";
    }
    try {
        writeSettings(m_file, Settings{});
        FAIL() << "the write did not fail";
    } catch (const WriteError& failure) {
        EXPECT_EQ(failure.number(), errnum::kPermissionDenied);
        EXPECT_NE(std::string(failure.what()).find(kSettingsFileName), std::string::npos) << failure.what();
    }
    EXPECT_EQ(contents(m_file), old);
    EXPECT_EQ(readSettings(m_file), (Settings{true, "Expert", 150}));
}

// The same refusal for any user, root included: the file system refuses the write.
TEST_F(SettingsFile, ARefusedWriteIsReportedAndLeavesTheOldFileAlone) {
    writeSettings(m_file, Settings{true, "Expert", 150});
    const std::string old = contents(m_file);
    setWriteFaultHook([](std::size_t) { return EROFS; });
    EXPECT_THROW(writeSettings(m_file, Settings{}), WriteError);
    setWriteFaultHook({});
    EXPECT_EQ(contents(m_file), old);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_dir)) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{kSettingsFileName});
}

} // namespace
} // namespace lettrix

// Files under faults: a folder that refuses writing, a disk that fills up part-way,
// a program killed while it writes, links, permissions, pipes, and the temporary
// files a crash leaves. Whatever happens, what is on disk is the old file or the
// new one, whole.
#include "TemporaryFolder.h"
#include "engine/records/BestScores.h"
#include "engine/records/ErrorReport.h"
#include "engine/records/FieldReader.h"
#include "engine/records/Options.h"
#include "engine/records/RuntimeError.h"
#include "engine/records/SavedGame.h"
#include "engine/records/TextFile.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace lettrix {
namespace {

namespace fs = std::filesystem;

using tests::contents;
using tests::put;

class FileFaults : public ::testing::Test {
protected:
    void SetUp() override { m_dir = tests::makeTemporaryFolder("lettrix-faults"); }
    // Emptying the hook lets later tests write normally; the owner gets back full rights on the
    // folder, which the read-only test takes away, so that remove_all can delete it.
    void TearDown() override {
        setWriteFaultHook({});
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_dir);
    }
    // The names in the folder, temporary files included.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(m_dir)) {
            out.push_back(entry.path().filename().string());
        }
        // Sorted so that comparisons do not depend on the order of the directory listing.
        std::sort(out.begin(), out.end());
        return out;
    }
    fs::path m_dir;
};

// Every writer of the program, writing its file into the folder.
struct Writer {
    const char* name;
    const char* file;
    void (*write)(const fs::path& file);
};

// One entry per writer, the appending one included, so each test below runs once per kind of file;
// the history writer writes a 20000-byte text.
const Writer kWriters[] = {
    {"Options", "option.ret", [](const fs::path& f) { writeOptions(f, Options{}); }},
    {"SavedGame", "Finale.par", [](const fs::path& f) { writeSavedGame(f, SavedGame{}); }},
    {"ScoreLine", "motrsco2.ret",
     [](const fs::path& f) {
         appendScoreLine(f, ScoreEntry{"Orla", "  90", "18,00", scoreKindText(ScoreKind::Classic, false)},
                         LocalTime{2026, 12, 13, 14, 30, 0}, "00:42:17");
     }},
    {"History", "histori.txt", [](const fs::path& f) { writeFileWhole(f, std::string(20000, 'h')); }},
};

// Runs each test below once for each writer in kWriters, inside the FileFaults folder.
class EveryWriter : public FileFaults, public ::testing::WithParamInterface<Writer> {};

TEST_P(EveryWriter, AFullDiskPartWayLeavesTheOldFileWholeAndNoTemporaryFile) {
    const fs::path file = m_dir / GetParam().file;
    const std::string old = std::string(9000, 'o') + "\r\n";
    put(file, old);
    // The disk fills up once the first piece is written.
    setWriteFaultHook([](std::size_t written) { return written > 0 ? ENOSPC : 0; });
    try {
        GetParam().write(file);
        // Reached only if the writer returned normally.
        FAIL() << "the write did not fail";
    } catch (const WriteError& failure) {
        EXPECT_EQ(failure.number(), errnum::kDiskFull);
        EXPECT_NE(std::string(failure.what()).find("Disque plein."), std::string::npos) << failure.what();
        EXPECT_NE(std::string(failure.what()).find(GetParam().file), std::string::npos) << failure.what();
    }
    // Even the appending writer leaves the old bytes exactly as they were.
    EXPECT_EQ(contents(file), old);
    // Only the target file is in the folder, so no temporary file outlives the failure.
    EXPECT_EQ(names(), std::vector<std::string>{GetParam().file});
}

TEST_P(EveryWriter, AReadOnlyFolderIsReportedAndLeavesTheOldFile) {
    const fs::path file = m_dir / GetParam().file;
    put(file, "ancien\r\n");
    fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec);
    // A user who can still write passes this check, and the test then cannot prove anything.
    if (::access(m_dir.c_str(), W_OK) == 0) {
        GTEST_SKIP() << "this user writes into read-only folders (root)";
    }
    try {
        GetParam().write(file);
        FAIL() << "the write did not fail";
    } catch (const WriteError& failure) {
        EXPECT_EQ(failure.number(), errnum::kPermissionDenied);
        EXPECT_NE(std::string(failure.what()).find("Permission refus"), std::string::npos);
    }
    EXPECT_EQ(contents(file), "ancien\r\n");
    EXPECT_EQ(names(), std::vector<std::string>{GetParam().file});
}

TEST_P(EveryWriter, AReadOnlyFileSystemIsReportedAsARefusal) {
    const fs::path file = m_dir / GetParam().file;
    put(file, "ancien\r\n");
    // Every piece fails with EROFS; only the exception type is checked, not its number.
    setWriteFaultHook([](std::size_t) { return EROFS; });
    EXPECT_THROW(GetParam().write(file), WriteError);
    EXPECT_EQ(contents(file), "ancien\r\n");
    EXPECT_EQ(names(), std::vector<std::string>{GetParam().file});
}

TEST_P(EveryWriter, KeepsASymbolicLinkAndTheFilesPermissions) {
    fs::create_directories(m_dir / "elsewhere");
    const fs::path target = m_dir / "elsewhere" / GetParam().file;
    const fs::path link = m_dir / GetParam().file;
    put(target, "ancien\r\n");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    // The link is relative, so it resolves to the file inside m_dir/elsewhere.
    fs::create_symlink(fs::path("elsewhere") / GetParam().file, link);
    GetParam().write(link);
    // After the write the link is still a link, the target holds the new bytes, and the target
    // keeps its owner read-write mode.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_NE(contents(target), "ancien\r\n");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    std::vector<std::string> expected{GetParam().file, "elsewhere"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names(), expected);
}

INSTANTIATE_TEST_SUITE_P(Files, EveryWriter, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileFaults, AScoreIsAppendedWholeOnALineOfItsOwn) {
    const fs::path file = m_dir / "motrsco1.ret";
    // A fragment without its line end, as a full disk left it before.
    put(file, "  90 13/12/26  14:30   Lou           90   18.00  00:42 Classique (auto).\r\n  75 11/12/");
    appendScoreLine(file, ScoreEntry{"Max", " 120", "24,00", scoreKindText(ScoreKind::Training, false)},
                    LocalTime{2026, 12, 13, 9, 5, 0}, "00:50:00");
    const std::vector<std::string> lines = readScoreLines(file);
    // The new score does not run on from the fragment: the fragment stays a line of its own and
    // the score starts on the next line.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "  75 11/12/");
    EXPECT_EQ(lines[2].substr(0, 5), " 120 ");
    // The fragment keeps what rank its first characters give it; the new score its own.
    EXPECT_EQ(rankScoreLines(lines).order, (std::vector<std::size_t>{2, 0, 1}));
}

TEST_F(FileFaults, AProgramKilledWhileWritingLeavesTheOldOrTheNewFileWhole) {
    const fs::path file = m_dir / "option.ret";
    const std::string a(200000, 'a');
    const std::string b(300000, 'b');
    put(file, a);
    for (int round = 0; round < 12; ++round) {
        // Each round forks a child that rewrites the file forever, alternating the b and a texts;
        // only SIGKILL ends it.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                writeFileWhole(file, i % 2 == 0 ? b : a);
            }
        }
        // The wait grows by 1700 microseconds a round, from 500 up to 19200, so the kills land at
        // different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 1700 * round));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string now = contents(file);
        EXPECT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
    }
    // What the kills left behind goes at the next start.
    removeStaleTemporaryFiles(m_dir);
    EXPECT_EQ(names(), std::vector<std::string>{"option.ret"});
}

TEST_F(FileFaults, StartUpRemovesOnlyOurOwnStaleTemporaryFiles) {
    for (const char* name :
         {".option.ret.123456.tmp", ".Finale.par.42.tmp", ".motrsco3.ret.7.tmp", ".histori.txt.999.tmp",
          ".notes.txt.12.tmp", ".option.ret.tmp", "option.ret", ".option.ret.12a.tmp", "Finale.par"}) {
        put(m_dir / name, "x");
    }
    // Four names match a file of the program followed by a number made only of digits. The unknown
    // notes file, the name with no number and the one with "12a" stay, as do the real files.
    EXPECT_EQ(removeStaleTemporaryFiles(m_dir), 4);
    EXPECT_EQ(names(), (std::vector<std::string>{".notes.txt.12.tmp", ".option.ret.12a.tmp",
                                                 ".option.ret.tmp", "Finale.par", "option.ret"}));
    // A missing folder gives 0 rather than an error.
    EXPECT_EQ(removeStaleTemporaryFiles(m_dir / "missing"), 0);
}

TEST_F(FileFaults, APipeInPlaceOfAFileIsRefusedAtOnce) {
    const fs::path pipe = m_dir / "Finale.par";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    try {
        // Opening a FIFO for reading with no writer would block, so the saved-game reader must
        // refuse it with kPathFileAccess.
        readSavedGameFile(pipe);
        FAIL() << "a pipe was read as a saved game";
    } catch (const RuntimeError& failure) {
        EXPECT_EQ(failure.number(), errnum::kPathFileAccess);
    }
    EXPECT_THROW(FieldReader::fromFile(pipe), RuntimeError);
    Options options;
    options.soloName = "Changed";
    // readOptions returns false and puts every field back to its default, including the changed
    // name.
    EXPECT_FALSE(readOptions(pipe, options));
    EXPECT_EQ(options, Options{});
    EXPECT_THROW(readScoreLines(pipe), RuntimeError);
}

TEST_F(FileFaults, AFailedWriteIsReportedButNeverEndsTheProgram) {
    ErrorCounters counters;
    // Built with its last field true, this report never makes countReport return true and never
    // raises errorReportCount, however often it comes.
    ErrorReport failedSave{"Disque plein.", errnum::kDiskFull, "114", true};
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(countReport(counters, failedSave));
    }
    EXPECT_EQ(counters.errorReportCount, 0);
    const ErrorReport other{"Type incompatible.", errnum::kTypeMismatch, "116"};
    EXPECT_FALSE(countReport(counters, other));
    EXPECT_FALSE(countReport(counters, other));
    // A report without that flag makes countReport return true on its third occurrence.
    EXPECT_TRUE(countReport(counters, other));
}

} // namespace
} // namespace lettrix

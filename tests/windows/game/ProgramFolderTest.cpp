/*
 * Checks the helpers that decide where the program keeps its files. chooseProgramFolder picks the
 * writable folder from three candidates, or gives a French problem text when none works.
 * readOnlyDataFolders and findDataFile find shipped data such as the help page, and ProgramWindows
 * turns that page into the URLs its buttons open. SingleInstance takes a lock file so that only
 * one copy runs. The folder tests build their files and folders inside a QTemporaryDir.
 */
#include "windows/base/ProgramFolder.h"

#include "lettrix/Version.h"
#include "windows/base/Program.h"
#include "windows/base/SingleInstance.h"
#include "windows/game/ProgramWindows.h"
#include "windows/support/ScriptedPrompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace lettrix {
namespace {

// Where the player's files go: the command line wins over LETTRIX_DIR, which wins
// over the user's data folder; a missing folder is made and said to be new.
struct FolderCase {
    const char* name;
    const char* commandLine;
    const char* environment;
    const char* userData;
    const char* expected; // relative to the test folder
    bool existsBefore;
};

class ProgramFolderChoice : public ::testing::TestWithParam<FolderCase> {};

TEST_P(ProgramFolderChoice, PicksTheFirstGivenAndMakesIt) {
    const FolderCase& c = GetParam();
    QTemporaryDir dir;
    // Maps a relative path into the temporary folder. An empty string stays an empty QString,
    // which is how a case says that a source was not given, as the "Variable" case does for the
    // command line.
    const auto in = [&](const char* relative) {
        return *relative ? dir.filePath(QString::fromUtf8(relative)) : QString();
    };
    // Making the expected folder first lets the case check that an existing folder is used as it
    // is and reported as not created.
    if (c.existsBefore) {
        ASSERT_TRUE(QDir().mkpath(in(c.expected)));
    }
    const ProgramFolder folder = chooseProgramFolder(in(c.commandLine), in(c.environment), in(c.userData));
    EXPECT_TRUE(folder.problem.isEmpty()) << folder.problem.toStdString();
    EXPECT_EQ(folder.path, in(c.expected));
    EXPECT_TRUE(QFileInfo(folder.path).isDir());
    // created is true only when chooseProgramFolder made the folder itself, so in every case it is
    // the opposite of existsBefore.
    EXPECT_EQ(folder.created, !c.existsBefore);
}

// Five cases walk down the order. The first three each drop the source above the one chosen, and
// the last two start with the chosen folder already on disk.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramFolderChoice,
    ::testing::Values(FolderCase{"CommandLine", "portable/copy", "env", "home/.local/share/lettrix",
                                 "portable/copy", false},
                      FolderCase{"Variable", "", "env", "home/.local/share/lettrix", "env", false},
                      FolderCase{"UserData", "", "", "home/.local/share/lettrix", "home/.local/share/lettrix",
                                 false},
                      FolderCase{"ExistingUserData", "", "", "data", "data", true},
                      FolderCase{"ExistingCommandLine", "mine", "", "data", "mine", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramFolder, AFolderThatCannotBeHadIsAProblemInFrench) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("un-fichier")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // A path that names a plain file is refused, not used, and the returned path is empty.
    const ProgramFolder onAFile = chooseProgramFolder(file.fileName(), {}, {});
    EXPECT_TRUE(onAFile.path.isEmpty());
    EXPECT_TRUE(onAFile.problem.contains(QStringLiteral("n'est pas un dossier")));

    // Below a plain file no folder can be made, not even by the administrator.
    const ProgramFolder below = chooseProgramFolder(file.fileName() + QStringLiteral("/sous"), {}, {});
    EXPECT_TRUE(below.path.isEmpty());
    EXPECT_TRUE(below.problem.startsWith(QStringLiteral("Impossible de créer le dossier")));

    // With all three sources empty, the problem text points the player to the --dossier option.
    const ProgramFolder none = chooseProgramFolder({}, {}, {});
    EXPECT_TRUE(none.path.isEmpty());
    EXPECT_TRUE(none.problem.contains(QStringLiteral("--dossier")));
}

TEST(ProgramFolder, ReadOnlyDataIsFoundBesideTheProgramsInstallTree) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("prefix"));
    ASSERT_TRUE(QDir().mkpath(prefix + QStringLiteral("/bin")));
    ASSERT_TRUE(QDir().mkpath(prefix + QStringLiteral("/share/lettrix")));
    QFile help(prefix + QStringLiteral("/share/lettrix/AideMM.html"));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();

    // The data folder beside bin, share/lettrix under the same prefix, comes first, then the
    // program's own folder, then the configured one.
    const QStringList folders =
        readOnlyDataFolders(prefix + QStringLiteral("/bin"), QStringLiteral("/configured/data"));
    EXPECT_EQ(folders, (QStringList{prefix + QStringLiteral("/share/lettrix"),
                                    prefix + QStringLiteral("/bin"), QStringLiteral("/configured/data")}));
    // findDataFile returns the full path in the first listed folder that holds the name, and an
    // empty string when no folder holds it.
    EXPECT_EQ(findDataFile(folders, QStringLiteral("AideMM.html")), help.fileName());
    EXPECT_TRUE(findDataFile(folders, QStringLiteral("Odmdic.ret")).isEmpty());
    // The player's own copy in the program's folder comes first.
    EXPECT_EQ(findDataFile(QStringList{prefix + QStringLiteral("/share/lettrix")} + folders,
                           QStringLiteral("AideMM.html")),
              help.fileName());
}

TEST(ProgramAddresses, WithoutAddressesTheButtonsOpenTheHelpOnTheWordList) {
    ProgramState state;
    ScriptedPrompter prompter;
    SeededRandom random(1);
    // Only the source tree's data folder is given, so the help page found is the one shipped with
    // the sources.
    ProgramWindows program(state, prompter, random, {QStringLiteral(LETTRIX_SOURCE_DATA_DIR)});
    state.appDir = QDir::tempPath().toStdString();

    const QUrl help = program.helpUrl(QString::fromLatin1(kHelpWordListSection));
    ASSERT_TRUE(help.isLocalFile());
    EXPECT_EQ(QFileInfo(help.toLocalFile()).fileName(), QStringLiteral("AideMM.html"));
    // The web page and download buttons fall back to the help URL only when no address is built
    // in; otherwise these two checks are skipped.
    if (QString::fromUtf8(version::kWebPage).isEmpty()) {
        EXPECT_EQ(program.webPageUrl(), help);
    }
    if (QString::fromUtf8(version::kWordListDownload).isEmpty()) {
        EXPECT_EQ(program.wordListDownloadUrl(), help);
    }
    // The section the buttons open exists in the help document.
    QFile document(help.toLocalFile());
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    // The anchor is searched for as raw bytes in the file, so renaming the section id in the help
    // page makes this fail.
    EXPECT_TRUE(document.readAll().contains("id=\"liste-de-mots\""));

    // Without a help document there is nothing to open (never an address that does not exist).
    ProgramWindows bare(state, prompter, random, {});
    EXPECT_TRUE(bare.helpUrl().isEmpty());
}

TEST(SingleInstance, AFolderThatCannotHoldTheLockIsPassedOver) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("pas-un-dossier")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString spare = dir.filePath(QStringLiteral("secours"));
    // The first folder lies under a plain file and can never be made, so the lock has to fall
    // through to the spare folder.
    const QStringList folders{file.fileName() + QStringLiteral("/run"), spare};

    SingleInstance first(folders);
    // acquire treats a folder that cannot hold the lock as unusable, not as a sign that another
    // copy holds it.
    ASSERT_TRUE(first.acquire()) << "an unusable runtime folder is no other copy";
    EXPECT_EQ(first.lockPath(), spare + QStringLiteral("/lettrix.lock"));
    // The lock in its other place still refuses a second copy.
    SingleInstance second(folders);
    EXPECT_FALSE(second.acquire());
    EXPECT_TRUE(second.lockPath().isEmpty());

    // No folder at all can hold it: the program runs without a lock.
    SingleInstance nowhere(QStringList{file.fileName() + QStringLiteral("/run")});
    EXPECT_TRUE(nowhere.acquire());
    // acquire still returns true here, but lockPath stays empty because no lock file exists.
    EXPECT_TRUE(nowhere.lockPath().isEmpty());
}

TEST(SingleInstance, OfTwoCopiesStartedTogetherExactlyOneRuns) {
    QTemporaryDir dir;
    for (int round = 0; round < 50; ++round) {
        SingleInstance a(dir.path());
        SingleInstance b(dir.path());
        // Each thread bumps ready and spins until it reaches 2, so the two acquire calls start as
        // close together as possible.
        std::atomic<int> ready{0};
        bool gotA = false;
        bool gotB = false;
        const auto race = [&ready](SingleInstance& copy, bool& got) {
            ++ready;
            while (ready.load() < 2) {
            }
            // Each thread writes only its own flag, and the flags are read only after both joins.
            got = copy.acquire();
        };
        std::thread ta(race, std::ref(a), std::ref(gotA));
        std::thread tb(race, std::ref(b), std::ref(gotB));
        ta.join();
        tb.join();
        // Exactly one copy must win, never both and never neither. Fifty rounds, each with fresh
        // objects in the same folder, give the race many chances to show.
        ASSERT_NE(gotA, gotB) << "round " << round;
    }
}

} // namespace
} // namespace lettrix

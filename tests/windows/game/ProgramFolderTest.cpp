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
#include <unistd.h>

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
    const auto in = [&](const char* relative) {
        return *relative ? dir.filePath(QString::fromUtf8(relative)) : QString();
    };
    if (c.existsBefore) {
        ASSERT_TRUE(QDir().mkpath(in(c.expected)));
    }
    const ProgramFolder folder = chooseProgramFolder(in(c.commandLine), in(c.environment), in(c.userData));
    EXPECT_TRUE(folder.problem.isEmpty()) << folder.problem.toStdString();
    EXPECT_EQ(folder.path, in(c.expected));
    EXPECT_TRUE(QFileInfo(folder.path).isDir());
    EXPECT_EQ(folder.created, !c.existsBefore);
}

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

    const ProgramFolder onAFile = chooseProgramFolder(file.fileName(), {}, {});
    EXPECT_TRUE(onAFile.path.isEmpty());
    EXPECT_TRUE(onAFile.problem.contains(QStringLiteral("n'est pas un dossier")));

    // Below a plain file no folder can be made, not even by the administrator.
    const ProgramFolder below = chooseProgramFolder(file.fileName() + QStringLiteral("/sous"), {}, {});
    EXPECT_TRUE(below.path.isEmpty());
    EXPECT_TRUE(below.problem.startsWith(QStringLiteral("Impossible de créer le dossier")));

    const ProgramFolder none = chooseProgramFolder({}, {}, {});
    EXPECT_TRUE(none.path.isEmpty());
    EXPECT_TRUE(none.problem.contains(QStringLiteral("--dossier")));
}

// Without creating, a missing folder is only named, and one that could never be
// made is the same problem as at a real start.
TEST(ProgramFolder, ACheckNamesTheFolderAndMakesNothing) {
    QTemporaryDir dir;
    const QString wanted = dir.filePath(QStringLiteral("home/.local/share/lettrix"));
    const ProgramFolder named = chooseProgramFolder({}, {}, wanted, false);
    EXPECT_TRUE(named.problem.isEmpty());
    EXPECT_EQ(named.path, wanted);
    EXPECT_FALSE(named.created);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("home"))));

    QFile file(dir.filePath(QStringLiteral("un-fichier")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const ProgramFolder below = chooseProgramFolder(file.fileName() + QStringLiteral("/a/b"), {}, {}, false);
    EXPECT_TRUE(below.problem.startsWith(QStringLiteral("Impossible de créer le dossier")));
}

// lettrix.ini: in the configuration folder, where the file an earlier version left
// in the game's folder is moved once; in the game's folder when the player chose it
// or no configuration folder can be had.
struct SettingsCase {
    const char* name;
    bool oldFile;       // a lettrix.ini in the game's folder ("old")
    bool newFile;       // one in the configuration folder already ("new")
    bool folderChosen;  // --dossier or LETTRIX_DIR
    const char* config; // the configuration folder, relative; "" for none; "blocked/x" under a plain file
    bool create;
    const char* expectedPath; // relative
    bool moved;
    const char* oldFileLeft; // without create: the file still to be moved
    const char* oldContent;  // what the old file holds afterwards; "" when gone
    const char* newContent;  // what the configuration folder's file holds; "" when none
};

class SettingsPlacement : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsPlacement, KeepsTheFileWhereItBelongs) {
    const SettingsCase& c = GetParam();
    QTemporaryDir dir;
    const QString game = dir.filePath(QStringLiteral("game"));
    ASSERT_TRUE(QDir().mkpath(game));
    const auto write = [](const QString& path, const char* text) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    const auto read = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    };
    const QString oldPath = QDir(game).filePath(QStringLiteral("lettrix.ini"));
    const QString config = *c.config ? dir.filePath(QString::fromUtf8(c.config)) : QString();
    const QString newPath =
        config.isEmpty() ? QString() : QDir(config).filePath(QStringLiteral("lettrix.ini"));
    if (c.oldFile) {
        write(oldPath, "old");
    }
    if (c.newFile) {
        write(newPath, "new");
    }
    QFile(dir.filePath(QStringLiteral("blocked"))).open(QIODevice::WriteOnly);

    const SettingsPlace place = placeSettingsFile(game, c.folderChosen, config, c.create);
    EXPECT_EQ(place.path, dir.filePath(QString::fromUtf8(c.expectedPath)));
    EXPECT_EQ(place.movedFrom, c.moved ? oldPath : QString());
    EXPECT_EQ(place.oldFile, *c.oldFileLeft ? dir.filePath(QString::fromUtf8(c.oldFileLeft)) : QString());
    EXPECT_EQ(read(oldPath), c.oldContent);
    if (!newPath.isEmpty()) {
        EXPECT_EQ(read(newPath), c.newContent);
    }
    if (!c.create && !c.newFile && !config.isEmpty()) {
        EXPECT_FALSE(QFileInfo::exists(config)) << "a check makes no folder";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsPlacement,
    ::testing::Values(SettingsCase{"OldFileMovedOnce", true, false, false, "conf/lettrix", true,
                                   "conf/lettrix/lettrix.ini", true, "", "", "old"},
                      SettingsCase{"NewPlayer", false, false, false, "conf/lettrix", true,
                                   "conf/lettrix/lettrix.ini", false, "", "", ""},
                      SettingsCase{"NewFileWinsOldOneLeftAlone", true, true, false, "conf/lettrix", true,
                                   "conf/lettrix/lettrix.ini", false, "", "old", "new"},
                      SettingsCase{"ChosenFolderKeepsItsFile", true, false, true, "conf/lettrix", true,
                                   "game/lettrix.ini", false, "", "old", ""},
                      SettingsCase{"NoConfigurationFolder", true, false, false, "", true, "game/lettrix.ini",
                                   false, "", "old", ""},
                      SettingsCase{"ConfigurationFolderCannotBeMade", true, false, false, "blocked/lettrix",
                                   true, "game/lettrix.ini", false, "", "old", ""},
                      SettingsCase{"CheckOnlyNamesTheMove", true, false, false, "conf/lettrix", false,
                                   "conf/lettrix/lettrix.ini", false, "game/lettrix.ini", "old", ""},
                      SettingsCase{"CheckAfterTheMove", false, true, false, "conf/lettrix", false,
                                   "conf/lettrix/lettrix.ini", false, "", "", "new"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramFolder, ReadOnlyDataIsFoundBesideTheProgramsInstallTree) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("prefix"));
    ASSERT_TRUE(QDir().mkpath(prefix + QStringLiteral("/bin")));
    ASSERT_TRUE(QDir().mkpath(prefix + QStringLiteral("/share/lettrix")));
    QFile help(prefix + QStringLiteral("/share/lettrix/AideMM.html"));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();

    const QStringList folders =
        readOnlyDataFolders(prefix + QStringLiteral("/bin"), QStringLiteral("/configured/data"));
    EXPECT_EQ(folders, (QStringList{prefix + QStringLiteral("/share/lettrix"),
                                    prefix + QStringLiteral("/bin"), QStringLiteral("/configured/data")}));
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
    ProgramWindows program(state, prompter, random, {QStringLiteral(LETTRIX_SOURCE_DATA_DIR)});
    state.appDir = QDir::tempPath().toStdString();

    const QUrl help = program.helpUrl(QString::fromLatin1(kHelpWordListSection));
    ASSERT_TRUE(help.isLocalFile());
    EXPECT_EQ(QFileInfo(help.toLocalFile()).fileName(), QStringLiteral("AideMM.html"));
    if (QString::fromUtf8(version::kWebPage).isEmpty()) {
        EXPECT_EQ(program.webPageUrl(), help);
    }
    if (QString::fromUtf8(version::kWordListDownload).isEmpty()) {
        EXPECT_EQ(program.wordListDownloadUrl(), help);
    }
    // The section the buttons open exists in the help document.
    QFile document(help.toLocalFile());
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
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
    const QString program = dir.filePath(QStringLiteral("jeu"));
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
    const bool readOnly =
        !QFileInfo(program).isWritable() || ::access(program.toLocal8Bit().constData(), W_OK) != 0;
    const QString spare = dir.filePath(QStringLiteral("secours"));
    const QStringList folders{file.fileName() + QStringLiteral("/run"), spare};

    SingleInstance first(program, folders);
    ASSERT_TRUE(first.acquire()) << "a folder that cannot hold the lock is no other copy";
    if (readOnly) {
        // A read-only program folder: the lock goes to the spare folder, named after the folder.
        EXPECT_EQ(first.lockPath(), spare + QStringLiteral("/") + SingleInstance::spareLockFileName(program));
    }
    // The lock in its place still refuses a second copy.
    SingleInstance second(program, folders);
    EXPECT_FALSE(second.acquire());
    EXPECT_TRUE(second.lockPath().isEmpty());
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // No place at all can hold it: the program runs without a lock.
    SingleInstance nowhere(file.fileName() + QStringLiteral("/jeu"),
                           {file.fileName() + QStringLiteral("/run")});
    EXPECT_TRUE(nowhere.acquire());
    EXPECT_TRUE(nowhere.lockPath().isEmpty());
}

// Two environments: copies whose runtime folders differ (one without any) never
// share a program folder, reached by any path; copies on two folders run together.
TEST(SingleInstance, TheLockIsTiedToTheProgramFolder) {
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("jeu"));
    const QString other = dir.filePath(QStringLiteral("autre"));
    const QString link = dir.filePath(QStringLiteral("lien"));
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(QDir().mkpath(other));
    ASSERT_TRUE(QFile::link(program, link));
    const QStringList runtimeA{dir.filePath(QStringLiteral("run-a"))};
    const QStringList runtimeB{dir.filePath(QStringLiteral("run-b"))};

    SingleInstance first(program, runtimeA);
    ASSERT_TRUE(first.acquire());
    EXPECT_EQ(first.lockPath(), QDir(program).filePath(SingleInstance::lockFileName()));
    SingleInstance otherRuntime(program, runtimeB);
    EXPECT_FALSE(otherRuntime.acquire());
    SingleInstance noRuntime(program, {});
    EXPECT_FALSE(noRuntime.acquire());
    SingleInstance throughLink(link, runtimeB);
    EXPECT_FALSE(throughLink.acquire());
    SingleInstance otherFolder(other, runtimeA);
    EXPECT_TRUE(otherFolder.acquire());
    first.release();
    EXPECT_TRUE(otherRuntime.acquire());
    // The spare names of the same folder agree whatever the path taken to it.
    EXPECT_EQ(SingleInstance::spareLockFileName(link), SingleInstance::spareLockFileName(program));
    EXPECT_NE(SingleInstance::spareLockFileName(other), SingleInstance::spareLockFileName(program));
}

TEST(SingleInstance, OfTwoCopiesStartedTogetherExactlyOneRuns) {
    QTemporaryDir dir;
    for (int round = 0; round < 50; ++round) {
        SingleInstance a(dir.path());
        SingleInstance b(dir.path());
        std::atomic<int> ready{0};
        bool gotA = false;
        bool gotB = false;
        const auto race = [&ready](SingleInstance& copy, bool& got) {
            ++ready;
            while (ready.load() < 2) {
            }
            got = copy.acquire();
        };
        std::thread ta(race, std::ref(a), std::ref(gotA));
        std::thread tb(race, std::ref(b), std::ref(gotB));
        ta.join();
        tb.join();
        ASSERT_NE(gotA, gotB) << "round " << round;
    }
}

} // namespace
} // namespace lettrix

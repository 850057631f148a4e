#include "DesktopBrowser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace webopen::test {
namespace {

// A desktop of our own: a folder standing for PATH, holding the programs a case puts there.
class DesktopBrowserTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    void writeFile(const QString& name, const QByteArray& content, bool executable) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable) {
            permissions |= QFile::ExeOwner;
        }
        ASSERT_TRUE(file.setPermissions(permissions));
    }
    void makeProgram(const QString& name) const { writeFile(name, "#!/bin/sh\nexit 0\n", true); }

    // {dir} in a case's text stands for the test folder.
    QString expand(const char* text) const {
        return QString::fromUtf8(text).replace(QStringLiteral("{dir}"), dir.path());
    }
};

struct FindCase {
    const char* name;
    std::vector<const char*> programs; // executables in the folder
    std::vector<const char*> others;   // plain files, not executable
    const char* browserVariable;       // nullptr: BROWSER unset
    bool folderOnPath;
    const char* wanted; // the program found; "" for none
};

// Test names and failures show the case by its name.
void PrintTo(const FindCase& c, std::ostream* os) {
    *os << c.name;
}

class FindTest : public DesktopBrowserTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindTest, FindsTheBrowserTheDesktopWouldUse) {
    const FindCase& c = GetParam();
    ASSERT_TRUE(dir.isValid());
    for (const char* program : c.programs) {
        makeProgram(QString::fromUtf8(program));
    }
    for (const char* other : c.others) {
        writeFile(QString::fromUtf8(other), "not a program\n", false);
    }
    QProcessEnvironment environment;
    if (c.folderOnPath) {
        environment.insert(QStringLiteral("PATH"), expand("/nonexistent-folder:{dir}"));
    }
    if (c.browserVariable != nullptr) {
        environment.insert(QStringLiteral("BROWSER"), expand(c.browserVariable));
    }

    EXPECT_EQ(DesktopBrowser(environment).find(), expand(c.wanted));
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, FindTest,
    ::testing::Values(
        FindCase{"XdgOpenOnPath", {"xdg-open", "x-www-browser"}, {}, nullptr, true, "{dir}/xdg-open"},
        FindCase{"DebianDefaultBrowser", {"x-www-browser"}, {}, nullptr, true, "{dir}/x-www-browser"},
        FindCase{"NothingOnPath", {"firefox"}, {"xdg-open"}, nullptr, true, ""},
        // An environment without PATH must not fall back to the real system's programs.
        FindCase{"NoPathAtAll", {"xdg-open"}, {}, nullptr, false, ""},
        FindCase{"BrowserVariableFirst", {"xdg-open", "mybrowser"}, {}, "mybrowser", true, "{dir}/mybrowser"},
        FindCase{"FirstUsableEntry",
                 {"xdg-open", "second"},
                 {"plainfile"},
                 "missing:{dir}/plainfile::second:xdg-open",
                 true,
                 "{dir}/second"},
        FindCase{"EntryAsFullPath", {"mybrowser"}, {}, "{dir}/mybrowser", false, "{dir}/mybrowser"},
        FindCase{
            "EntryWithPlaceholder", {"xdg-open", "mybrowser"}, {}, " mybrowser %s ", true, "{dir}/mybrowser"},
        // Options would need a shell to be read; such an entry is passed over.
        FindCase{"EntryWithOptionsSkipped",
                 {"xdg-open", "mybrowser"},
                 {},
                 "mybrowser --new-window",
                 true,
                 "{dir}/xdg-open"},
        FindCase{"NoUsableEntryFallsBack", {"xdg-open"}, {}, "missing:", true, "{dir}/xdg-open"},
        FindCase{"EmptyVariable", {"xdg-open"}, {}, "", true, "{dir}/xdg-open"}),
    [](const ::testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

TEST_F(DesktopBrowserTest, StartHandsTheAddressOverAsOneArgumentWithoutAShell) {
    ASSERT_TRUE(dir.isValid());
    // The stand-in browser writes how many arguments it got and each of them, then
    // renames its notes into place so that the test never reads them half written.
    writeFile("browser",
              "#!/bin/sh\n"
              "out=\"$(dirname \"$0\")/arguments\"\n"
              "printf '%s\\n' \"$#\" > \"$out.part\"\n"
              "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.part\"; done\n"
              "mv \"$out.part\" \"$out\"\n",
              true);
    const QString address =
        QStringLiteral("https://example.org/a b?x=1&y=$(touch pwned);`touch pwned`|'q'\"*");

    ASSERT_TRUE(DesktopBrowser(QProcessEnvironment()).start(path("browser"), address));

    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path("arguments")); }, 10000));
    QFile notes(path("arguments"));
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(notes.readAll()), QStringLiteral("1\n") + address + QStringLiteral("\n"));
    EXPECT_FALSE(QFile::exists(path("pwned")));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("pwned")));
}

TEST_F(DesktopBrowserTest, StartOfAMissingProgramFails) {
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(
        DesktopBrowser(QProcessEnvironment()).start(path("no-such-browser"), "https://example.org/"));
}

} // namespace
} // namespace webopen::test

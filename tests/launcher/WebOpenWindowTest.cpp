/*
 * Tests the launcher window against a fake browser and a fake prompter. The window starts a 100 ms
 * connect timer when it is built. The connect step finds and starts the browser, or warns, and
 * then starts a 1.5 s end timer. That timer asks the prompter to end the program. Most tests call
 * openWebPage and endLauncher directly, and one test runs the real event loop from show to end.
 */
#include "WebOpenWindow.h"

#include "FakeBrowser.h"
#include "FakeLauncherPrompter.h"
#include "WebPage.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace webopen::test {
namespace {

class FrmInternetTest : public ::testing::Test {
protected:
    FakeBrowser browser;
    FakeLauncherPrompter prompter;

    // Looks a child up by object name and returns null when none exists or when it is of another
    // type.
    template <typename T> static T* child(const QWidget& window, const char* name) {
        return window.findChild<T*>(QString::fromLatin1(name));
    }
};

TEST_F(FrmInternetTest, WindowIsTheFixedWhiteBoxWithTheAddressInItsFrame) {
    WebOpenWindow window(browser, prompter);

    EXPECT_EQ(window.objectName(), "FrmInternet");
    EXPECT_TRUE(window.windowTitle().isEmpty());
    // 4470 x 1110 twips at 15 twips a pixel, and the user cannot resize it.
    EXPECT_EQ(window.size(), QSize(298, 74));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    // A border without caption, close box, minimise or maximise box.
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::Window));
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
    for (Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint}) {
        EXPECT_FALSE(flags.testFlag(hint)) << hint;
    }
    EXPECT_TRUE(window.autoFillBackground());
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::white));

    auto* fra = child<QGroupBox>(window, "Fra");
    ASSERT_NE(fra, nullptr);
    EXPECT_EQ(fra->title(), "Connect to :");
    // Checks that the frame lies fully inside the window, and the label fully inside the frame.
    EXPECT_TRUE(window.rect().contains(fra->geometry()));

    auto* lblUrl = child<QLabel>(window, "LblUrl");
    ASSERT_NE(lblUrl, nullptr);
    EXPECT_EQ(lblUrl->parentWidget(), fra);
    EXPECT_EQ(lblUrl->text(), QString::fromUtf8(kWebPage));
    EXPECT_TRUE(fra->rect().contains(lblUrl->geometry()));
    // The label must be at least as wide as its size hint, so the address is not clipped.
    EXPECT_GE(lblUrl->width(), lblUrl->sizeHint().width()) << "the address must show whole";
    EXPECT_EQ(lblUrl->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(lblUrl->font().underline());
    EXPECT_DOUBLE_EQ(lblUrl->font().pointSizeF(), 9.75);
    EXPECT_EQ(lblUrl->font().styleHint(), QFont::SansSerif);
}

TEST_F(FrmInternetTest, WindowSitsAtAQuarterOfTheFreeSpace) {
    WebOpenWindow window(browser, prompter);
    const QRect screen = window.screen()->geometry();

    // The free space is halved twice. For example, on a 1920 x 1080 screen the window sits at
    // ((1920 - 298) / 4, (1080 - 74) / 4) = (405, 251), using integer division.
    EXPECT_EQ(window.pos(),
              QPoint(screen.left() + (screen.width() - 298) / 4, screen.top() + (screen.height() - 74) / 4));
}

// Building the window only arms the timer. No browser is started until the event loop fires it.
TEST_F(FrmInternetTest, LoadStartsOnlyTheConnectTimer) {
    WebOpenWindow window(browser, prompter);

    auto* timConnect = child<QTimer>(window, "TimConnect");
    auto* timEnd = child<QTimer>(window, "TimEnd");
    ASSERT_NE(timConnect, nullptr);
    ASSERT_NE(timEnd, nullptr);
    EXPECT_TRUE(timConnect->isActive());
    EXPECT_TRUE(timConnect->isSingleShot());
    EXPECT_EQ(timConnect->interval(), 100);
    EXPECT_FALSE(timEnd->isActive());
    EXPECT_TRUE(timEnd->isSingleShot());
    EXPECT_TRUE(browser.starts.empty());
}

// What the connect step does for each state of the desktop's browser.
struct Outcome {
    const char* name;
    QString program;     // what the lookup finds; empty: nothing
    bool startSucceeds;  // what starting it gives
    // 0 when nothing is found, because the step never calls start without a program.
    size_t startsWanted; // how many starts are tried
    // Empty when the step must show no warning.
    std::optional<FakeLauncherPrompter::Warning> warning;
};

// Test names and failures show the case by its name.
void PrintTo(const Outcome& outcome, std::ostream* os) {
    *os << outcome.name;
}

class ConnectStepTest : public FrmInternetTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(ConnectStepTest, OpensThePageOrWarnsThenEndsOnlyAfterTheWait) {
    const Outcome& outcome = GetParam();
    browser.program = outcome.program;
    browser.startSucceeds = outcome.startSucceeds;
    WebOpenWindow window(browser, prompter);
    auto* timConnect = child<QTimer>(window, "TimConnect");
    auto* timEnd = child<QTimer>(window, "TimEnd");

    // Runs the connect step at once instead of waiting for TimConnect.
    window.openWebPage();

    ASSERT_EQ(browser.starts.size(), outcome.startsWanted);
    if (outcome.startsWanted > 0) {
        EXPECT_EQ(browser.starts[0].program, outcome.program);
        EXPECT_EQ(browser.starts[0].address, QString::fromUtf8(kWebPage));
    }
    if (outcome.warning) {
        ASSERT_EQ(prompter.warnings.size(), 1u);
        EXPECT_EQ(prompter.warnings[0].text, outcome.warning->text);
        EXPECT_EQ(prompter.warnings[0].title, outcome.warning->title);
        // The fake notes whether TimEnd was running when the warning came. It must be off, because
        // the wait begins only after the box returns.
        EXPECT_FALSE(prompter.warnings[0].timEndRunning) << "the wait starts once the box is closed";
    } else {
        EXPECT_TRUE(prompter.warnings.empty());
    }
    EXPECT_FALSE(timConnect->isActive());
    EXPECT_TRUE(timEnd->isActive());
    EXPECT_EQ(timEnd->interval(), 1500);
    // The program must not end inside the connect step. It ends only after the wait.
    EXPECT_EQ(prompter.endCount, 0);

    // Stands in for TimEnd firing.
    window.endLauncher();

    EXPECT_EQ(prompter.endCount, 1);
    EXPECT_FALSE(timEnd->isActive());
}

INSTANTIATE_TEST_SUITE_P(
    Browser, ConnectStepTest,
    ::testing::Values(Outcome{"FoundAndStarted", "/usr/bin/xdg-open", true, 1, std::nullopt},
                      Outcome{"NotFound", QString(), true, 0,
                              FakeLauncherPrompter::Warning{"Could not your Browser", "Browser Not Found"}},
                      Outcome{"FoundButFailing", "/usr/bin/xdg-open", false, 1,
                              FakeLauncherPrompter::Warning{"Web Page not Opened", "URL Failed"}}),
    [](const ::testing::TestParamInfo<Outcome>& info) { return std::string(info.param.name); });

TEST_F(FrmInternetTest, TheAddressShownIsHandedOverAsItStands) {
    browser.program = QStringLiteral("/usr/bin/xdg-open");
    const QString address = QStringLiteral("https://example.org/a b?x=1&y=$(id);`ls`|'q'\"");
    // The third argument replaces the default address for both the label and the start.
    WebOpenWindow window(browser, prompter, address);

    window.openWebPage();

    EXPECT_EQ(child<QLabel>(window, "LblUrl")->text(), address);
    ASSERT_EQ(browser.starts.size(), 1u);
    // Spaces, quotes and shell characters reach the browser unchanged.
    EXPECT_EQ(browser.starts[0].address, address);
}

TEST_F(FrmInternetTest, ShownWindowOpensThePageAndEndsByItself) {
    browser.program = QStringLiteral("/usr/bin/xdg-open");
    QElapsedTimer clock;
    clock.start();
    WebOpenWindow window(browser, prompter);
    window.show();

    // Waits up to 10 s on the real event loop for both timers to fire.
    ASSERT_TRUE(QTest::qWaitFor([&] { return prompter.endCount > 0; }, 10000));

    EXPECT_EQ(browser.starts.size(), 1u);
    EXPECT_TRUE(prompter.warnings.empty());
    EXPECT_EQ(prompter.endCount, 1);
    // The page opens after 100 ms and the end comes 1.5 s after that, never sooner.
    EXPECT_GE(clock.elapsed(), 1500);
}

} // namespace
} // namespace webopen::test

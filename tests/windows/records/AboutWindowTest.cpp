/*
 * Tests of the about window, opened over a plain QWidget that starts disabled. Closing through the
 * Fermer button, or through Enter reaching that default button, must delete the window and enable
 * the widget again. Closing must also work after the widget has been destroyed. The last test
 * checks the fixed label texts, the version, the read-only web address and the fixed size.
 */
#include "windows/records/AboutWindow.h"

#include "engine/game/Random.h"
#include "lettrix/Version.h"
#include "windows/base/Program.h"
#include "windows/base/ProgramState.h"
#include "windows/game/ProgramWindows.h"
#include "windows/support/ScriptedPrompter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace lettrix {
namespace {

class FrmApTest : public ::testing::Test {
protected:
    ProgramState state;
    ScriptedPrompter prompter;
    SeededRandom random{1};
    // The source data folder is passed so the program starts with its data.
    ProgramWindows program{state, prompter, random, {QStringLiteral(LETTRIX_SOURCE_DATA_DIR)}};
    // Stands for the game window, which the about window disables while it is open.
    std::unique_ptr<QWidget> game = std::make_unique<QWidget>();
    // A QPointer becomes null once the window is deleted, which is how the tests see that it
    // closed. Deleting a null QPointer in TearDown does nothing.
    QPointer<AboutWindow> about;

    void SetUp() override {
        // Disabled first, so the tests can show that closing the about window enables it again.
        game->setEnabled(false);
        about = new AboutWindow(program, game.get());
        about->show();
    }
    void TearDown() override { delete about; }

    template <typename T> T* part(const char* name) {
        T* found = about->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Runs pending deleteLater calls, which is when a closed window is actually destroyed.
    static void deleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(FrmApTest, FermerClosesAndEnablesTheGameWindowAgain) {
    part<QPushButton>("CmdFerme")->click();
    deleteClosedWindows();

    EXPECT_TRUE(about.isNull());
    EXPECT_TRUE(game->isEnabled());
}

TEST_F(FrmApTest, EnterClosesThroughTheDefaultButton) {
    EXPECT_TRUE(part<QPushButton>("CmdFerme")->isDefault());

    // Enter in the read-only address line reaches the window too.
    QTest::keyClick(part<QLineEdit>("TxtWeb"), Qt::Key_Return);
    deleteClosedWindows();

    EXPECT_TRUE(about.isNull());
    EXPECT_TRUE(game->isEnabled());
}

TEST_F(FrmApTest, ClosingAfterTheGameWindowIsGoneIsHarmless) {
    // The widget is destroyed before the window closes. The window must still close and be deleted
    // without touching it.
    game.reset();

    about->close();
    deleteClosedWindows();

    EXPECT_TRUE(about.isNull());
}

TEST_F(FrmApTest, ShowsTheProgramItsVersionAndItsWordList) {
    struct Line {
        const char* name;
        const char* text;
    };
    const Line lines[] = {
        {"LblTitre", "Motrellographe"},
        {"LblJeu1", "Jeu  de  motrelle  pour un  ou  deux  joueurs"},
        {"LblJeu2", "Mode entraînement  - Classique  - Duplicate"},
        {"LblJeu3", "Outils de recherche - Enregistrement parties"},
        {"LblDico1", "La liste de mots est tirée du dictionnaire libre de Grammalecte"},
        {"LblDico2", "(MPL-2.0) ; ce n'est pas la liste officielle des clubs."},
    };
    for (const Line& line : lines) {
        EXPECT_EQ(part<QLabel>(line.name)->text(), QString::fromUtf8(line.text)) << line.name;
    }
    EXPECT_EQ(part<QLabel>("LblVersion")->text(),
              QStringLiteral("Version ") + QString::fromUtf8(version::kVersion));
    auto* web = part<QLineEdit>("TxtWeb");
    EXPECT_TRUE(web->isReadOnly());
    // The address shown must match the program's web page and must not be empty.
    EXPECT_EQ(web->text(), program.webPageUrl().toString());
    EXPECT_FALSE(web->text().isEmpty());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("  "));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(about->minimumSize(), about->maximumSize()) << "fixed border";
}

} // namespace
} // namespace lettrix

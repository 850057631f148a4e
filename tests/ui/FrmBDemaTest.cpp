/*
 * Tests the game-type window through a fixture that provides the program, the saved options, the
 * game state and a recording prompter. Each test opens the window through the program, which is
 * how the window gets its names and option values. Choosing a kind shows that kind's frame.
 * Playing checks the names, stores them in options and game state, and opens the game window.
 * Info, Quitter and the open-saved button are driven by clicking.
 */
#include "game/ui/FrmBDema.h"

#include "ui/GameWindowFixture.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

namespace lettrix {
namespace {

class FrmBDemaTest : public GameWindowFixture {
protected:
    // The window is made and owned by the program. This returns the program's pointer to it.
    FrmBDema* open() {
        program.showGameTypeWindow();
        return program.gameTypeWindow();
    }
    QLineEdit* box(FrmBDema* w, const char* name) { return part<QLineEdit>(w, QString::fromLatin1(name)); }
};

// The solo box ignores the remembered solo name and always starts with the same fixed name. The
// window is 4560 twips high before any kind is chosen.
TEST_F(FrmBDemaTest, OpensWithTheRememberedNamesButAlwaysIlvanForOnePlayer) {
    state.options.soloName = "Zoé";
    state.options.classicName1 = "Anne";
    state.options.duplicateName2 = "Denis";
    state.options.manualDraw = 1;
    FrmBDema* w = open();
    EXPECT_EQ(box(w, "TxtJSeul")->text(), "Ilvan");
    EXPECT_EQ(box(w, "TxtJ1")->text(), "Anne");
    EXPECT_EQ(box(w, "TxtJ2")->text(), "Piet");
    EXPECT_EQ(box(w, "TxtJBis2")->text(), "Denis");
    EXPECT_TRUE(part<QCheckBox>(w, "Chk1")->isChecked());
    EXPECT_EQ(w->height(), twips::px(4560));
}

TEST_F(FrmBDemaTest, ChoosingAKindShowsItsFrameAndGrowsTheWindow) {
    FrmBDema* w = open();
    struct Case {
        const char* option;
        const char* frame;
    };
    const Case cases[] = {{"Opt1", "Fra1"}, {"Opt2", "Fra2"}, {"Opt3", "Fra3"}};
    for (const Case& c : cases) {
        // Each click must show only its own frame, hide Pic and grow the window to 6285 twips.
        part<QAbstractButton>(w, QString::fromLatin1(c.option))->click();
        EXPECT_EQ(w->height(), twips::px(6285)) << c.option;
        EXPECT_TRUE(part<QWidget>(w, QStringLiteral("Pic"))->isHidden());
        for (const char* frame : {"Fra1", "Fra2", "Fra3"}) {
            EXPECT_EQ(part<QGroupBox>(w, QString::fromLatin1(frame))->isHidden(),
                      std::string(frame) != c.frame)
                << c.option << " " << frame;
        }
    }
}

TEST_F(FrmBDemaTest, AnEmptyNameStopsTheGameButSpacesAreAccepted) {
    FrmBDema* w = open();
    w->show();
    w->chooseKind(GameMode::Classic);
    box(w, "TxtJ2")->clear();
    // An empty name blocks the game, so no game window is made. A name of only spaces is accepted
    // and kept unchanged.
    w->play(GameMode::Classic);
    EXPECT_EQ(program.gameWindow(), nullptr);
    box(w, "TxtJ2")->setText(QStringLiteral("   "));
    w->play(GameMode::Classic);
    EXPECT_NE(program.gameWindow(), nullptr);
    EXPECT_EQ(game.state().playerName2, "   ");
}

TEST_F(FrmBDemaTest, PlayingCutsNamesToTenButRemembersThemWhole) {
    FrmBDema* w = open();
    w->chooseKind(GameMode::Training);
    box(w, "TxtJSeul")->setText(QStringLiteral("Maximilienne-Jo"));
    // The game gets the first ten characters, while the options keep the whole name.
    w->play(GameMode::Training);
    EXPECT_EQ(game.state().playerName1, "Maximilien");
    EXPECT_EQ(state.options.soloName, "Maximilienne-Jo");
    EXPECT_EQ(game.state().gameMode, GameMode::Training);
    EXPECT_NE(program.gameWindow(), nullptr);
    // The type window is deleted later, so pending deletions are run before checking that the
    // program dropped it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program.gameTypeWindow(), nullptr);
    EXPECT_FALSE(prompter.programEnded());
}

TEST_F(FrmBDemaTest, LineBreaksAndControlCharactersInANameBecomeBlanks) {
    FrmBDema* w = open();
    w->chooseKind(GameMode::Classic);
    // Pasted with the line break a copied name carries, or typed with a tab.
    box(w, "TxtJ1")->setText(QStringLiteral("Or\nla"));
    box(w, "TxtJ2")->clear();
    // Each control character becomes one blank, so "\r\n" at the end turns into two spaces.
    box(w, "TxtJ2")->insert(QStringLiteral("Pi\tet\r\n"));
    EXPECT_EQ(box(w, "TxtJ1")->text(), QStringLiteral("Or la"));
    EXPECT_EQ(box(w, "TxtJ2")->text(), QStringLiteral("Pi et  "));
    w->play(GameMode::Classic);
    EXPECT_EQ(state.options.classicName1, "Or la");
    EXPECT_EQ(game.state().playerName1, "Or la");
}

TEST_F(FrmBDemaTest, ManualDrawBoxSetsTheOption) {
    FrmBDema* w = open();
    // Each click toggles the option between 1 and 0.
    part<QCheckBox>(w, QStringLiteral("Chk1"))->click();
    EXPECT_EQ(state.options.manualDraw, 1);
    part<QCheckBox>(w, QStringLiteral("Chk1"))->click();
    EXPECT_EQ(state.options.manualDraw, 0);
}

TEST_F(FrmBDemaTest, InfoExplainsTheThreeKindsOfGame) {
    FrmBDema* w = open();
    button(w, "CmdInfo")->click();
    const PromptRecord shown = prompter.lastMessage();
    EXPECT_EQ(shown.icon, MessageIcon::Information);
    EXPECT_EQ(shown.title, "Motrellographe");
    // The text is checked only at its start, at one middle passage and at its end, including the
    // exact trailing spaces and "\r\n" breaks.
    EXPECT_TRUE(shown.text.startsWith(QStringLiteral(
        "\r\nCe programme vous propose de jouer au motrelle de trois façons différentes :  \r\n\r\n"
        "ENTRAINEMENT\u00A0: partie de motrelle, à un seul joueur, pour     \r\n")));
    EXPECT_TRUE(
        shown.text.contains(QStringLiteral("\r\nDUPLICATE: partie de motrelle de type duplicate à deux\r\n"
                                           "joueurs.      \r\n")));
    EXPECT_TRUE(shown.text.endsWith(QStringLiteral("\r\nde façon automatique.")));
}

TEST_F(FrmBDemaTest, QuitterEndsTheProgram) {
    FrmBDema* w = open();
    button(w, "CmdQuitter")->click();
    EXPECT_TRUE(prompter.programEnded());
}

TEST_F(FrmBDemaTest, OpeningASavedGameTurnsTheManualDrawOff) {
    state.options.manualDraw = 1;
    FrmBDema* w = open();
    // Opening a saved game resets the manual draw to 0 and marks the game state to open a saved
    // game at start.
    button(w, "CmdOuvre")->click();
    EXPECT_EQ(state.options.manualDraw, 0);
    EXPECT_TRUE(game.state().openSavedAtStart);
    EXPECT_NE(program.gameWindow(), nullptr);
}

} // namespace
} // namespace lettrix

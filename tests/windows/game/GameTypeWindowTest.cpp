/*
 * Tests the game-type window that program.showGameTypeWindow opens. Each test sets options, opens
 * the window, then clicks its options and buttons or calls chooseKind and play directly. It checks
 * widget places in twips, the names and mode handed to the game state, and the options and
 * settings written back. chooseKind shows the chosen frame and makes the window taller; play
 * checks the names, passes them to the game cut to ten characters while the options keep them
 * whole, and opens the game window. Name boxes filter characters as they are typed, and the choice
 * of a computer opponent is kept in the settings file, not the options file.
 */
#include "windows/game/GameTypeWindow.h"

#include "engine/game/TopTurn.h"
#include "engine/players/ComputerPlayer.h"
#include "engine/records/Settings.h"
#include "windows/base/Twips.h"
#include "windows/game/GameWindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace lettrix {
namespace {

class FrmBDemaTest : public GameWindowFixture {
protected:
    // Opens through the program, so the program holds the window and returns it as gameTypeWindow.
    GameTypeWindow* open() {
        program.showGameTypeWindow();
        return program.gameTypeWindow();
    }
    // Name fields are QLineEdits found by object name.
    QLineEdit* box(GameTypeWindow* w, const char* name) {
        return part<QLineEdit>(w, QString::fromLatin1(name));
    }
};

TEST_F(FrmBDemaTest, OpensWithTheRememberedNamesButAlwaysIlvanForOnePlayer) {
    // The solo name is set to Zoé, yet TxtJSeul still opens with Ilvan; the classic and duplicate
    // names are shown as remembered.
    state.options.soloName = "Zoé";
    state.options.classicName1 = "Anne";
    state.options.duplicateName2 = "Denis";
    state.options.manualDraw = 1;
    GameTypeWindow* w = open();
    EXPECT_EQ(box(w, "TxtJSeul")->text(), "Ilvan");
    EXPECT_EQ(box(w, "TxtJ1")->text(), "Anne");
    // classicName2 is left unset here, and TxtJ2 shows Piet.
    EXPECT_EQ(box(w, "TxtJ2")->text(), "Piet");
    EXPECT_EQ(box(w, "TxtJBis2")->text(), "Denis");
    EXPECT_TRUE(part<QCheckBox>(w, "Chk1")->isChecked());
    // Before a kind is chosen, the window opens at its short height of 4560 twips.
    EXPECT_EQ(w->height(), twips::px(4560));
}

TEST_F(FrmBDemaTest, ChoosingAKindShowsItsFrameAndGrowsTheWindow) {
    GameTypeWindow* w = open();
    struct Case {
        const char* option;
        const char* frame;
    };
    const Case cases[] = {{"Opt1", "Fra1"}, {"Opt2", "Fra2"}, {"Opt3", "Fra3"}, {"Opt4", "Fra4"}};
    for (const Case& c : cases) {
        part<QAbstractButton>(w, QString::fromLatin1(c.option))->click();
        // Each kind makes the window 6285 twips tall, hides Pic and shows only its own frame.
        EXPECT_EQ(w->height(), twips::px(6285)) << c.option;
        EXPECT_TRUE(part<QWidget>(w, QStringLiteral("Pic"))->isHidden());
        for (const char* frame : {"Fra1", "Fra2", "Fra3", "Fra4"}) {
            EXPECT_EQ(part<QGroupBox>(w, QString::fromLatin1(frame))->isHidden(),
                      std::string(frame) != c.frame)
                << c.option << " " << frame;
        }
    }
}

// The fourth kind of game finds room of its own: everything the window placed
// before stays where it was, in both heights, and the new option covers nothing.
TEST_F(FrmBDemaTest, TheFourthKindOfGameMovesNothingAndCoversNothing) {
    struct Fixed {
        const char* name;
        QRect place;
    };
    // Expected places in twips, as left, top, width, height. Fra1 and Fra4 share the same
    // rectangle.
    const Fixed fixed[] = {
        {"Opt1", twips::rect(420, 1080, 2700, 330)},        {"Opt2", twips::rect(420, 1440, 2700, 330)},
        {"Opt3", twips::rect(420, 1800, 2700, 330)},        {"CmdInfo", twips::rect(3900, 1080, 1440, 375)},
        {"CmdQuitter", twips::rect(3900, 1530, 1440, 375)}, {"CmdOuvre", twips::rect(420, 2250, 480, 450)},
        {"Lbl(6)", twips::rect(1020, 2310, 3000, 330)},     {"Chk1", twips::rect(420, 2790, 4000, 330)},
        {"Pic", twips::rect(240, 3360, 5220, 960)},         {"Fra1", twips::rect(240, 3240, 5220, 2760)},
        {"Fra4", twips::rect(240, 3240, 5220, 2760)},
    };
    GameTypeWindow* w = open();
    auto* top = part<QRadioButton>(w, QStringLiteral("Opt4"));
    EXPECT_EQ(top->text(), QStringLiteral("Duplicate contre le top"));
    // Its whole caption shows, inside the window.
    EXPECT_LE(top->sizeHint().width(), top->width());
    EXPECT_TRUE(w->rect().contains(top->geometry()));
    // None checks the window as it opens, at 4560 twips; Top and Training check it after a choice,
    // at 6285.
    for (const GameMode mode : {GameMode::None, GameMode::Top, GameMode::Training}) {
        if (mode != GameMode::None) {
            w->chooseKind(mode);
        }
        EXPECT_EQ(w->height(), twips::px(mode == GameMode::None ? 4560 : 6285));
        EXPECT_EQ(w->width(), twips::px(5700));
        for (const Fixed& f : fixed) {
            EXPECT_EQ(part<QWidget>(w, QString::fromLatin1(f.name))->geometry(), f.place) << f.name;
        }
        // Only direct children that are not hidden are compared with Opt4; Foc is left out of the
        // overlap check.
        for (const QWidget* other : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (other != top && !other->isHidden() && other->objectName() != QStringLiteral("Foc")) {
                EXPECT_FALSE(top->geometry().intersects(other->geometry()))
                    << "over " << other->objectName().toStdString();
            }
        }
    }
}

TEST_F(FrmBDemaTest, PlayingAgainstTheTopTakesOneNameAndOpensTheGameWindow) {
    GameTypeWindow* w = open();
    part<QAbstractButton>(w, QStringLiteral("Opt4"))->click();
    EXPECT_TRUE(part<QRadioButton>(w, QStringLiteral("Opt4"))->isChecked());
    EXPECT_FALSE(part<QRadioButton>(w, QStringLiteral("Opt1"))->isChecked());
    QLineEdit* name = box(w, "TxtJTop");
    EXPECT_EQ(name->text(), QStringLiteral("Ilvan"));
    // With the name emptied, CmdJeu4 opens no game window.
    name->clear();
    button(w, "CmdJeu4")->click();
    EXPECT_EQ(program.gameWindow(), nullptr);
    // A 13-character name: the game gets its first 10, Bérénice-A, while soloName keeps it whole.
    name->setText(QStringLiteral("Bérénice-Anne"));
    button(w, "CmdJeu4")->click();
    ASSERT_NE(program.gameWindow(), nullptr);
    EXPECT_EQ(game.state().gameMode, GameMode::Top);
    EXPECT_EQ(game.state().playerName1, "Bérénice-A");
    // The second player is always kTopName in this mode.
    EXPECT_EQ(game.state().playerName2, kTopName);
    EXPECT_EQ(state.options.soloName, "Bérénice-Anne");
}

TEST_F(FrmBDemaTest, AnEmptyNameStopsTheGameButSpacesAreAccepted) {
    GameTypeWindow* w = open();
    w->show();
    w->chooseKind(GameMode::Classic);
    box(w, "TxtJ2")->clear();
    w->play(GameMode::Classic);
    EXPECT_EQ(program.gameWindow(), nullptr);
    // Three spaces count as a name and are passed on unchanged.
    box(w, "TxtJ2")->setText(QStringLiteral("   "));
    w->play(GameMode::Classic);
    EXPECT_NE(program.gameWindow(), nullptr);
    EXPECT_EQ(game.state().playerName2, "   ");
}

TEST_F(FrmBDemaTest, PlayingCutsNamesToTenButRemembersThemWhole) {
    GameTypeWindow* w = open();
    w->chooseKind(GameMode::Training);
    // Maximilienne-Jo has 15 characters; the game gets the first 10, Maximilien.
    box(w, "TxtJSeul")->setText(QStringLiteral("Maximilienne-Jo"));
    w->play(GameMode::Training);
    EXPECT_EQ(game.state().playerName1, "Maximilien");
    EXPECT_EQ(state.options.soloName, "Maximilienne-Jo");
    EXPECT_EQ(game.state().gameMode, GameMode::Training);
    EXPECT_NE(program.gameWindow(), nullptr);
    // The game-type window is deleted later; flushing deferred deletes lets the check below see
    // that the program no longer holds it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program.gameTypeWindow(), nullptr);
    EXPECT_FALSE(prompter.programEnded());
}

TEST_F(FrmBDemaTest, LineBreaksAndControlCharactersInANameBecomeBlanks) {
    GameTypeWindow* w = open();
    w->chooseKind(GameMode::Classic);
    // Pasted with the line break a copied name carries, or typed with a tab.
    box(w, "TxtJ1")->setText(QStringLiteral("Or\nla"));
    box(w, "TxtJ2")->clear();
    // Typed with insert: each control character becomes one blank, so the tab, the CR and the LF
    // give Pi et followed by two spaces.
    box(w, "TxtJ2")->insert(QStringLiteral("Pi\tet\r\n"));
    EXPECT_EQ(box(w, "TxtJ1")->text(), QStringLiteral("Or la"));
    EXPECT_EQ(box(w, "TxtJ2")->text(), QStringLiteral("Pi et  "));
    w->play(GameMode::Classic);
    // The options and the game both get the cleaned text.
    EXPECT_EQ(state.options.classicName1, "Or la");
    EXPECT_EQ(game.state().playerName1, "Or la");
}

// What the files cannot hold is refused as it is typed, with a word of explanation;
// every letter of French and of Windows-1252 stays.
TEST_F(FrmBDemaTest, CharactersTheFilesCannotHoldAreRefusedAsTheyAreTyped) {
    struct Case {
        const char* typed;
        const char* kept;
        bool told;
    };
    // Each case gives the text typed, the text kept and whether a tooltip explains the refusal.
    // The Ł of Łukasz is dropped, the escaped bytes after Ana are dropped, and the Cyrillic name
    // keeps nothing.
    const Case cases[] = {
        {"Zoé Œil€", "Zoé Œil€", false},      {"Łukasz", "ukasz", true},
        {"Ana\xF0\x9F\x98\x80", "Ana", true}, {"Дима", "", true},
        {"Ñandú ß", "Ñandú ß", false},
    };
    GameTypeWindow* w = open();
    w->chooseKind(GameMode::Classic);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* name = box(w, "TxtJ1");
        name->clear();
        // The tooltip is reset before each case, so only this insert's explanation can be seen.
        name->setToolTip(QString());
        name->insert(QString::fromUtf8(c.typed));
        EXPECT_EQ(name->text(), QString::fromUtf8(c.kept));
        EXPECT_EQ(!name->toolTip().isEmpty(), c.told) << name->toolTip().toStdString();
    }
    // Typed in the middle: the cursor stays where the refused character would have gone.
    QLineEdit* name = box(w, "TxtJ2");
    name->setText(QStringLiteral("Piet"));
    name->setCursorPosition(2);
    // A refused character inserted at position 2 leaves both the text and the cursor unchanged.
    name->insert(QStringLiteral("Ł"));
    EXPECT_EQ(name->text(), QStringLiteral("Piet"));
    EXPECT_EQ(name->cursorPosition(), 2);
}

TEST_F(FrmBDemaTest, ManualDrawBoxSetsTheOption) {
    GameTypeWindow* w = open();
    // Each click toggles manualDraw in the options at once: 1, then 0.
    part<QCheckBox>(w, QStringLiteral("Chk1"))->click();
    EXPECT_EQ(state.options.manualDraw, 1);
    part<QCheckBox>(w, QStringLiteral("Chk1"))->click();
    EXPECT_EQ(state.options.manualDraw, 0);
}

TEST_F(FrmBDemaTest, InfoExplainsTheThreeKindsOfGame) {
    GameTypeWindow* w = open();
    button(w, "CmdInfo")->click();
    const PromptRecord shown = prompter.lastMessage();
    EXPECT_EQ(shown.icon, MessageIcon::Information);
    EXPECT_EQ(shown.title, "Motrellographe");
    // Only the opening, one middle passage and the end of the help text are checked.
    EXPECT_TRUE(shown.text.startsWith(QStringLiteral(
        "\r\nCe programme vous propose de jouer au motrelle de trois façons différentes :  \r\n\r\n"
        "ENTRAINEMENT\u00A0: partie de motrelle, à un seul joueur, pour     \r\n")));
    EXPECT_TRUE(
        shown.text.contains(QStringLiteral("\r\nDUPLICATE: partie de motrelle de type duplicate à deux\r\n"
                                           "joueurs.      \r\n")));
    EXPECT_TRUE(shown.text.endsWith(QStringLiteral("\r\nde façon automatique.")));
}

TEST_F(FrmBDemaTest, QuitterEndsTheProgram) {
    GameTypeWindow* w = open();
    button(w, "CmdQuitter")->click();
    // The prompter records the end of the program.
    EXPECT_TRUE(prompter.programEnded());
}

TEST_F(FrmBDemaTest, OpeningASavedGameTurnsTheManualDrawOff) {
    state.options.manualDraw = 1;
    GameTypeWindow* w = open();
    // Opening a saved game clears manualDraw, marks openSavedAtStart and opens the game window
    // straight away.
    button(w, "CmdOuvre")->click();
    EXPECT_EQ(state.options.manualDraw, 0);
    EXPECT_TRUE(game.state().openSavedAtStart);
    EXPECT_NE(program.gameWindow(), nullptr);
}

TEST_F(FrmBDemaTest, TheComputerTakesTheSecondNameAndGivesBackWhatWasTyped) {
    GameTypeWindow* w = open();
    w->chooseKind(GameMode::Classic);
    auto* computer = part<QCheckBox>(w, QStringLiteral("ChkOrdi"));
    auto* strength = part<QComboBox>(w, QStringLiteral("CboNiveau"));
    EXPECT_FALSE(computer->isChecked());
    EXPECT_FALSE(strength->isEnabled());
    // A typed name that unchecking the computer option must give back.
    box(w, "TxtJ2")->setText(QStringLiteral("Zed"));

    // Checked: TxtJ2 becomes kComputerName and read-only, while TxtJ1 stays editable and the
    // strength box is enabled.
    computer->click();
    EXPECT_EQ(box(w, "TxtJ2")->text(), QString::fromLatin1(kComputerName));
    EXPECT_TRUE(box(w, "TxtJ2")->isReadOnly());
    EXPECT_FALSE(box(w, "TxtJ1")->isReadOnly());
    EXPECT_TRUE(strength->isEnabled());
    // Its letters are drawn for it: no manual draw against the computer.
    EXPECT_FALSE(part<QCheckBox>(w, QStringLiteral("Chk1"))->isEnabled());
    // Training enables Chk1 again; going back to Classic before the second click restores the
    // computer state.
    w->chooseKind(GameMode::Training);
    EXPECT_TRUE(part<QCheckBox>(w, QStringLiteral("Chk1"))->isEnabled());
    w->chooseKind(GameMode::Classic);

    computer->click();
    EXPECT_EQ(box(w, "TxtJ2")->text(), QStringLiteral("Zed"));
    EXPECT_FALSE(box(w, "TxtJ2")->isReadOnly());
    EXPECT_TRUE(part<QCheckBox>(w, QStringLiteral("Chk1"))->isEnabled());
}

TEST_F(FrmBDemaTest, TheChoiceOfOpponentIsRememberedInItsOwnFile) {
    GameTypeWindow* w = open();
    w->chooseKind(GameMode::Classic);
    part<QCheckBox>(w, QStringLiteral("ChkOrdi"))->click();
    auto* strength = part<QComboBox>(w, QStringLiteral("CboNiveau"));
    // setCurrentIndex alone does not emit activated, so the signal is emitted by hand, as a user's
    // choice would emit it.
    strength->setCurrentIndex(strength->findText(QStringLiteral("Expert")));
    Q_EMIT strength->activated(strength->currentIndex());
    // The settings file lives in the fixture's folder, under kSettingsFileName.
    const QString ini = QDir(folder()).filePath(QString::fromLatin1(kSettingsFileName));
    const Settings written = readSettings(ini.toStdString());
    EXPECT_TRUE(written.playAgainstComputer);
    EXPECT_EQ(written.computerStrength, "Expert");
    // The options file is none of its business.
    EXPECT_FALSE(QFile::exists(QDir(folder()).filePath(QStringLiteral("option.ret"))));

    // The next run reads it back.
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Settings are cleared in memory, so the values below can only come back from the file through
    // loadSettings.
    state.settings = Settings{};
    program.loadSettings();
    w = open();
    EXPECT_TRUE(part<QCheckBox>(w, QStringLiteral("ChkOrdi"))->isChecked());
    EXPECT_EQ(part<QComboBox>(w, QStringLiteral("CboNiveau"))->currentText(), QStringLiteral("Expert"));
    EXPECT_EQ(box(w, "TxtJ2")->text(), QString::fromLatin1(kComputerName));
}

TEST_F(FrmBDemaTest, TheComputerChoiceFitsInFreeRoomOfTheClassicFrame) {
    GameTypeWindow* w = open();
    w->chooseKind(GameMode::Classic);
    auto* frame = part<QGroupBox>(w, QStringLiteral("Fra2"));
    // The elements the frame already places stay where they are.
    EXPECT_EQ(box(w, "TxtJ1")->geometry(), twips::rect(240, 705, 2600, 345));
    EXPECT_EQ(box(w, "TxtJ2")->geometry(), twips::rect(240, 1455, 2600, 345));
    EXPECT_EQ(button(w, "CmdJeu2")->geometry(), twips::rect(3420, 1920, 1440, 420));
    const QWidget* added[] = {part<QWidget>(w, QStringLiteral("ChkOrdi")),
                              part<QWidget>(w, QStringLiteral("CboNiveau"))};
    for (const QWidget* mine : added) {
        // Child geometry is in the frame's coordinates, so it is compared with contentsRect, the
        // frame less its margins.
        EXPECT_TRUE(frame->contentsRect().contains(mine->geometry())) << mine->objectName().toStdString();
        for (const QWidget* other : frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // The two added widgets are not tested against each other, only against the elements
            // already in the frame.
            if (other != mine && std::find(std::begin(added), std::end(added), other) == std::end(added)) {
                EXPECT_FALSE(mine->geometry().intersects(other->geometry()))
                    << mine->objectName().toStdString() << " over " << other->objectName().toStdString();
            }
        }
    }
}

TEST_F(FrmBDemaTest, PlayingAgainstTheComputerKeepsTheTypedNameAndDrawsAtRandom) {
    // manualDraw is on and classicName2 is Zed beforehand; the checks at the end show the first
    // turned off and the second kept.
    state.options.manualDraw = 1;
    state.options.classicName2 = "Zed";
    GameTypeWindow* w = open();
    w->chooseKind(GameMode::Classic);
    part<QCheckBox>(w, QStringLiteral("ChkOrdi"))->click();
    part<QComboBox>(w, QStringLiteral("CboNiveau"))->setCurrentText(QStringLiteral("Débutant"));
    // The player may not take the computer's name.
    box(w, "TxtJ1")->setText(QStringLiteral("Ordinateur"));
    w->play(GameMode::Classic);
    // The name is refused with one message that names it, and no game window opens.
    EXPECT_EQ(program.gameWindow(), nullptr);
    ASSERT_EQ(prompter.count(PromptKind::Message), 1);
    EXPECT_TRUE(prompter.lastMessage().text.contains(QStringLiteral("Ordinateur")));

    box(w, "TxtJ1")->setText(QStringLiteral("Orla"));
    w->play(GameMode::Classic);
    ASSERT_NE(program.gameWindow(), nullptr);
    // The computer plays as player 2, with the strength chosen from Débutant. classicName2 still
    // holds Zed, and manualDraw is turned off.
    EXPECT_EQ(game.state().playerName2, kComputerName);
    EXPECT_EQ(game.state().computerPlayer, 2);
    EXPECT_EQ(game.state().computerStrength, Strength::Beginner);
    EXPECT_EQ(state.options.classicName2, "Zed");
    EXPECT_EQ(state.options.manualDraw, 0);
}

} // namespace
} // namespace lettrix

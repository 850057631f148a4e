/*
 * Drives the options window through the game window fixture: the "CmdOp" button on the game window
 * opens it, the fixture finds it through program.kept().options, and startStep stands in for the
 * window's start timer. Each test then clicks named widgets and checks three things: the window's
 * own controls, the record in state.options or state.settings, and what the game window shows.
 * Board colour, square colour, word check, sound, bold values and high contrast are written as
 * soon as they are clicked. The clock, time limit, seven-tile bonus, tile aspect and rack pattern
 * are written only when the window closes. A parameterised suite replays sequences of time-button
 * presses and checks the limit that is shown and then stored.
 */
#include "windows/records/OptionsWindow.h"

#include "engine/records/Settings.h"
#include "windows/base/Colours.h"
#include "windows/game/BoardWidget.h"
#include "windows/game/GameTurns.h"
#include "windows/game/GameWindowFixture.h"
#include "windows/game/TileWidget.h"
#include "windows/game/TimeLimitNotice.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <functional>
#include <ostream>

namespace lettrix {
namespace {

class FrmOptTest : public GameWindowFixture {
protected:
    // "Options du programme" from the game window, and the window's start timer.
    OptionsWindow* openOptions(GameWindow* w, bool start = true) {
        button(w, "CmdOp")->click();
        // The click does not return the window, so the window is read back from the program's kept
        // pointer. EXPECT_NE is used here because a gtest ASSERT cannot sit in a function that
        // returns a value; callers ASSERT on the returned pointer themselves.
        auto* options = qobject_cast<OptionsWindow*>(program.kept().options.data());
        EXPECT_NE(options, nullptr);
        // With start false, the window is left as it is before its timer fires, hidden and still
        // loading, so tests can inspect that state and then call startStep themselves.
        if (options && start) {
            options->startStep();
        }
        return options;
    }
    // Each of these helpers finds a child by its object name through part<T>, so a renamed widget
    // makes the test fail at the lookup.
    static void click(QWidget* window, const char* name) {
        part<QAbstractButton>(window, QString::fromLatin1(name))->click();
    }
    static QCheckBox* box(QWidget* window, const char* name) {
        return part<QCheckBox>(window, QString::fromLatin1(name));
    }
    static QRadioButton* choice(QWidget* window, const char* name) {
        return part<QRadioButton>(window, QString::fromLatin1(name));
    }
    static QString text(QWidget* window, const char* name) {
        return part<QLabel>(window, QString::fromLatin1(name))->text();
    }
    static QColor background(QWidget* window, const char* name) {
        // The label's background is read from its palette's Window role and compared with bgr(...)
        // values: white while the time limit can be edited, grey while it is greyed out.
        return part<QLabel>(window, QString::fromLatin1(name))->palette().color(QPalette::Window);
    }
    // The picture of a tile on the rack of the player to move, as drawn now.
    QImage rackTile(GameWindow* w) {
        // The tile widget is named "Jet(n)", where n is the tile number that tileOnSlot returns.
        // grab() renders the widget as it is now, so comparing two images shows whether a change
        // redrew the tile.
        const int t = game.table().tiles.tileOnSlot(1, 1);
        return part<TileWidget>(w, QStringLiteral("Jet(%1)").arg(t))->grab().toImage();
    }
    QImage rackSlot(GameWindow* w) {
        // This is the pixmap currently held by this rack label; it changes only when the rack
        // pattern is redrawn.
        return part<QLabel>(w, QStringLiteral("Boite1(7)"))->pixmap().toImage();
    }
};

TEST_F(FrmOptTest, OpensHiddenOverADisabledGameWindowAndGivesItBackOnClosing) {
    GameWindow* w = startGame(GameMode::Training);
    // The word tools and the best scores close first (the dictionary only hides).
    QWidget tool;
    tool.show();
    // A visible stand-alone widget is registered as the word tool so the test can see whether
    // opening the options window hides it.
    program.kept().allWords = &tool;
    OptionsWindow* options = openOptions(w, false);
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(tool.isVisible());
    // The time limit is held while the options window is open; closing it releases the hold again.
    EXPECT_TRUE(game.turn().timeLimitHeld);
    EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(options->loading());
    EXPECT_FALSE(options->isVisible()) << "hidden until its start timer";
    EXPECT_EQ(options->windowTitle(), "Options du jeu");
    EXPECT_EQ(options->parentWidget(), nullptr) << "a child of the game window would be disabled too";

    options->startStep();
    EXPECT_TRUE(options->isVisible());
    EXPECT_FALSE(options->loading());
    EXPECT_TRUE(options->isEnabled());
    EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(options->page(), 1);

    click(options, "CmdFerme");
    EXPECT_FALSE(game.turn().timeLimitHeld);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(w->turns()->clockRestartPending()) << "the move clock starts again 1.1 s later";
    // Flushing deferred deletions lets the closed window be destroyed, after which the kept
    // pointer is expected to read null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(program.kept().options, nullptr);
}

TEST_F(FrmOptTest, ShowsTheOptionsOfTheRecord) {
    Options& o = state.options;
    // A wordCheck of 2 shows as a checked ChkDico box; in the clicking test, 1 is the unchecked
    // state.
    o.wordCheck = 2;
    o.timingOn = 1;
    o.timeLimit = "05:07";
    // A pass limit of 0 leaves Chk5 unchecked, and Chk5 is enabled because timing is on.
    o.timeLimitPass = 0;
    o.soundOn = 1;
    o.sevenTileBonus = 70;
    o.boldValues = 1;
    o.rackPattern = 2;
    o.tileAspect = 3;
    o.boardColour = 3;
    o.squareColour = 4;
    GameWindow* w = startGame(GameMode::Classic);
    OptionsWindow* options = openOptions(w);
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(box(options, "ChkDico")->isChecked());
    EXPECT_TRUE(box(options, "Chk2")->isChecked());
    EXPECT_TRUE(box(options, "Chk5")->isEnabled());
    EXPECT_FALSE(box(options, "Chk5")->isChecked());
    EXPECT_TRUE(box(options, "Chk3")->isChecked());
    EXPECT_TRUE(box(options, "Chk1")->isChecked());
    EXPECT_EQ(text(options, "LbA1"), "05");
    EXPECT_EQ(text(options, "LbA2"), "07");
    EXPECT_EQ(background(options, "LbA1"), bgr(0xFFFFFF));
    EXPECT_EQ(text(options, "LblBonus"), "70");
    for (const char* name : {"CmdA1moins", "CmdA1plus", "CmdA2moins", "CmdA2plus"}) {
        EXPECT_TRUE(button(options, name)->isEnabled()) << name;
    }
    // These choices follow the record: OptB for rack pattern 2, Option3 for tile aspect 3, Opt3
    // for board colour 3, and Opt8 for square colour 4, since Opt5 to Opt8 carry square colours 1
    // to 4.
    for (const char* name : {"OptB", "Option3", "Opt3", "Opt8"}) {
        EXPECT_TRUE(choice(options, name)->isChecked()) << name;
    }
    // Opening and closing without a change leaves the record as it was.
    const Options before = state.options;
    options->close();
    EXPECT_EQ(state.options, before);
}

TEST_F(FrmOptTest, WithTheClockOffTheTimeLimitIsGreyedOut) {
    GameWindow* w = startGame(GameMode::Training);
    OptionsWindow* options = openOptions(w);
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(box(options, "Chk2")->isChecked());
    EXPECT_FALSE(box(options, "Chk5")->isEnabled());
    EXPECT_TRUE(box(options, "Chk5")->isChecked()) << "timeLimitPass is 1 by default";
    for (const char* name : {"CmdA1moins", "CmdA1plus", "CmdA2moins", "CmdA2plus"}) {
        EXPECT_FALSE(button(options, name)->isEnabled()) << name;
    }
    // The greyed-out minute and second labels take the grey E0E0E0 background instead of white.
    EXPECT_EQ(background(options, "LbA2"), bgr(0xE0E0E0));
    EXPECT_EQ(text(options, "LbA1"), "00");

    box(options, "Chk2")->click();
    EXPECT_TRUE(box(options, "Chk5")->isEnabled());
    EXPECT_TRUE(button(options, "CmdA2plus")->isEnabled());
    EXPECT_EQ(background(options, "LbA2"), bgr(0xFFFFFF));
    EXPECT_EQ(state.options.timingOn, 0) << "the clock changes when the window closes";

    options->close();
    // Closing with the box now checked turns the clock on for the game, so the game window shows
    // timing and recolours its timing labels.
    EXPECT_EQ(state.options.timingOn, 1);
    EXPECT_TRUE(game.table().timingShown);
    EXPECT_EQ(part<QLabel>(w, QStringLiteral("LblDecTps"))->palette().color(QPalette::WindowText),
              bgr(0xFFC0FF));
    EXPECT_EQ(part<QLabel>(w, QStringLiteral("Lbl(2)"))->palette().color(QPalette::WindowText),
              QColor(0x00, 0xFF, 0x00));
}

TEST_F(FrmOptTest, ADamagedRecordIsShownAsTheNearestChoicesAndStoredInItsFormat) {
    Options& o = state.options;
    o.timingOn = 1;
    // The limit "7:5x" is still shown as 07 and 05 and stored back as "07:05" in two-digit form.
    o.timeLimit = "7:5x";
    // The bonus moves in steps of 10, so 35 is shown as 40 and stored as 40 on closing.
    o.sevenTileBonus = 35;
    // Values out of range are shown as the nearest choice: rack pattern 9 becomes OptC (3), tile
    // aspect 0 becomes Option1 (1), board colour 7 becomes Opt4 (4).
    o.rackPattern = 9;
    o.tileAspect = 0;
    o.boardColour = 7;
    GameWindow* w = startGame(GameMode::Training);
    OptionsWindow* options = openOptions(w);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(text(options, "LbA1"), "07");
    EXPECT_EQ(text(options, "LbA2"), "05");
    EXPECT_EQ(text(options, "LblBonus"), "40");
    EXPECT_TRUE(choice(options, "OptC")->isChecked());
    EXPECT_TRUE(choice(options, "Option1")->isChecked());
    EXPECT_TRUE(choice(options, "Opt4")->isChecked());
    // Unlike the other damaged values, the board colour is already rewritten before closing,
    // because selecting its radio button applies it at once.
    EXPECT_EQ(o.boardColour, 4) << "choosing the board colour applies it";
    options->close();
    EXPECT_EQ(o.timeLimit, "07:05");
    EXPECT_EQ(o.sevenTileBonus, 40);
    EXPECT_EQ(o.rackPattern, 3);
    EXPECT_EQ(o.tileAspect, 1);
}

TEST_F(FrmOptTest, PageButtonsShowOnePageAndResizeTheWindow) {
    GameWindow* w = startGame(GameMode::Training);
    OptionsWindow* options = openOptions(w);
    ASSERT_NE(options, nullptr);
    const auto frame = [options](int p) { return part<QWidget>(options, QStringLiteral("Fra(%1)").arg(p)); };
    QWidget* bar = part<QWidget>(options, QStringLiteral("Frame2"));
    const int shortHeight = options->height();
    const int shortBarTop = bar->y();
    // The sequence 3, 2, 1, 3 visits every page and ends on page 3, so the final height can be
    // compared with the height of page 1 that the window opened on.
    for (int p : {3, 2, 1, 3}) {
        button(options, QStringLiteral("Cmd(%1)").arg(p).toLatin1().constData())->click();
        EXPECT_EQ(options->page(), p);
        for (int q = 1; q <= 3; ++q) {
            // isVisibleTo(options) checks each frame against the window itself, so only the
            // selected page's frame counts as shown.
            EXPECT_EQ(frame(q)->isVisibleTo(options), q == p) << "page " << p << " frame " << q;
            // The selected page's button is the only one drawn in bold.
            EXPECT_EQ(button(options, QStringLiteral("Cmd(%1)").arg(q).toLatin1().constData())->font().bold(),
                      q == p);
        }
        // The bar lies under the page and inside the window.
        EXPECT_GT(bar->y(), frame(p)->geometry().bottom());
        EXPECT_LE(bar->geometry().bottom(), options->height());
    }
    EXPECT_GT(options->height(), shortHeight);
    EXPECT_GT(bar->y(), shortBarTop);
    // Page 1 is the short page; going back to it restores exactly the height and bar position the
    // window had when it opened.
    button(options, "Cmd(1)")->click();
    EXPECT_EQ(options->height(), shortHeight);
    EXPECT_EQ(bar->y(), shortBarTop);
}

TEST_F(FrmOptTest, TheBonusButtonsStopAtZeroAndAHundredAndTheBonusChangesOnClosing) {
    GameWindow* w = startGame(GameMode::Training);
    OptionsWindow* options = openOptions(w);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(text(options, "LblBonus"), "50");
    // Starting from 50, eight presses of +10 would reach 130, but the label stops at 100.
    for (int i = 0; i < 8; ++i) {
        click(options, "CmdBonus2");
    }
    EXPECT_EQ(text(options, "LblBonus"), "100");
    // Twelve presses down from 100 stop at 0 after ten of them; the single press that follows
    // gives 10, and 10 is what closing stores.
    for (int i = 0; i < 12; ++i) {
        click(options, "CmdBonus1");
    }
    EXPECT_EQ(text(options, "LblBonus"), "0");
    click(options, "CmdBonus2");
    EXPECT_EQ(state.options.sevenTileBonus, 50);
    options->close();
    EXPECT_EQ(state.options.sevenTileBonus, 10);
}

// One case for the time buttons: the starting limit, the buttons clicked in order, and the minute
// and second labels expected afterwards.
struct TimePresses {
    const char* limit;
    std::vector<const char*> buttons;
    const char* minutes;
    const char* seconds;
};

// gtest calls PrintTo to name a parameter value in its output, so a failing case is reported as
// its limit followed by the buttons pressed.
void PrintTo(const TimePresses& c, std::ostream* os) {
    *os << c.limit;
    for (const char* name : c.buttons) {
        *os << ' ' << name;
    }
}

class FrmOptTimeTest : public FrmOptTest, public ::testing::WithParamInterface<TimePresses> {};

TEST_P(FrmOptTimeTest, TheTimeButtonsShowTwoDigitsWithinTheLimits) {
    const TimePresses& c = GetParam();
    state.options.timingOn = 1;
    state.options.timeLimit = c.limit;
    GameWindow* w = startGame(GameMode::Training);
    OptionsWindow* options = openOptions(w);
    ASSERT_NE(options, nullptr);
    for (const char* name : c.buttons) {
        click(options, name);
    }
    EXPECT_EQ(text(options, "LbA1"), c.minutes);
    EXPECT_EQ(text(options, "LbA2"), c.seconds);
    options->close();
    // On closing, the limit is stored as the two labels joined by a colon, for example "00:59".
    EXPECT_EQ(state.options.timeLimit, std::string(c.minutes) + ":" + c.seconds);
}

// Traced cases: going below one minute gives 00:30, from 00:10 as well as from 01:10; seconds stop
// at 59 and minutes at 15. Seconds do not go below zero into the minutes, so 03:00 stays 03:00.
// CmdDef resets the limit to 03:00 with timing off, so the minute button does nothing until Chk2
// is checked again.
INSTANTIATE_TEST_SUITE_P(
    Presses, FrmOptTimeTest,
    ::testing::Values(TimePresses{"00:10", {"CmdA1moins"}, "00", "30"},
                      TimePresses{"01:10", {"CmdA1moins"}, "00", "30"},
                      TimePresses{"00:57", {"CmdA2plus", "CmdA2plus", "CmdA2plus"}, "00", "59"},
                      TimePresses{"14:00", {"CmdA1plus", "CmdA1plus"}, "15", "00"},
                      TimePresses{"03:00", {"CmdA2moins"}, "03", "00"},
                      TimePresses{"00:00", {"CmdA2plus"}, "00", "01"},
                      TimePresses{"09:00", {"CmdDef", "CmdA1plus"}, "03", "00"}, // timing off: disabled
                      TimePresses{"09:00", {"CmdDef", "Chk2", "CmdA1plus"}, "04", "00"}));

TEST_F(FrmOptTest, ColoursAndWordCheckTakeEffectAtOnce) {
    GameWindow* w = startGame(GameMode::Training);
    OptionsWindow* options = openOptions(w);
    ASSERT_NE(options, nullptr);
    choice(options, "Opt3")->click();
    EXPECT_EQ(state.options.boardColour, 3);
    // Board colour 3 gives the game window the background bgr(0x008000) immediately, while the
    // options window is still open.
    EXPECT_EQ(w->palette().color(QPalette::Window), bgr(0x008000));
    choice(options, "Opt6")->click();
    // Opt6 is the second square-colour choice, so it stores 2, and the board is redrawn with that
    // colour at once.
    EXPECT_EQ(state.options.squareColour, 2);
    EXPECT_EQ(w->board()->squareColour(), 2);
    // ChkDico toggles wordCheck between 2 (checked) and 1 (unchecked), and each click writes the
    // record straight away.
    box(options, "ChkDico")->click();
    EXPECT_EQ(state.options.wordCheck, 2);
    box(options, "ChkDico")->click();
    EXPECT_EQ(state.options.wordCheck, 1);
    box(options, "Chk3")->click();
    EXPECT_EQ(state.options.soundOn, 1);
}

TEST_F(FrmOptTest, TheStartTimerAppliesTheBoardColourButDoesNotRedrawTheSquares) {
    state.options.boardColour = 2;
    state.options.squareColour = 3;
    GameWindow* w = startGame(GameMode::Training);
    OptionsWindow* options = openOptions(w, false);
    ASSERT_NE(options, nullptr);
    // Marks on the game window that only a redraw would change.
    w->board()->loadSquares(1);
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, Qt::black);
    w->setPalette(palette);
    options->startStep();
    // startStep applies board colour 2, giving the background 808080, but the squares keep colour
    // 1 even though the record holds 3; only the Opt7 button reflects the 3.
    EXPECT_EQ(w->palette().color(QPalette::Window), bgr(0x808080));
    EXPECT_EQ(w->board()->squareColour(), 1);
    EXPECT_TRUE(choice(options, "Opt7")->isChecked());
}

TEST_F(FrmOptTest, BoldValuesAtOnceButTilesAndRackWhenTheWindowCloses) {
    GameWindow* w = startGame(GameMode::Training);
    OptionsWindow* options = openOptions(w);
    ASSERT_NE(options, nullptr);
    const QImage normal = rackTile(w);
    box(options, "Chk1")->click();
    EXPECT_EQ(state.options.boldValues, 1);
    // Bold values take effect at once, so the tile on the rack is redrawn and its image differs
    // from before.
    const QImage bold = rackTile(w);
    EXPECT_NE(bold, normal);

    const QImage stone = rackSlot(w);
    choice(options, "Option3")->click();
    choice(options, "OptB")->click();
    // Tile aspect and rack pattern are only stored for now, so the tile and the rack label still
    // look as they did and the record still holds aspect 1.
    EXPECT_EQ(rackTile(w), bold);
    EXPECT_EQ(rackSlot(w), stone);
    EXPECT_EQ(state.options.tileAspect, 1);
    options->close();
    EXPECT_EQ(state.options.tileAspect, 3);
    EXPECT_EQ(state.options.rackPattern, 2);
    // Closing writes aspect 3 and pattern 2 and redraws both, so neither image matches the one
    // taken before.
    EXPECT_NE(rackTile(w), bold);
    EXPECT_NE(rackSlot(w), stone);
}

// "Contraste élevé" takes effect at once, is kept in the settings file (option.ret keeps
// its format), survives "Options par défaut" and comes back checked the next time.
TEST_F(FrmOptTest, HighContrastIsKeptInTheSettingsFileAndTakesEffectAtOnce) {
    GameWindow* w = startGame(GameMode::Training);
    OptionsWindow* options = openOptions(w);
    ASSERT_NE(options, nullptr);
    QCheckBox* contrast = box(options, "ChkContraste");
    EXPECT_EQ(contrast->text(), QStringLiteral("Contraste élevé"));
    EXPECT_FALSE(contrast->isChecked());
    // It sits in the free room of its group, beside the bold values' box.
    EXPECT_TRUE(contrast->parentWidget()->rect().contains(contrast->geometry()));
    EXPECT_FALSE(contrast->geometry().intersects(box(options, "Chk1")->geometry()));

    const QImage usual = rackTile(w);
    contrast->click();
    EXPECT_TRUE(state.settings.highContrast);
    // The settings file is read back right after the click, which shows that the setting is
    // written at once and not only on closing.
    EXPECT_TRUE(readSettings(program.settingsFile()).highContrast);
    EXPECT_NE(rackTile(w), usual);
    // The score panel filling its own background is one visible sign that high contrast has been
    // applied to the game window.
    EXPECT_TRUE(part<QWidget>(w, QStringLiteral("ScorePanel"))->autoFillBackground());

    // CmdDef resets the game options but leaves the high-contrast setting as it was.
    click(options, "CmdDef");
    EXPECT_TRUE(contrast->isChecked());
    EXPECT_TRUE(state.settings.highContrast);
    options->close();
    // The old window is destroyed before reopening, so the second openOptions gets a new window
    // that reads the box state from the settings.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    options = openOptions(w);
    ASSERT_NE(options, nullptr);
    contrast = box(options, "ChkContraste");
    EXPECT_TRUE(contrast->isChecked());
    contrast->click();
    EXPECT_FALSE(readSettings(program.settingsFile()).highContrast);
    EXPECT_FALSE(part<QWidget>(w, QStringLiteral("ScorePanel"))->autoFillBackground());
}

TEST_F(FrmOptTest, DefaultOptions) {
    Options& o = state.options;
    o.timingOn = 1;
    o.timeLimit = "12:34";
    o.sevenTileBonus = 90;
    o.wordCheck = 2;
    o.soundOn = 0;
    o.boardColour = 4;
    o.squareColour = 4;
    o.tileAspect = 2;
    o.rackPattern = 3;
    o.timeLimitPass = 0;
    GameWindow* w = startGame(GameMode::Classic);
    OptionsWindow* options = openOptions(w);
    ASSERT_NE(options, nullptr);
    // CmdDef applies board colour, word check, bold values, sound and square colour at once; the
    // timing, limit, bonus, tile aspect and rack pattern wait for closing.
    click(options, "CmdDef");
    EXPECT_EQ(o.boardColour, 1);
    EXPECT_EQ(w->palette().color(QPalette::Window), bgr(0x808000));
    EXPECT_EQ(o.wordCheck, 1);
    EXPECT_EQ(o.boldValues, 1);
    EXPECT_EQ(o.soundOn, 1);
    EXPECT_EQ(o.squareColour, 1);
    EXPECT_EQ(w->board()->squareColour(), 1);
    EXPECT_FALSE(box(options, "Chk2")->isChecked());
    EXPECT_FALSE(button(options, "CmdA1plus")->isEnabled());
    EXPECT_EQ(text(options, "LbA1"), "03");
    EXPECT_EQ(text(options, "LbA2"), "00");
    EXPECT_EQ(text(options, "LblBonus"), "50");
    // The defaults select tile aspect 1 (Option1), rack pattern 1 (OptA), square colour 1 (Opt5)
    // and board colour 1 (Opt1).
    for (const char* name : {"Option1", "OptA", "Opt5", "Opt1"}) {
        EXPECT_TRUE(choice(options, name)->isChecked()) << name;
    }
    options->close();
    EXPECT_EQ(o.timingOn, 0);
    EXPECT_EQ(o.timeLimit, "03:00");
    EXPECT_EQ(o.sevenTileBonus, 50);
    EXPECT_EQ(o.tileAspect, 1);
    EXPECT_EQ(o.rackPattern, 1);
    EXPECT_EQ(o.timeLimitPass, 0) << "Chk5 keeps its state";
    EXPECT_FALSE(game.table().timingShown);
}

TEST_F(FrmOptTest, SoundTestAndHelp) {
    GameWindow* w = startGame(GameMode::Training);
    OptionsWindow* options = openOptions(w);
    ASSERT_NE(options, nullptr);
    // The prompter records sounds and opened URLs instead of playing or opening them, so the test
    // checks the file name at the end of each path.
    click(options, "CmdSon");
    ASSERT_EQ(prompter.playedSounds().size(), 1U);
    EXPECT_TRUE(prompter.playedSounds()[0].endsWith(QStringLiteral("coucou.wav")));
    click(options, "CmdAide");
    ASSERT_EQ(prompter.openedUrls().size(), 1);
    EXPECT_TRUE(prompter.openedUrls()[0].toLocalFile().endsWith(QStringLiteral("AideMM.html")));
    // Opening the help succeeds by default, so no message is shown.
    EXPECT_EQ(prompter.count(PromptKind::Message), 0);
}

// Where no browser can show the help, the help buttons say so and where the page is,
// rather than leaving the desktop to open it in whatever reads text.
TEST_F(FrmOptTest, WithoutABrowserTheHelpButtonsSaySo) {
    GameWindow* w = startGame(GameMode::Training);
    // Every URL the prompter is asked to open now reports failure, as it would with no browser.
    prompter.setOpenUrlResult(false);
    struct Case {
        const char* name;
        std::function<void()> press;
    };
    // The help is reached two ways: from the game window and from a freshly opened options window.
    const Case cases[] = {{"game window", [&] { button(w, "CmdAide")->click(); }},
                          {"options", [&] { click(openOptions(w), "CmdAide"); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Records are cleared before each case, so the counts below belong to that case alone.
        prompter.clearRecords();
        c.press();
        ASSERT_EQ(prompter.openedUrls().size(), 1);
        ASSERT_EQ(prompter.count(PromptKind::Message), 1);
        const PromptRecord said = prompter.prompts(PromptKind::Message)[0];
        EXPECT_TRUE(said.text.startsWith(
            QStringLiteral("Aucun navigateur Web n'est installé pour afficher l'aide.\r\n")));
        // The message ends with the help page's path followed by a full stop.
        EXPECT_TRUE(said.text.endsWith(QStringLiteral("AideMM.html.")));
        EXPECT_EQ(said.icon, MessageIcon::Information);
    }
}

TEST_F(FrmOptTest, NoTimeLimitNoticeWhileTheWindowIsOpen) {
    state.options.timingOn = 1;
    // With a two-second limit, three ticks while the window is open would run past the limit, yet
    // no notice appears.
    state.options.timeLimit = "00:02";
    GameWindow* w = startGame(GameMode::Classic);
    OptionsWindow* options = openOptions(w);
    ASSERT_NE(options, nullptr);
    for (int i = 0; i < 3; ++i) {
        w->turns()->everySecond();
    }
    EXPECT_EQ(w->turns()->notice(), nullptr);
    options->close();
    // The clock is restarted directly instead of waiting for the delayed restart that closing the
    // window schedules.
    w->turns()->restartClock();
    EXPECT_EQ(game.table().moveClock, "00:00:00");
    // Two ticks after the restart reach the two-second limit, so the notice now appears.
    w->turns()->everySecond();
    w->turns()->everySecond();
    ASSERT_NE(w->turns()->notice(), nullptr) << "the limit counts again from the closing";
    w->turns()->notice()->close();
}

} // namespace
} // namespace lettrix

#include "engine/game/Places.h"
#include "windows/base/Colours.h"
#include "windows/base/GameModel.h"
#include "windows/game/BoardWidget.h"
#include "windows/game/GameWindow.h"
#include "windows/game/GameWindowFixture.h"
#include "windows/game/SquareMark.h"
#include "windows/game/TileWidget.h"
#include "windows/pictures/Pictures.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <set>
#include <vector>

namespace lettrix {
namespace {

class AccessibilityTest : public GameWindowFixture {
protected:
    // The names of the parts the Tab key reaches in a window, going twice round.
    static std::set<QString> reachedWithTab(QWidget* window) {
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        std::set<QString> reached;
        const int presses = 2 * static_cast<int>(window->findChildren<QWidget*>().size());
        for (int i = 0; i < presses; ++i) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus != nullptr ? focus : window, Qt::Key_Tab);
            if (QWidget* now = QApplication::focusWidget(); now != nullptr) {
                reached.insert(now->objectName());
            }
        }
        return reached;
    }

    static QAccessibleInterface* spoken(QObject* o) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
        EXPECT_NE(a, nullptr);
        return a;
    }
};

// A screen reader walks the painted board as a 15 x 15 table: each cell is named
// by its row letter and column number, then its kind while it is free.
TEST_F(AccessibilityTest, TheBoardIsATableOfNamedSquares) {
    GameWindow* w = startGame(GameMode::Training);
    ASSERT_NE(w, nullptr);
    QAccessibleInterface* board = spoken(part<BoardWidget>(w, QStringLiteral("Fra1")));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_EQ(board->text(QAccessible::Name), QStringLiteral("Plateau de jeu"));
    EXPECT_EQ(board->childCount(), 225);
    QAccessibleTableInterface* table = board->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 15);
    EXPECT_EQ(table->columnCount(), 15);

    const struct {
        int row, column; // from 0, as the table counts them
        const char* name;
        const char* description;
    } squares[] = {
        {0, 0, "A1, mot compte triple, vide", "mot compte triple"},
        {0, 1, "A2, vide", "case simple"},
        {0, 3, "A4, lettre compte double, vide", "lettre compte double"},
        {1, 1, "B2, mot compte double, vide", "mot compte double"},
        {1, 5, "B6, lettre compte triple, vide", "lettre compte triple"},
        {7, 7, "H8, case centrale, mot compte double, vide", "case centrale, mot compte double"},
        {14, 14, "O15, mot compte triple, vide", "mot compte triple"},
        {14, 13, "O14, vide", "case simple"},
    };
    for (const auto& s : squares) {
        QAccessibleInterface* cell = table->cellAt(s.row, s.column);
        ASSERT_NE(cell, nullptr) << s.name;
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf8(s.name));
        EXPECT_EQ(cell->text(QAccessible::Description), QString::fromUtf8(s.description)) << s.name;
        EXPECT_EQ(cell->role(), QAccessible::Cell) << s.name;
        EXPECT_EQ(cell->parent(), board) << s.name;
        EXPECT_EQ(board->indexOfChild(cell), s.row * 15 + s.column) << s.name;
        EXPECT_EQ(board->child(s.row * 15 + s.column), cell) << s.name;
        QAccessibleTableCellInterface* at = cell->tableCellInterface();
        ASSERT_NE(at, nullptr) << s.name;
        EXPECT_EQ(at->rowIndex(), s.row) << s.name;
        EXPECT_EQ(at->columnIndex(), s.column) << s.name;
        // A pointer over the middle of the cell finds the same cell.
        EXPECT_EQ(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell) << s.name;
    }
    EXPECT_EQ(board->child(225), nullptr);
    EXPECT_EQ(table->cellAt(15, 0), nullptr);
}

// Once tiles lie on squares, the squares say the letters, a blank by the letter it stands for.
TEST_F(AccessibilityTest, ASquareSaysTheLetterOnIt) {
    GameWindow* w = startGame(GameMode::Training);
    ASSERT_NE(w, nullptr);
    const int e = 17; // the first E
    const int blank = kFirstBlank;
    ASSERT_EQ(game.table().tiles[e].letter, 'E');
    game.table().tiles[e].place = place::onSquare(kCentreSquare);
    game.table().tiles[e].shown = true;
    game.table().tiles[blank].place = place::onSquare(squareAt(3, 3));
    game.table().tiles[blank].shown = true;
    game.table().tiles[blank].letter = 'S';
    w->refresh();

    QAccessibleTableInterface* table = spoken(part<BoardWidget>(w, QStringLiteral("Fra1")))->tableInterface();
    ASSERT_NE(table, nullptr);
    const struct {
        int row, column;
        const char* name;
    } squares[] = {
        {7, 7, "H8, E"},
        {2, 2, "C3, joker valant S"},
        {7, 8, "H9, vide"},
    };
    for (const auto& s : squares) {
        EXPECT_EQ(table->cellAt(s.row, s.column)->text(QAccessible::Name), QString::fromUtf8(s.name));
    }

    // The tile taken off again leaves the square free.
    game.table().tiles[e].place = place::home(e);
    game.table().tiles[e].shown = false;
    w->refresh();
    EXPECT_EQ(table->cellAt(7, 7)->text(QAccessible::Name),
              QStringLiteral("H8, case centrale, mot compte double, vide"));
}

// The message line, the scores and the clocks are heard as they change: Qt's labels
// announce a new text (NameChanged) to a listening screen reader, but only while
// no fixed accessible name hides it, and the name then read is the new text.
// (Without a screen reader Qt sends no event at all, so the events themselves
// cannot be caught here.)
TEST_F(AccessibilityTest, InfoScoresAndClocksAreReadAsTheyChange) {
    GameWindow* w = startGame(GameMode::Training);
    ASSERT_NE(w, nullptr);
    game.table().info = "Un message pour le joueur";
    game.table().scores.total1 = 42;
    game.table().scores.total = 42;
    game.table().moveTime = "01:07";
    game.table().gameTime = "00:12:34";
    game.table().secondsLeft = "087";
    w->refresh();

    const struct {
        const char* label;
        const char* heard;
    } parts[] = {
        {"Info", "Un message pour le joueur"},
        {"LblTotJ1", "42"},
        {"LblTotal", "42"},
        {"LblTps1", "01:07"},
        {"LblTps2", "00:12:34"},
        {"LblDecTps", "087"},
    };
    for (const auto& p : parts) {
        QLabel* label = part<QLabel>(w, QString::fromLatin1(p.label));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->accessibleName().isEmpty()) << p.label;
        EXPECT_EQ(spoken(label)->text(QAccessible::Name), QString::fromLatin1(p.heard)) << p.label;
    }
}

// Every command of the game window is reached with Tab; the out-of-sight focus sink never is.
TEST_F(AccessibilityTest, TabReachesEveryCommandOfTheGameWindow) {
    GameWindow* w = startGame(GameMode::Training);
    ASSERT_NE(w, nullptr);
    const struct {
        const char* name;
        bool enabledAtStart; // some commands wait until the game allows them
    } commands[] = {
        {"CmdPoint", false},
        {"CmdRange", false},
        {"CmdReste", true},
        {"CmdEchange", true},
        {"CmdPasse", false},
        {"CmdRecap1", true},
        {"CmdNew", true},
        {"CmdCherche", true},
        {"CmdDico", true},
        {"CmdUtilit", true},
        {"CmdDures", true},
        {"CmdOuvre", true},
        {"CmdEnreg", false},
        {"CmdSupp", true},
        {"CmdAide", true},
        {"CmdAp", true},
        {"CmdPrint", true},
        {"CmdMeilleur", true},
        {"CmdOp", true},
        {"CmdQuitte", true},
        // The aids beside "Meilleurs placements", each there when the game allows it.
        {"CmdTop", false},
        {"CmdAnnulerCoup", false},
        {"CmdIndice", false},
        {"CmdNonVues", false},
    };
    const std::set<QString> reached = reachedWithTab(w);
    for (const auto& c : commands) {
        QPushButton* b = button(w, c.name);
        ASSERT_NE(b, nullptr);
        if (c.enabledAtStart) {
            EXPECT_TRUE(b->isEnabled()) << c.name;
        }
        if (b->isEnabled()) {
            EXPECT_EQ(reached.count(QString::fromLatin1(c.name)), 1U) << c.name;
        }
    }
    EXPECT_EQ(reached.count(QStringLiteral("Foc")), 0U);
    for (const QString& name : reached) {
        QWidget* part = w->findChild<QWidget*>(name);
        if (part != nullptr) {
            EXPECT_TRUE(part->isVisible()) << name.toStdString();
        }
    }
}

// In the game-type window Tab goes through the kinds, the commands and the chosen frame's
// names and buttons; the focus sink is never reached.
TEST_F(AccessibilityTest, TabReachesEveryPartOfTheGameTypeWindow) {
    const struct {
        GameMode mode;
        std::vector<const char*> parts;
    } kinds[] = {
        {GameMode::Training, {"CmdInfo", "CmdQuitter", "CmdOuvre", "Chk1", "TxtJSeul", "CmdJeu1"}},
        {GameMode::Classic,
         {"CmdInfo", "CmdQuitter", "CmdOuvre", "TxtJ1", "TxtJ2", "ChkOrdi", "CboNiveau", "CmdJeu2"}},
        {GameMode::Duplicate,
         {"CmdInfo", "CmdQuitter", "CmdOuvre", "Chk1", "TxtJBis1", "TxtJBis2", "CmdJeu3"}},
    };
    for (const auto& k : kinds) {
        program.showGameTypeWindow();
        GameTypeWindow* w = program.gameTypeWindow();
        ASSERT_NE(w, nullptr);
        w->chooseKind(k.mode);
        if (k.mode == GameMode::Classic) {
            // The strength is chosen once the computer plays.
            part<QCheckBox>(w, QStringLiteral("ChkOrdi"))->click();
        }
        const std::set<QString> reached = reachedWithTab(w);
        // The three kinds are one group: Tab enters it, the arrows choose.
        EXPECT_EQ(reached.count(QStringLiteral("Opt1")) + reached.count(QStringLiteral("Opt2")) +
                      reached.count(QStringLiteral("Opt3")),
                  1U);
        for (const char* name : k.parts) {
            EXPECT_EQ(reached.count(QString::fromLatin1(name)), 1U) << name;
        }
        EXPECT_EQ(reached.count(QStringLiteral("Foc")), 0U);
    }
}

// The button that has the focus wears a frame that cannot be missed at 100 %: a black
// border round a pale yellow face; the others keep their usual face.
TEST_F(AccessibilityTest, TheFocusedButtonWearsAClearFrame) {
    GameWindow* w = startGame(GameMode::Training);
    ASSERT_NE(w, nullptr);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const char* names[] = {"CmdNew", "CmdRecap1", "CmdDico", "CmdQuitte"};
    for (const char* name : names) {
        QPushButton* b = button(w, name);
        ASSERT_NE(b, nullptr);
        const QPoint edge(1, b->height() / 2);
        const QPoint face(5, b->height() / 2);
        w->focusSink();
        const QImage before = b->grab().toImage();
        b->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(b->hasFocus()) << name;
        const QImage after = b->grab().toImage();
        EXPECT_EQ(QColor(after.pixel(edge)), QColor(Qt::black)) << name;
        EXPECT_EQ(QColor(after.pixel(face)), QColor(0xFF, 0xFF, 0x99)) << name;
        EXPECT_NE(QColor(before.pixel(face)), QColor(0xFF, 0xFF, 0x99)) << name;
        // The frame stands out from the window around the button.
        EXPECT_GE(contrastRatio(after.pixel(edge), w->palette().color(QPalette::Window)), 3.0) << name;
    }
}

// The keyboard's cursor has a light halo round its dark frame, so it shows on the dark
// premium squares as on the light ones.
TEST(SquareMarkTest, TheCursorFrameIsDarkInsideALightHalo) {
    QWidget window;
    window.resize(600, 600);
    SquareMark cursor(SquareMark::Kind::Cursor, &window);
    cursor.cover(place::onSquare(kCentreSquare));
    cursor.show();
    const QImage image = cursor.grab().toImage();
    const int middle = image.width() / 2;
    const QColor halo = image.pixelColor(middle, 0);
    const QColor frame = image.pixelColor(middle, image.height() / 12);
    EXPECT_EQ(halo.alpha(), 255);
    EXPECT_EQ(frame.alpha(), 255);
    EXPECT_GE(contrastRatio(halo, frame), 4.5);
}

// The contrast of two colours, whichever is the text: the figures every reader of
// accessibility guidelines knows, and the green on teal the score tables show.
TEST(ContrastRatioTest, MeasuresTheStandardFigures) {
    const struct {
        QColor a, b;
        double ratio;
    } pairs[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
        {QColor(0x00, 0xFF, 0x00), QColor(0x00, 0x80, 0x80), 3.48},
        {QColor(0xFF, 0x00, 0x00), Qt::white, 4.0},
        {QColor(0x12, 0x34, 0x56), QColor(0x12, 0x34, 0x56), 1.0},
    };
    for (const auto& p : pairs) {
        EXPECT_NEAR(contrastRatio(p.a, p.b), p.ratio, 0.01)
            << p.a.name().toStdString() << " " << p.b.name().toStdString();
    }
}

// "Contraste élevé": every text of the score tables and the message line, and the tile
// values of every aspect, read at least 4.5 to 1 against what really lies behind them.
TEST_F(AccessibilityTest, HighContrastGivesTextsAndValuesFourAndAHalfToOne) {
    GameWindow* w = startGame(GameMode::Training);
    ASSERT_NE(w, nullptr);
    game.table().info = "A vous de jouer";
    w->refresh();
    const auto look = [&](bool high, int aspect) {
        state.settings.highContrast = high;
        state.options.tileAspect = static_cast<std::uint8_t>(aspect);
        program.model().lookChanged(GameModel::Look::BoardColour);
        program.model().lookChanged(GameModel::Look::Tiles);
    };
    // Each text against the window's own pixels just inside the text's corner.
    const auto textContrast = [&](const char* name) {
        QLabel* label = part<QLabel>(w, QString::fromLatin1(name));
        label->ensurePolished();
        const QImage shot = w->grab().toImage();
        const QColor behind = shot.pixelColor(label->mapTo(w, QPoint(1, 1)));
        return contrastRatio(label->palette().color(QPalette::WindowText), behind);
    };

    const char* texts[] = {"Lbl(4)", "Lbl(14)",   "LblNJ11", "LblTotJ1", "LblMoyJ1",
                           "Lbl(8)", "LblTirage", "LblTps1", "LblTps2",  "Info"};
    look(true, 1);
    for (const char* name : texts) {
        EXPECT_GE(textContrast(name), 4.5) << name;
    }
    // The usual look keeps its green headings on teal, below what a weak sight needs.
    look(false, 1);
    EXPECT_LT(textContrast("Lbl(4)"), 4.5);

    const int t = game.table().tiles.tileOnSlot(1, 1);
    ASSERT_NE(t, 0);
    ASSERT_FALSE(isBlank(t)) << "the first slot holds a blank in this draw";
    auto* tile = part<TileWidget>(w, QStringLiteral("Jet(%1)").arg(t));
    for (int aspect = 1; aspect <= 3; ++aspect) {
        look(true, aspect);
        const QRect plate = tile->valuePlateRect();
        ASSERT_FALSE(plate.isEmpty()) << aspect;
        // The plate is really drawn: its top edge, above the figures, shows its colour.
        const QImage shot = tile->grab().toImage();
        EXPECT_EQ(shot.pixelColor(plate.center().x(), plate.top()), TileWidget::valuePlate()) << aspect;
        for (const bool enabled : {true, false}) {
            EXPECT_GE(contrastRatio(TileWidget::valueColour(aspect, enabled, true), TileWidget::valuePlate()),
                      4.5)
                << aspect << enabled;
        }
    }
    // Without it, the red value on the light tile falls short.
    look(false, 1);
    const QImage bare = Pictures::named(Pictures::tileName(1, 'E'), tile->width()).toImage();
    const QRect plate = tile->valuePlateRect();
    double worst = 21.0;
    for (int y = plate.top(); y <= plate.bottom(); ++y) {
        for (int x = plate.left(); x <= plate.right(); ++x) {
            worst = std::min(worst,
                             contrastRatio(TileWidget::valueColour(1, true, false), bare.pixelColor(x, y)));
        }
    }
    EXPECT_LT(worst, 4.5);
}

} // namespace
} // namespace lettrix

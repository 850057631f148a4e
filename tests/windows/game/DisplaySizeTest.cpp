#include "engine/game/Places.h"
#include "engine/records/Settings.h"
#include "windows/base/DisplayScale.h"
#include "windows/base/Twips.h"
#include "windows/base/WindowScale.h"
#include "windows/game/BoardWidget.h"
#include "windows/game/DisplaySizeControls.h"
#include "windows/game/GameWindowFixture.h"
#include "windows/game/TileWidget.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QShortcut>
#include <QTest>

namespace lettrix {
namespace {

// Every widget of a window by name, with its place and font size.
struct Shape {
    QRect geometry;
    double points = 0;
    bool operator==(const Shape&) const = default;
};
using Shapes = QMap<QString, Shape>;

Shapes shapesOf(QWidget* window) {
    Shapes shapes;
    shapes[window->objectName()] = {QRect(QPoint(), window->size()), window->font().pointSizeF()};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty() && !w->isWindow()) {
            shapes[w->objectName()] = {w->geometry(), w->font().pointSizeF()};
        }
    }
    return shapes;
}

class DisplaySizeTest : public GameWindowFixture {
protected:
    void TearDown() override {
        // The size is the program's, not the test's: the next test starts at 100 %.
        rescaleWindows(display::kNormalScale, nullptr);
        GameWindowFixture::TearDown();
    }

    TileWidget* tileWidget(GameWindow* w, int t) {
        return part<TileWidget>(w, QStringLiteral("Jet(%1)").arg(t));
    }

    // Drags tile t with the mouse, grabbed near its top-left corner, and lets it go
    // over the middle of a place of the window, at whatever size the window has.
    void drag(GameWindow* w, int t, const Place& target) {
        TileWidget* tile = tileWidget(w, t);
        const QPoint grab(twips::pixels(12), twips::pixels(14));
        QTest::mousePress(tile, Qt::LeftButton, {}, grab);
        const QPoint over =
            twips::point(target.left, target.top) + QPoint(twips::pixels(17), twips::pixels(17));
        QTest::mouseMove(tile, over - tile->pos());
        QTest::mouseRelease(tile, Qt::LeftButton, {}, over - tile->pos());
    }
};

TEST_F(DisplaySizeTest, EveryWidgetGrowsByTheFactorAndComesBackToTheSamePixels) {
    GameWindow* w = startGame(GameMode::Training);
    ASSERT_NE(w, nullptr);
    const Shapes normal = shapesOf(w);
    ASSERT_GT(normal.size(), 100);
    for (int percent : display::kScaleSteps) {
        program.setDisplayScale(percent);
        EXPECT_EQ(program.displayScale(), percent);
        const Shapes now = shapesOf(w);
        for (auto it = normal.begin(); it != normal.end(); ++it) {
            const QRect was = it.value().geometry;
            const QRect expected(display::scaled(was.x(), percent), display::scaled(was.y(), percent),
                                 display::scaled(was.width(), percent),
                                 display::scaled(was.height(), percent));
            EXPECT_EQ(now[it.key()].geometry, expected) << it.key().toStdString() << " at " << percent;
            EXPECT_NEAR(now[it.key()].points, it.value().points * percent / 100, 1e-9)
                << it.key().toStdString() << " at " << percent;
        }
        // A tile's place and a square's both follow the twips of the game.
        EXPECT_EQ(w->size(), twips::size(place::kGameWindowWidth, place::kGameWindowHeight));
        EXPECT_EQ(w->size(), QSize(display::scaled(787, percent), display::scaled(570, percent)));
    }
    program.setDisplayScale(display::kNormalScale);
    EXPECT_EQ(shapesOf(w), normal);
}

TEST_F(DisplaySizeTest, ADragLandsOnTheSameSquareAtEverySize) {
    for (int percent : {100, 125, 200, 250}) {
        SCOPED_TRACE(percent);
        GameWindow* w = startGame(GameMode::Training);
        ASSERT_NE(w, nullptr);
        program.setDisplayScale(percent);
        const int t = game.table().tiles.tileOnSlot(1, 3);
        ASSERT_NE(t, 0);
        // The centre square, then a neighbour's slot back on the rack.
        drag(w, t, place::onSquare(113));
        EXPECT_EQ(game.table().tiles[t].place, place::onSquare(113));
        EXPECT_EQ(tileWidget(w, t)->pos(), twips::point(place::onSquare(113).left, place::onSquare(113).top));
        drag(w, t, place::slot(1, 3));
        EXPECT_EQ(game.table().tiles[t].place, place::slot(1, 3));
        // Closed as for a new game, without the question of a player leaving.
        game.state().newGameRequested = true;
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(program.gameWindow(), nullptr);
        rescaleWindows(display::kNormalScale, nullptr);
    }
}

TEST_F(DisplaySizeTest, TheKeysAndTheMenuChangeTheSizeAndItIsRemembered) {
    program.setScreenArea(display::Size{2560, 1400});
    GameWindow* w = startGame(GameMode::Training);
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    struct Step {
        Qt::Key key;
        int expected;
    };
    const Step steps[] = {
        {Qt::Key_Plus, 125}, {Qt::Key_Plus, 150},  {Qt::Key_Minus, 125},
        {Qt::Key_0, 100},    {Qt::Key_Minus, 100},
    };
    for (const Step& step : steps) {
        QTest::keyClick(w, step.key, Qt::ControlModifier);
        EXPECT_EQ(program.displayScale(), step.expected) << step.key;
    }

    // Ctrl + plus on the main keyboard: X11 offers it as Ctrl + Shift + plus, Ctrl +
    // plus and Ctrl + Shift + = at once, and Qt calls the press ambiguous.
    program.setDisplayScale(100);
    for (QShortcut* shortcut : w->findChildren<QShortcut*>()) {
        const QKeySequence key = shortcut->key();
        if (key == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus) ||
            key == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Equal)) {
            const int before = program.displayScale();
            Q_EMIT shortcut->activatedAmbiguously();
            EXPECT_EQ(program.displayScale(), display::nextScale(before)) << key.toString().toStdString();
        }
    }
    program.setDisplayScale(100);

    std::unique_ptr<QMenu> menu(displaySizeMenu(program, w));
    auto* choice = menu->findChild<QAction*>(QStringLiteral("MnuTaille200"));
    ASSERT_NE(choice, nullptr);
    EXPECT_FALSE(choice->isChecked());
    EXPECT_TRUE(menu->findChild<QAction*>(QStringLiteral("MnuTaille100"))->isChecked());
    EXPECT_FALSE(menu->findChild<QAction*>(QStringLiteral("MnuReduire"))->isEnabled());
    choice->trigger();
    EXPECT_EQ(program.displayScale(), 200);
    EXPECT_EQ(readSettings(state.appDir / kSettingsFileName).displayScale, 200);
}

// 2560 x 1440 less a panel: 250 % would put the bottom of the game window off the
// screen. The menu does not offer it, and neither does Ctrl + plus.
TEST_F(DisplaySizeTest, OnlyTheSizesThatFitTheScreenAreOffered) {
    program.setScreenArea(display::Size{2560, 1400});
    GameWindow* w = startGame(GameMode::Training);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(program.displayScaleFits(200));
    EXPECT_FALSE(program.displayScaleFits(250));
    program.setDisplayScale(200);
    std::unique_ptr<QMenu> menu(displaySizeMenu(program, w));
    for (const int percent : display::kScaleSteps) {
        EXPECT_EQ(menu->findChild<QAction*>(QStringLiteral("MnuTaille%1").arg(percent)) != nullptr,
                  percent <= 200)
            << percent;
    }
    EXPECT_FALSE(menu->findChild<QAction*>(QStringLiteral("MnuAgrandir"))->isEnabled());
    EXPECT_TRUE(menu->findChild<QAction*>(QStringLiteral("MnuReduire"))->isEnabled());
    for (QShortcut* shortcut : w->findChildren<QShortcut*>()) {
        if (shortcut->key() == QKeySequence(Qt::CTRL | Qt::Key_Plus)) {
            Q_EMIT shortcut->activated();
        }
    }
    EXPECT_EQ(program.displayScale(), 200);

    // A small screen: 100 % stays on offer even when the window is larger than it.
    program.setDisplayScale(100);
    program.setScreenArea(display::Size{800, 560});
    menu.reset(displaySizeMenu(program, w));
    EXPECT_NE(menu->findChild<QAction*>(QStringLiteral("MnuTaille100")), nullptr);
    EXPECT_EQ(menu->findChild<QAction*>(QStringLiteral("MnuTaille125")), nullptr);
    EXPECT_FALSE(menu->findChild<QAction*>(QStringLiteral("MnuAgrandir"))->isEnabled());
}

TEST_F(DisplaySizeTest, ARightClickOnTheMarginOpensTheMenuAndOnASquareDoesNot) {
    GameWindow* w = startGame(GameMode::Training);
    ASSERT_NE(w, nullptr);
    program.setDisplayScale(150);
    BoardWidget* board = w->board();
    const auto openMenus = [] {
        int open = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("MnuTaille") && top->isVisible()) {
                ++open;
                top->close();
            }
        }
        return open;
    };
    struct Click {
        QPoint twipsPoint; // in the board frame
        bool menu;
    };
    const Click clicks[] = {
        {{100, 3000}, true},   // the row strip
        {{3000, 250}, true},   // the column strip
        {{7940, 8200}, true},  // the bottom-right border
        {{4000, 4000}, false}, // a square in the middle
        {{250, 430}, false},   // the corner of the first square
    };
    for (const Click& click : clicks) {
        const QPoint at = twips::point(click.twipsPoint.x(), click.twipsPoint.y());
        EXPECT_EQ(onBoardMargin(at), click.menu) << click.twipsPoint.x() << ',' << click.twipsPoint.y();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, board->mapToGlobal(at));
        QApplication::sendEvent(board, &event);
        EXPECT_EQ(openMenus(), click.menu ? 1 : 0);
    }
}

TEST_F(DisplaySizeTest, ASizeThatNoLongerFitsTheScreenFallsBackToOneThatDoes) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const display::Size available{area.width(), area.height()};
    Settings remembered;
    remembered.displayScale = 250;
    writeSettings(state.appDir / kSettingsFileName, remembered);
    program.chooseFirstDisplayScale();
    EXPECT_EQ(program.displayScale(), display::fittingScale(250, {787, 570}, available, 80));
    EXPECT_LT(program.displayScale(), 250)
        << "the test screen is " << available.width << 'x' << available.height;
    // Nothing was chosen: the remembered size stays for a larger screen.
    EXPECT_EQ(readSettings(state.appDir / kSettingsFileName).displayScale, 250);
}

TEST_F(DisplaySizeTest, TheGameTypeWindowAndTheApplicationFontFollowTheSize) {
    program.showGameTypeWindow();
    GameTypeWindow* gameType = program.gameTypeWindow();
    ASSERT_NE(gameType, nullptr);
    const QSize normal = gameType->size();
    const double points = QApplication::font().pointSizeF();
    program.setDisplayScale(200);
    EXPECT_EQ(gameType->size(), normal * 2);
    EXPECT_NEAR(QApplication::font().pointSizeF(), points * 2, 1e-9);
    program.setDisplayScale(100);
    EXPECT_EQ(gameType->size(), normal);
    EXPECT_NEAR(QApplication::font().pointSizeF(), points, 1e-9);
}

} // namespace
} // namespace lettrix

#include "engine/game/TopTurn.h"
#include "windows/base/Twips.h"
#include "windows/game/GameTurns.h"
#include "windows/game/GameWindow.h"
#include "windows/game/GameWindowFixture.h"
#include "windows/game/TileWidget.h"
#include "windows/game/TimeLimitNotice.h"
#include "windows/game/TopFlight.h"

#include <QLabel>
#include <QTest>

namespace lettrix {
namespace {

constexpr int kM = 53, kE = 17, kR = 71, kS = 77;

// "Duplicate contre le top" in the game window: a draw played with the mouse, the
// top laid and shown, the two columns, the share and the négatif.
class TopGameWindowTest : public GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        // With M, E, R and S on the rack the top is MERS through the centre: 10 points.
        state.words = WordList::fromWords({"MER", "MERS", "ES"});
    }
    void drag(GameWindow* w, int t, int square) {
        auto* tile = part<TileWidget>(w, QStringLiteral("Jet(%1)").arg(t));
        const Place at = place::onSquare(square);
        const QPoint over = twips::point(at.left, at.top) + QPoint(17, 17);
        QTest::mousePress(tile, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(tile, Qt::LeftButton, {}, over - tile->pos());
    }
    GameWindow* startWithMers() {
        GameWindow* w = startGame(GameMode::Top);
        if (w != nullptr) {
            const int letters[] = {kM, kE, kR, kS};
            for (int k = 1; k <= 4; ++k) {
                putOnRack(w, letters[k - 1], k);
            }
        }
        return w;
    }
    QString text(GameWindow* w, const char* label) {
        return part<QLabel>(w, QString::fromLatin1(label))->text();
    }
    int fixedOnBoard() {
        int fixed = 0;
        for (int n = 1; n <= kSquareCount; ++n) {
            fixed += game.table().tiles.tileOnSquare(n) != 0;
        }
        return fixed;
    }
    // The top's tiles, where the rules put them.
    std::vector<std::pair<int, QPoint>> topTiles() {
        std::vector<std::pair<int, QPoint>> tiles;
        const auto& draw = program.game().lastTopDraw();
        if (draw && draw->top) {
            for (const PlacedTile& placed : draw->top->tiles) {
                const Place at = place::onSquare(placed.square);
                tiles.emplace_back(game.table().tiles.tileOnSquare(placed.square),
                                   twips::point(at.left, at.top));
            }
        }
        return tiles;
    }
};

TEST_F(TopGameWindowTest, AValidatedDrawScoresTheWordAndLaysTheTopInItsPlace) {
    GameWindow* w = startWithMers();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(w, "LblNJ22"), QString::fromLatin1(kTopName));
    drag(w, kM, 112);
    drag(w, kE, 113);
    drag(w, kR, 114);
    prompter.answerDialog(QStringLiteral("CmdValide"));
    button(w, "CmdPoint")->click();

    // The player scores his MER; the top column the top's MERS.
    EXPECT_EQ(text(w, "LblTotJ1"), "8");
    EXPECT_EQ(text(w, "LblTotJ2"), "10");
    EXPECT_EQ(text(w, "LblPart"), "80,0 %");
    EXPECT_EQ(text(w, "LblNegatif"), "-2");
    EXPECT_EQ(text(w, "LblTirage"), "2");
    const auto& draw = program.game().lastTopDraw();
    ASSERT_TRUE(draw && draw->top);
    EXPECT_EQ(draw->top->word, "MERS");
    EXPECT_EQ(text(w, "Info"), QStringLiteral("Top : MERS en %1, 10 points — vous : 8")
                                   .arg(QString::fromStdString(draw->top->position())));

    // The top lies fixed on the board, and only the top: the player's tiles went back.
    EXPECT_EQ(fixedOnBoard(), 4);
    const auto tiles = topTiles();
    ASSERT_EQ(tiles.size(), 4u);
    // Its tiles travel there first; the next draw waits for them.
    ASSERT_TRUE(w->topFlight()->flying());
    EXPECT_FALSE(w->drawPending());
    bool someAway = false;
    for (const auto& [t, square] : tiles) {
        someAway = someAway || w->tile(t)->pos() != square;
        EXPECT_FALSE(game.table().tiles[t].movable);
    }
    EXPECT_TRUE(someAway);
    w->topFlight()->finish();
    for (const auto& [t, square] : tiles) {
        EXPECT_EQ(w->tile(t)->pos(), square) << t;
        EXPECT_TRUE(w->tile(t)->isVisible() || !w->isVisible());
    }
    EXPECT_TRUE(w->drawPending());

    // One history line: the draw, its rack, the top, the player's word and points, the time.
    ASSERT_EQ(game.history().count(), 1);
    const QString line = QString::fromStdString(game.history().lines()[0]);
    EXPECT_TRUE(line.startsWith(QStringLiteral(" 01 "))) << line.toStdString();
    for (const QString& part : {QStringLiteral("MERS "), QStringLiteral("  MER "),
                                QString::fromStdString(draw->top->position()), QStringLiteral("  00:00")}) {
        EXPECT_TRUE(line.contains(part)) << line.toStdString() << " / " << part.toStdString();
    }
}

TEST_F(TopGameWindowTest, ATimedOutDrawScoresNothingAndTheTopIsLaidAllTheSame) {
    state.options.timingOn = 1;
    state.options.timeLimit = "00:02";
    GameWindow* w = startWithMers();
    ASSERT_NE(w, nullptr);
    drag(w, kM, 112);
    drag(w, kE, 113);
    GameTurns* turns = w->turns();
    turns->everySecond();
    turns->everySecond();
    ASSERT_NE(turns->notice(), nullptr);
    part<QPushButton>(turns->notice(), QStringLiteral("CmdFerme"))->click();
    turns->restartClock();
    turns->afterNotice();

    EXPECT_EQ(text(w, "LblTotJ1"), "0");
    EXPECT_EQ(text(w, "LblTotJ2"), "10");
    EXPECT_EQ(text(w, "LblPart"), "0,0 %");
    EXPECT_EQ(text(w, "LblNegatif"), "-10");
    EXPECT_TRUE(text(w, "Info").endsWith(QStringLiteral(", 10 points — vous : 0")))
        << text(w, "Info").toStdString();
    EXPECT_EQ(fixedOnBoard(), 4);
    ASSERT_EQ(game.history().count(), 1);
    EXPECT_TRUE(QString::fromStdString(game.history().lines()[0]).contains(QStringLiteral("(temps)")));
    w->topFlight()->finish();
    for (const auto& [t, square] : topTiles()) {
        EXPECT_EQ(w->tile(t)->pos(), square) << t;
    }
    ASSERT_TRUE(w->drawPending());
    w->drawStep();
    // The next draw is played in a window the player can use.
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(text(w, "LblTirage"), "2");
}

// The share and the négatif take the places of the two columns' average and total.
TEST_F(TopGameWindowTest, TheScorePanelShowsTheShareAndTheNegativeInsteadOfTheCombinedColumns) {
    struct Case {
        GameMode mode;
        bool againstTheTop;
    };
    const Case cases[] = {{GameMode::Top, true}, {GameMode::Duplicate, false}, {GameMode::Training, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GameWindow* w = startGame(c.mode);
        ASSERT_NE(w, nullptr);
        for (const char* name : {"LblPartTop", "LblNegTop", "LblPart", "LblNegatif"}) {
            EXPECT_EQ(!part<QLabel>(w, QString::fromLatin1(name))->isHidden(), c.againstTheTop) << name;
        }
        if (c.againstTheTop) {
            for (const char* name : {"Lbl(9)", "Lbl(10)", "LblMoyenne", "LblTotal"}) {
                EXPECT_TRUE(part<QLabel>(w, QString::fromLatin1(name))->isHidden()) << name;
            }
            EXPECT_EQ(part<QLabel>(w, QStringLiteral("LblPart"))->geometry().left(),
                      part<QLabel>(w, QStringLiteral("LblMoyenne"))->geometry().left());
        }
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TopGameWindowTest, TheBestPlacementsWaitForTheDrawsMoveAndSaySo) {
    GameWindow* w = startWithMers();
    ASSERT_NE(w, nullptr);
    QPushButton* top = button(w, "CmdTop");
    EXPECT_FALSE(top->isEnabled());
    EXPECT_EQ(top->toolTip(), QString::fromUtf8(kTopPlacementsWaitTip));
    // A pass validates the draw: the top is laid and the best placements may be seen.
    prompter.answerMessage(MessageAnswer::Ok);
    button(w, "CmdPasse")->click();
    EXPECT_EQ(text(w, "LblTotJ2"), "10");
    EXPECT_TRUE(top->isEnabled());
    w->topFlight()->finish();
    w->drawStep();
    // The next draw is being played: its answer stays hidden.
    EXPECT_FALSE(top->isEnabled());
}

TEST_F(TopGameWindowTest, OtherKindsOfGameKeepTheBestPlacementsAtHand) {
    GameWindow* w = startGame(GameMode::Training);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(button(w, "CmdTop")->isEnabled());
    EXPECT_EQ(button(w, "CmdTop")->toolTip(), QString::fromUtf8(kTopPlacementsTip));
}

} // namespace
} // namespace lettrix

/*
 * Checks that GameModel::change runs a function on the Game and emits a change signal only for the
 * parts of the game that function altered. The signals still come when the function throws, and
 * its return value is passed back. A QSignalSpy watches each signal. counts() reads the seven
 * spies in one fixed order, and clear() empties them between cases so that each case counts only
 * its own call.
 */
#include "windows/base/GameModel.h"

#include "GameTestAccess.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <stdexcept>

namespace lettrix {
namespace {

// The model tells each window exactly which parts of the game an operation
// changed, also when the operation fails half-way.
class GameModelTest : public ::testing::Test {
protected:
    Options options;
    WordList words;
    SeededRandom random{7};
    // Members are built in declaration order: the game needs options, words and random first, and
    // the model and the spies need the game.
    Game game{options, words, random};
    GameModel model{game};

    QSignalSpy tiles{&model, &GameModel::tilesChanged};
    QSignalSpy racks{&model, &GameModel::racksChanged};
    QSignalSpy scores{&model, &GameModel::scoresChanged};
    QSignalSpy clock{&model, &GameModel::clockChanged};
    QSignalSpy controls{&model, &GameModel::controlsChanged};
    QSignalSpy caption{&model, &GameModel::captionChanged};
    QSignalSpy history{&model, &GameModel::historyChanged};

    // How many times each signal came, in the order of the members above.
    std::array<qsizetype, 7> counts() const {
        // This order must match the expected arrays in the cases below.
        return {tiles.count(),    racks.count(),   scores.count(), clock.count(),
                controls.count(), caption.count(), history.count()};
    }
    void clear() {
        // The spies keep counting across calls, so without this the cases would add up.
        for (QSignalSpy* spy : {&tiles, &racks, &scores, &clock, &controls, &caption, &history}) {
            spy->clear();
        }
    }
};

TEST_F(GameModelTest, EachChangeSignalsOnlyThePartsItChanged) {
    struct Case {
        const char* what;
        void (*change)(Game&);
        std::array<qsizetype, 7> expected; // tiles, racks, scores, clock, controls, caption, history
    };
    // Several fields share one signal: a tile's place and a square's mark both give tilesChanged.
    // Info and a player's name both give scoresChanged. Both clock fields give clockChanged, and
    // the caption and visibility both give captionChanged. A function that changes nothing emits
    // nothing.
    const Case cases[] = {
        {"a tile moves",
         [](Game& g) { GameTestAccess::table(g).tiles[5].place = place::onSquare(113); },
         {1, 0, 0, 0, 0, 0, 0}},
        {"a square's mark changes",
         [](Game& g) { GameTestAccess::table(g).squareMarks.set(113, 1); },
         {1, 0, 0, 0, 0, 0, 0}},
        {"a rack shows", [](Game& g) { GameTestAccess::table(g).rack1Shown = true; }, {0, 1, 0, 0, 0, 0, 0}},
        {"Info changes", [](Game& g) { GameTestAccess::table(g).info = "Bravo"; }, {0, 0, 1, 0, 0, 0, 0}},
        {"a name changes",
         [](Game& g) { GameTestAccess::state(g).playerName1 = "Orla"; },
         {0, 0, 1, 0, 0, 0, 0}},
        {"the clock ticks",
         [](Game& g) { GameTestAccess::table(g).moveClock = "00:00:01"; },
         {0, 0, 0, 1, 0, 0, 0}},
        {"the move's time is kept",
         [](Game& g) { GameTestAccess::table(g).validatedMoveTime = "01:02"; },
         {0, 0, 0, 1, 0, 0, 0}},
        {"a command is allowed",
         [](Game& g) { GameTestAccess::table(g).controls.countEnabled = true; },
         {0, 0, 0, 0, 1, 0, 0}},
        {"the title changes",
         [](Game& g) { GameTestAccess::table(g).caption = "Partie"; },
         {0, 0, 0, 0, 0, 1, 0}},
        {"the window shows", [](Game& g) { GameTestAccess::table(g).visible = true; }, {0, 0, 0, 0, 0, 1, 0}},
        {"a history line",
         [](Game& g) { GameTestAccess::history(g).append(" 01  Ilvan"); },
         {0, 0, 0, 0, 0, 0, 1}},
        {"nothing", [](Game&) {}, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        model.change(c.change);
        EXPECT_EQ(counts(), c.expected);
    }
}

TEST_F(GameModelTest, AFailedOperationStillShowsWhatItChangedAndReturnsResultsOtherwise) {
    EXPECT_THROW(model.change([](Game& g) {
        g.showInfo("A moitié");
        throw std::runtime_error("panne");
    }),
                 std::runtime_error);
    // showInfo changed the info before the throw, so scoresChanged still fires once.
    EXPECT_EQ(scores.count(), 1);
    // change hands back the function's return value. The info set before the throw stays.
    EXPECT_EQ(model.change([](Game& g) { return g.table().info; }), "A moitié");
}

} // namespace
} // namespace lettrix

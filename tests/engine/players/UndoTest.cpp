// Taking back moves over whole games: seeded games of Training and of Classic against
// the computer, played by the best placement with now and then an exchange or a pass.
// At every turn of the person the move before is taken back and played again: the
// game taken back is the game as it stood, saved it is the file of that game, and
// played again it is the same game as before, the same tiles drawn.

#include "ShippedWords.h"
#include "engine/game/Game.h"
#include "engine/players/ComputerPlayer.h"
#include "engine/players/LexiconIndex.h"
#include "engine/players/MoveGenerator.h"
#include "engine/records/SavedGame.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace lettrix {
namespace {

// What a take-back must give back exactly.
struct Position {
    TileSet tiles;
    ScoreBoard scores;
    Controls controls;
    std::string info;
    std::string moveClock;
    std::string gameTime;
    std::string rackLetters1;
    std::string rackLetters2;
    std::int16_t drawNumber = 0;
    std::uint8_t currentPlayer = 0;
    std::array<std::uint8_t, kTileCount + 1> inBag{};
    std::vector<std::string> history;
    std::string gameDuration;
    std::uint8_t movesPlayer1 = 0;
    std::uint8_t movesPlayer2 = 0;
    bool operator==(const Position&) const = default;
};

Position positionOf(const Game& game) {
    const Table& t = game.table();
    return Position{t.tiles,
                    t.scores,
                    t.controls,
                    t.info,
                    t.moveClock,
                    t.gameTime,
                    t.rackLetters1,
                    t.rackLetters2,
                    game.state().drawNumber,
                    game.state().currentPlayer,
                    game.state().inBag,
                    game.history().lines(),
                    game.turn().gameDuration,
                    game.turn().movesPlayer1,
                    game.turn().movesPlayer2};
}

// What the person did in one turn, so that it can be played again alike.
struct Action {
    enum class Kind { Place, Exchange, Pass } kind = Kind::Pass;
    std::vector<PlacedTile> tiles;
    std::string letters;
    int seconds = 0; // thought before playing
};

struct GameKind {
    const char* name;
    GameMode mode;
    int computerPlayer; // 0: Training
    std::uint64_t seed;
    int turns; // the person's turns played, unless the game ends first
};

void PrintTo(const GameKind& kind, std::ostream* out) {
    *out << kind.name;
}

class UndoTest : public ::testing::TestWithParam<GameKind> {
protected:
    static void SetUpTestSuite() {
        s_words = &shippedWords();
        s_index = &shippedIndex();
    }

    void startGame() {
        const GameKind& kind = GetParam();
        const NameBoxes names = kind.mode == GameMode::Training
                                    ? NameBoxes{"Ilvan", "", "", "", ""}
                                    : NameBoxes{"", "Ilvan", "Ordinateur", "", ""};
        ASSERT_EQ(game.start(kind.mode, names), 0);
        if (kind.computerPlayer != 0) {
            game.setComputerOpponent(kind.computerPlayer, Strength::Expert);
        }
        game.build();
        game.setUp();
        game.finishSetUp();
        draw();
    }

    bool over() const { return game.phase() == TurnPhase::Over; }

    void draw() {
        if (game.phase() == TurnPhase::Drawing || game.phase() == TurnPhase::Laying) {
            game.draw();
        }
    }

    // The computer plays until the person is to move (or the game is over).
    void computerReplies() {
        while (!over() && game.computerToMove()) {
            const ComputerMove move =
                ComputerPlayer(*s_index, Strength::Expert).choose(game.computerView(), 7);
            const ComputerTurn turn = game.playComputerMove(move);
            if (turn.startDraw) {
                game.draw();
            }
        }
    }

    // A few seconds of thinking, the same each time the turn is played.
    void think(int seconds) {
        for (int s = 0; s < seconds; ++s) {
            game.everySecond();
        }
    }

    Action choose(int turn) {
        const Table& table = game.table();
        const int player =
            game.state().currentPlayer == 2 && game.state().gameMode == GameMode::Classic ? 2 : 1;
        Action action;
        const std::optional<Placement> best = MoveGenerator(*s_index).best(
            BoardLetters::fixedTiles(table), playableRack(table, player), {options.sevenTileBonus});
        int inBag = 0;
        for (int t = 1; t <= kTileCount; ++t) {
            inBag += game.state().inBag[static_cast<std::size_t>(t)];
        }
        if (turn % 5 == 3 && inBag >= kRackSize && table.controls.exchangeEnabled) {
            action.kind = Action::Kind::Exchange;
            action.letters = playableRack(table, player).substr(0, 2);
        } else if (best && (turn % 7 != 5 || !table.controls.passEnabled)) {
            action.kind = Action::Kind::Place;
            action.tiles = best->tiles;
        }
        return action;
    }

    void play(const Action& action) {
        switch (action.kind) {
        case Action::Kind::Place:
            ASSERT_TRUE(game.layPlacement(action.tiles));
            ASSERT_TRUE(game.count().accepted());
            ASSERT_TRUE(game.countMessagesShown().has_value());
            ASSERT_TRUE(game.answerConfirmation(Confirmation::Validate).startDraw);
            game.draw();
            break;
        case Action::Kind::Exchange: {
            const ExchangeStart start = game.beginExchange();
            ASSERT_TRUE(game.answerExchange(start, action.letters).startDraw);
            game.draw();
            break;
        }
        case Action::Kind::Pass:
            if (!game.pass() && game.phase() == TurnPhase::Drawing) {
                game.draw();
            }
            break;
        }
        computerReplies();
    }

    Options options;
    SeededRandom random{GetParam().seed};
    Game game{options, *s_words, random};
    static const WordList* s_words;
    static const LexiconIndex* s_index;
};

const WordList* UndoTest::s_words = nullptr;
const LexiconIndex* UndoTest::s_index = nullptr;

TEST_P(UndoTest, EveryMoveTakenBackGivesTheGameBeforeItAndPlayedAgainTheSameGame) {
    startGame();
    computerReplies();
    std::vector<Position> before; // the game at the start of each of the person's turns
    std::vector<SavedGame> files; // and its file
    std::vector<Action> actions;  // what he did then
    ASSERT_FALSE(game.canUndo());
    for (int turn = 0; !over() && turn < GetParam().turns; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        ASSERT_TRUE(game.undoOffered());
        ASSERT_EQ(game.undoSteps(), turn);
        const Position now = positionOf(game);
        if (turn > 0) {
            // Back one move, and the same move again.
            game.undo();
            ASSERT_EQ(positionOf(game), before.back());
            EXPECT_EQ(game.savedGame(), files.back());
            EXPECT_EQ(game.phase(), TurnPhase::Laying);
            EXPECT_FALSE(game.computerToMove());
            think(actions.back().seconds);
            play(actions.back());
            ASSERT_FALSE(over());
            ASSERT_EQ(positionOf(game), now);
        }
        before.push_back(now);
        files.push_back(game.savedGame());
        actions.push_back(choose(turn));
        actions.back().seconds = turn % 3;
        think(actions.back().seconds);
        play(actions.back());
    }
    ASSERT_GT(actions.size(), 5u);
    if (over()) {
        // Played to its end: nothing more to take back.
        EXPECT_FALSE(game.canUndo());
        return;
    }
    // Several steps back, to the first turn.
    for (std::size_t k = before.size(); k-- > 0;) {
        ASSERT_TRUE(game.canUndo());
        game.undo();
        ASSERT_EQ(positionOf(game), before[k]) << "step back to turn " << k;
    }
    EXPECT_FALSE(game.canUndo());
    EXPECT_THROW(game.undo(), TurnOrderError);
    EXPECT_TRUE(game.state().movesTakenBack);
}

// Games played to their end, and games stopped short of it whose moves are then all
// taken back, one after the other, to the first.
INSTANTIATE_TEST_SUITE_P(Games, UndoTest,
                         ::testing::Values(GameKind{"TrainingToTheEnd", GameMode::Training, 0, 11, 200},
                                           GameKind{"TrainingAllBack", GameMode::Training, 0, 12, 9},
                                           GameKind{"ComputerSecondToTheEnd", GameMode::Classic, 2, 21, 200},
                                           GameKind{"ComputerFirstAllBack", GameMode::Classic, 1, 22, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lettrix

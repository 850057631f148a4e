// The analysis of a game: the turns the game records as they are played, what the
// analysis makes of them (top, best by equity, points lost, totals) and the
// companion file that keeps them beside a saved game.

#include "engine/players/GameAnalysis.h"

#include "ShippedWords.h"
#include "engine/game/Game.h"
#include "engine/game/TurnRecord.h"
#include "engine/players/ComputerPlayer.h"
#include "engine/players/LexiconIndex.h"
#include "engine/players/MoveGenerator.h"
#include "engine/records/Text.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace lettrix {
namespace {

// Fixture that drives a real Game through whole turns: each test calls start, then playBest,
// exchange, pass or computerReplies, and each finished turn is expected to leave a TurnRecord in
// game.turnRecords().
class GameAnalysisTest : public ::testing::Test {
protected:
    // The shipped word list and index are fetched once for the whole suite; every test shares them
    // through the static pointers, which stay null until this runs.
    static void SetUpTestSuite() {
        s_words = &shippedWords();
        s_index = &shippedIndex();
    }

    // random is reassigned from the seed before game.start, so each test gets its draws from its
    // own seed value.
    void start(GameMode mode, std::uint64_t seed, int computerPlayer = 0) {
        random = SeededRandom{seed};
        // Which of the five name boxes gets a name depends on the mode: Classic fills the second
        // and third, Duplicate the fourth and fifth, and any other mode (Training here) only the
        // first.
        const NameBoxes names = mode == GameMode::Classic     ? NameBoxes{"", "Ilvan", "Ordinateur", "", ""}
                                : mode == GameMode::Duplicate ? NameBoxes{"", "", "", "Ilvan", "Orla"}
                                                              : NameBoxes{"Ilvan", "", "", "", ""};
        // A failed ASSERT inside this void helper leaves only the helper, not the test, so the
        // rest of the test still runs against a game that did not start.
        ASSERT_EQ(game.start(mode, names), 0);
        // Zero means no computer opponent; any other value is passed to setComputerOpponent as the
        // player it takes, at Expert strength.
        if (computerPlayer != 0) {
            game.setComputerOpponent(computerPlayer, Strength::Expert);
        }
        // build, setUp and finishSetUp come before draw, so the first rack is in place when the
        // test first calls rack().
        game.build();
        game.setUp();
        game.finishSetUp();
        game.draw();
    }

    // The rack the player to move can lay, read from the table and the game state.
    std::string rack() const { return playableRack(game.table(), rackOfPlayerToMove(game.state())); }

    // The player to move lays the best placement of his rack; false when there is none.
    bool playBest() {
        // The generator sees only the tiles fixed on the table, and it gets the game's seven-tile
        // bonus option so its scores follow the same setting.
        const std::optional<Placement> best = MoveGenerator(*s_index).best(
            BoardLetters::fixedTiles(game.table()), rack(), {options.sevenTileBonus});
        // Laying, an accepted count and the shown count messages must all succeed in this order;
        // any failure returns false with the turn left unfinished.
        if (!best || !game.layPlacement(best->tiles) || !game.count().accepted() ||
            !game.countMessagesShown()) {
            return false;
        }
        // When the game asks whom to credit (in Duplicate), the credit always goes to Player1,
        // which the Duplicate test expects to be Ilvan.
        if (game.answerConfirmation(Confirmation::Validate).askDuplicateCredit) {
            game.answerCredit(CreditTo::Player1);
        }
        game.draw();
        return true;
    }
    void exchange(const std::string& letters) {
        const ExchangeStart begun = game.beginExchange();
        ASSERT_TRUE(game.answerExchange(begun, letters).startDraw);
        game.draw();
    }
    void pass() {
        if (!game.pass() && game.phase() == TurnPhase::Drawing) {
            game.draw();
        }
    }
    // Lets the computer play every turn it has in a row, stopping when the game is over or the
    // human is to move, and draws whenever its move starts a draw.
    void computerReplies() {
        while (game.phase() != TurnPhase::Over && game.computerToMove()) {
            const ComputerMove move =
                ComputerPlayer(*s_index, Strength::Expert).choose(game.computerView(), 3);
            if (game.playComputerMove(move).startDraw) {
                game.draw();
            }
        }
    }

    // options and random are declared before game because members are built in declaration order
    // and game is built from both.
    Options options;
    SeededRandom random{1};
    Game game{options, *s_words, random};
    // Built-in leave values, used by every analysis in these tests to weigh the letters a move
    // keeps.
    LeaveValues leaves = LeaveValues::builtIn();
    static const WordList* s_words;
    static const LexiconIndex* s_index;
};

const WordList* GameAnalysisTest::s_words = nullptr;
const LexiconIndex* GameAnalysisTest::s_index = nullptr;

// A turn set up by hand: the board, the rack, what the mover did.
TurnRecord turnOn(const BoardLetters& board, std::string rack, TurnRecord::Kind kind, int bag = 60) {
    TurnRecord turn;
    turn.drawNumber = 4;
    turn.player = "Ilvan";
    turn.kind = kind;
    turn.position.board = board;
    turn.position.rack = std::move(rack);
    turn.position.bagTiles = bag;
    turn.position.exchangeAllowed = true;
    turn.position.unseen = "AEEIRSTU";
    return turn;
}

TEST_F(GameAnalysisTest, EachKindOfTurnIsWeighedAgainstTheTopAndTheBestByEquity) {
    BoardLetters board;
    const std::string rack = "AEINRST";
    const MoveGenerator generator(*s_index);
    const std::vector<Placement> all = generator.all(board, rack);
    ASSERT_FALSE(all.empty());
    // The test takes the front of the list as the top and the back as a weaker placement, and
    // asserts that the back scores less.
    const Placement& top = all.front();
    const Placement& weaker = all.back();
    ASSERT_LT(weaker.points, top.points);

    TurnRecord word = turnOn(board, rack, TurnRecord::Kind::Place);
    word.placed = weaker;
    word.points = weaker.points;
    TurnRecord exchanged = turnOn(board, rack, TurnRecord::Kind::Exchange);
    exchanged.exchanged = "AE";
    TurnRecord passed = turnOn(board, rack, TurnRecord::Kind::Pass);
    // A rack that makes no word on the empty board, so this turn has no top.
    TurnRecord blocked = turnOn(board, "KWXQJHZ", TurnRecord::Kind::Pass);

    const GameAnalysis analysis = analyseGame(*s_index, leaves, {word, exchanged, passed, blocked}, {}, "");
    ASSERT_EQ(analysis.turns.size(), 4u);
    // Only the first three turns share the rack, so only they are checked against the same top.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const AnalysedTurn& t = analysis.turns[static_cast<std::size_t>(i)];
        ASSERT_TRUE(t.top.has_value());
        EXPECT_EQ(t.top->points, top.points);
        EXPECT_EQ(t.top->word, top.word);
    }
    EXPECT_EQ(analysis.turns[0].lost, top.points - weaker.points);
    EXPECT_EQ(analysis.turns[1].lost, top.points); // an exchange scores nothing
    EXPECT_EQ(analysis.turns[2].lost, top.points);
    // Seven letters that make no word: no top, nothing lost, new letters are best.
    EXPECT_FALSE(analysis.turns[3].top.has_value());
    EXPECT_EQ(analysis.turns[3].lost, 0);
    EXPECT_TRUE(analysis.turns[3].best.exchange.has_value());

    // The best by equity weighs the letters kept: none scores more than it, once the
    // value of the rack it leaves is counted with its points.
    const EquityChoice& best = analysis.turns[0].best;
    ASSERT_TRUE(best.placement.has_value());
    for (const Placement& p : all) {
        // The 1e-9 allows for rounding in the double sum of points and leave value.
        EXPECT_LE(p.points + leaves.value(rackAfter(rack, p.tiles)), best.equity + 1e-9) << p.word;
    }
    EXPECT_EQ(analysis.playedPoints, weaker.points);
    // Three turns have a top and the blocked one has none, so the top total is 3 × top; the losses
    // are (top − weaker) + top + top = 3 × top − weaker.
    EXPECT_EQ(analysis.topPoints, 3 * top.points);
    EXPECT_EQ(analysis.lostPoints, 3 * top.points - weaker.points);
    EXPECT_TRUE(analysis.notAnalysed.empty());
    EXPECT_NE(analysisTotals(analysis).find("perdus : " + std::to_string(analysis.lostPoints)),
              std::string::npos);
}

// Only the unseen letters change between the two analyses, so the rack, board and leave values
// alone must decide the best placement and its equity.
TEST_F(GameAnalysisTest, TheEquityOfAMoveNeverDependsOnTheOtherPlayersRack) {
    BoardLetters board;
    TurnRecord turn = turnOn(board, "EEIRSTU", TurnRecord::Kind::Pass);
    const AnalysedTurn seen = analyseTurn(*s_index, leaves, turn);
    // Other letters unseen (another rack for the opponent): the same choice.
    turn.position.unseen = "ZZZZKWXQ";
    const AnalysedTurn other = analyseTurn(*s_index, leaves, turn);
    ASSERT_TRUE(seen.best.placement && other.best.placement);
    EXPECT_EQ(*seen.best.placement, *other.best.placement);
    EXPECT_DOUBLE_EQ(seen.best.equity, other.best.equity);
}

TEST_F(GameAnalysisTest, ATrainingGameRecordsEveryTurnAsPlayedAndUndoTakesItsTurnsBack) {
    start(GameMode::Training, 5);
    std::vector<std::string> racks;
    // Six turns: an exchange of the first three letters at turn 2, a pass at turn 4, and the best
    // placement on every other turn; each rack is sorted before it is stored, so the recorded
    // racks are expected in sorted order.
    for (int turn = 0; turn < 6; ++turn) {
        SCOPED_TRACE(turn);
        racks.push_back(rack());
        std::sort(racks.back().begin(), racks.back().end());
        if (turn == 2) {
            exchange(rack().substr(0, 3));
        } else if (turn == 4) {
            pass();
        } else {
            ASSERT_TRUE(playBest());
        }
    }
    const std::vector<TurnRecord>& turns = game.turnRecords();
    ASSERT_EQ(turns.size(), 6u);
    // One record for each history line, each with the draw number that begins its line.
    ASSERT_EQ(static_cast<int>(turns.size()), game.history().count());
    for (std::size_t i = 0; i < turns.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(turns[i].position.rack, racks[i]);
        EXPECT_EQ(turns[i].player, "Ilvan");
        EXPECT_EQ(turns[i].drawNumber, text::leadingNumber(game.history().lines()[i]));
    }
    EXPECT_TRUE(turns[0].position.board.empty());
    EXPECT_EQ(turns[2].kind, TurnRecord::Kind::Exchange);
    EXPECT_EQ(turns[2].exchanged.size(), 3u);
    EXPECT_EQ(turns[4].kind, TurnRecord::Kind::Pass);
    // Every word played was the top of its rack: nothing lost on it.
    const GameAnalysis analysis = analyseGame(*s_index, leaves, turns, game.history().lines(), "");
    int played = 0;
    for (const AnalysedTurn& t : analysis.turns) {
        played += t.turn.points;
        if (t.turn.kind == TurnRecord::Kind::Place) {
            EXPECT_EQ(t.lost, 0) << t.turn.placed.word;
            EXPECT_EQ(t.turn.placed.points, t.top->points);
            EXPECT_EQ(t.turn.placed.word, t.top->word);
        }
    }
    // With one player, the points of all records add up to player 1's total.
    EXPECT_EQ(played, game.table().scores.total1);
    EXPECT_TRUE(analysis.notAnalysed.empty());

    // Two undos remove the last two of the six records, and the next play adds one back.
    game.undo();
    game.undo();
    EXPECT_EQ(game.turnRecords().size(), 4u);
    ASSERT_TRUE(playBest());
    EXPECT_EQ(game.turnRecords().size(), 5u);
}

TEST_F(GameAnalysisTest, AgainstTheComputerEachTurnSeesOnlyItsOwnRackAndTheUnseenLetters) {
    // Classic game with the computer as player 2; four rounds of one human turn and the computer's
    // replies are expected to give eight records, alternating between the two names.
    start(GameMode::Classic, 8, 2);
    for (int turn = 0; turn < 4; ++turn) {
        ASSERT_TRUE(playBest());
        computerReplies();
    }
    const std::vector<TurnRecord>& turns = game.turnRecords();
    ASSERT_EQ(turns.size(), 8u);
    for (const TurnRecord& t : turns) {
        const ComputerView& v = t.position;
        std::string seen = v.unseen + v.rack;
        // Squares run from 1 to kSquareCount; a tile with value 0 is a blank and is counted as
        // '?'.
        for (int n = 1; n <= kSquareCount; ++n) {
            if (const char c = v.board.letters[static_cast<std::size_t>(n)]; c != 0) {
                seen += v.board.values[static_cast<std::size_t>(n)] == 0 ? '?' : c;
            }
        }
        // The whole set of tiles, the other rack among the unseen letters with the bag.
        EXPECT_EQ(static_cast<int>(seen.size()), kTileCount);
        // The unseen letters hold the bag and one full rack, the opponent's.
        EXPECT_EQ(static_cast<int>(v.unseen.size()), v.bagTiles + kRackSize);
    }
    EXPECT_EQ(turns[0].player, "Ilvan");
    EXPECT_EQ(turns[1].player, "Ordinateur");
}

TEST_F(GameAnalysisTest, ADuplicateGameRecordsTheDrawWithThePlayerCredited) {
    // The only Duplicate turn is credited to Player1, so its record names Ilvan and carries the
    // whole of player 1's score.
    start(GameMode::Duplicate, 9);
    ASSERT_TRUE(playBest());
    ASSERT_EQ(game.turnRecords().size(), 1u);
    EXPECT_EQ(game.turnRecords()[0].player, "Ilvan");
    EXPECT_EQ(game.turnRecords()[0].points, game.table().scores.total1);
}

TEST_F(GameAnalysisTest, TheCompanionFileGivesBackEveryTurnAndSaysWhatItCouldNotRead) {
    // Five turns in all: a placement, an exchange, a placement, a pass and a placement.
    start(GameMode::Training, 5);
    ASSERT_TRUE(playBest());
    exchange(rack().substr(0, 2));
    ASSERT_TRUE(playBest());
    pass();
    ASSERT_TRUE(playBest());
    const std::vector<TurnRecord> turns = game.turnRecords();
    const std::string file = turnRecordsText(turns);

    const TurnRecordsRead back = readTurnRecords(file);
    EXPECT_TRUE(back.problems.empty());
    EXPECT_EQ(back.records, turns);

    // Damaged lines are left out, each named; the rest reads.
    std::string damaged = file;
    // second is the offset just past the second newline, the start of the third line; its first
    // three characters are overwritten, and a further line is appended, so two problems are
    // reported and one record is lost.
    const std::size_t second = damaged.find('\n', damaged.find('\n') + 1) + 1;
    damaged.replace(second, 3, "x;?");
    damaged += "12;mot;9;trop court\n";
    const TurnRecordsRead partly = readTurnRecords(damaged);
    EXPECT_EQ(partly.records.size(), turns.size() - 1);
    EXPECT_EQ(partly.problems.size(), 2u);
    const GameAnalysis analysis =
        analyseGame(*s_index, leaves, partly.records, game.history().lines(), "fichier des coups abîmé");
    // The reason given to analyseGame is repeated in brackets after the draw whose record is
    // missing.
    EXPECT_EQ(analysis.notAnalysed, "Tirage 2 : coup non analysé (fichier des coups abîmé).");

    // Not a file of turns at all, or none: no turn, every move named.
    EXPECT_TRUE(readTurnRecords("").records.empty());
    EXPECT_EQ(readTurnRecords("bonjour\n").problems.size(), 1u);
    // With no records, each draw of the history is named, here the five played.
    const GameAnalysis none = analyseGame(*s_index, leaves, {}, game.history().lines(), "fichier absent");
    EXPECT_EQ(none.notAnalysed, "Tirages 1, 2, 3, 4 et 5 : coups non analysés (fichier absent).");
    EXPECT_TRUE(none.turns.empty());

    // A game opened again gets its turns back.
    game.restoreTurnRecords(back.records, "");
    EXPECT_EQ(game.turnRecords(), turns);
}

TEST(TurnPosition, ReadsTheGamesNotation) {
    struct Case {
        const char* text;
        bool valid;
        int square;
        bool across;
    };
    // A letter first means across and a number first means down; A15 gives square 15 and 15O gives
    // the last square, while a letter past O, a number past 15, a leading zero or empty text are
    // rejected.
    const Case cases[] = {{"H8", true, squareAt(8, 8), true},
                          {"8H", true, squareAt(8, 8), false},
                          {"A15", true, 15, true},
                          {"15O", true, kSquareCount, false},
                          {"P1", false, 0, true},
                          {"H16", false, 0, true},
                          {"H08", false, 0, true},
                          {"", false, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<BoardPosition> at = parsePosition(c.text);
        ASSERT_EQ(at.has_value(), c.valid);
        if (c.valid) {
            EXPECT_EQ(at->square, c.square);
            EXPECT_EQ(at->across, c.across);
        }
    }
}

} // namespace
} // namespace lettrix

// The computer opponent: what it chooses on small boards, and whole seeded
// Classic games between computer players played through the game's operations.

#include "engine/players/ComputerPlayer.h"

#include "GameTestAccess.h"
#include "engine/game/DrawStep.h"
#include "engine/game/EndOfGame.h"
#include "engine/game/Game.h"
#include "engine/game/GameSetup.h"
#include "engine/game/Places.h"
#include "engine/game/Random.h"
#include "engine/game/StandaloneGame.h"
#include "engine/players/ComputerGame.h"
#include "engine/players/LexiconIndex.h"
#include "engine/players/MoveGenerator.h"
#include "engine/words/WordList.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace lettrix {
namespace {

// The shipped word list under the data directory that the build defines through
// LETTRIX_SOURCE_DATA_DIR.
const std::filesystem::path kShippedList = std::filesystem::path(LETTRIX_SOURCE_DATA_DIR) / "Odmdic.ret";

// Built on the first call only, thanks to the local static; a failed load throws so the calling
// test fails, and the index is never deleted so it lasts for the whole run.
const LexiconIndex& shippedIndex() {
    static const LexiconIndex* index = [] {
        WordList words;
        if (!words.load(kShippedList).ok()) {
            throw std::runtime_error("the shipped word list does not load");
        }
        return new LexiconIndex(words);
    }();
    return *index;
}

// ---- The choice on small boards ------------------------------------------

struct ChoiceCase {
    const char* name;
    std::vector<std::string> words;
    const char* rack;
    bool exchangeAllowed;
    // The player's strength for this case.
    Strength strength;
    ComputerMove::Kind kind;
    const char* word;     // Place: the word expected
    const char* exchange; // Exchange: the letters expected back ("" = any)
};

class ComputerChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ComputerChoiceTest, ChoosesAsExpected) {
    const ChoiceCase& c = GetParam();
    // A lexicon holding just the case's words, so the choices can be foreseen.
    const LexiconIndex index(WordList::fromWords(c.words));
    ComputerView view;
    view.rack = c.rack;
    view.exchangeAllowed = c.exchangeAllowed;
    // Sixty tiles in the bag; only exchangeAllowed decides whether an exchange may be chosen.
    view.bagTiles = 60;
    const ComputerMove move = ComputerPlayer(index, c.strength).choose(view, 7);
    ASSERT_EQ(move.kind, c.kind);
    if (c.kind == ComputerMove::Kind::Place) {
        EXPECT_EQ(move.word, c.word);
        ASSERT_FALSE(move.tiles.empty());
        // The rack left plus the tiles laid must give the rack's size: for LESTKWQ playing LET, 4
        // + 3 = 7.
        EXPECT_EQ(rackAfter(c.rack, move.tiles).size() + move.tiles.size(), std::string(c.rack).size())
            << "every tile laid comes from the rack";
    }
    if (c.kind == ComputerMove::Kind::Exchange) {
        ASSERT_FALSE(move.exchangeLetters.empty());
        std::string rack = c.rack;
        // Each letter given back is removed from a copy of the rack, so a letter returned twice
        // must be held twice.
        for (char letter : move.exchangeLetters) {
            const std::size_t at = rack.find(letter);
            ASSERT_NE(at, std::string::npos) << "gives back a letter it does not hold: " << letter;
            rack.erase(at, 1);
        }
        // An empty expectation accepts any exchange that passes the check above.
        if (*c.exchange != 0) {
            EXPECT_EQ(move.exchangeLetters, c.exchange);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ComputerChoiceTest,
                         ::testing::Values(
                             // LES and LET score the same: the expert keeps the S.
                             ChoiceCase{"EqualScoresKeepTheBetterLeave",
                                        {"LES", "LET"},
                                        "LESTKWQ",
                                        false,
                                        Strength::Expert,
                                        ComputerMove::Kind::Place,
                                        "LET",
                                        ""},
                             // The top is worth far more than anything near it: the expert takes it.
                             ChoiceCase{"ExpertTakesTheTop",
                                        {"LES", "KIWIS"},
                                        "KIWISLE",
                                        true,
                                        Strength::Expert,
                                        ComputerMove::Kind::Place,
                                        "KIWIS",
                                        ""},
                             // Only a poor word on an awkward rack: new letters are better...
                             ChoiceCase{"PoorMoveExchanges",
                                        {"BU"},
                                        "BUQWVVK",
                                        true,
                                        Strength::Expert,
                                        ComputerMove::Kind::Exchange,
                                        "",
                                        ""},
                             // ...unless the bag no longer allows it.
                             ChoiceCase{"PoorMoveWithoutExchangePlays",
                                        {"BU"},
                                        "BUQWVVK",
                                        false,
                                        Strength::Expert,
                                        ComputerMove::Kind::Place,
                                        "BU",
                                        ""},
                             ChoiceCase{"NothingPlayableExchangesAll",
                                        {"ZZZ"},
                                        "QQWWKKV",
                                        true,
                                        Strength::Beginner,
                                        ComputerMove::Kind::Exchange,
                                        "QQWWKKV",
                                        ""},
                             ChoiceCase{"NothingPlayableNoExchangePasses",
                                        {"ZZZ"},
                                        "QQWWKKV",
                                        false,
                                        Strength::Amateur,
                                        ComputerMove::Kind::Pass,
                                        "",
                                        ""},
                             // A beginner keeps to short words when a long one scores more.
                             ChoiceCase{"BeginnerPrefersShortWords",
                                        {"RA", "RATISSE"},
                                        "RATISSE",
                                        false,
                                        Strength::Beginner,
                                        ComputerMove::Kind::Place,
                                        "RA",
                                        ""}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) {
                             return std::string(info.param.name);
                         });

// A blank kept with a good S: an exchange gives back the awkward letters only.
TEST(ComputerExchangeTest, KeepsBlankAndS) {
    const LexiconIndex index(WordList::fromWords({"ZZZ"}));
    ComputerView view;
    view.rack = "?SQWKVV";
    view.exchangeAllowed = true;
    view.bagTiles = 60;
    // Seed 1; the test checks only that the blank and the S stay and that the Q goes.
    const ComputerMove move = ComputerPlayer(index, Strength::Expert).choose(view, 1);
    ASSERT_EQ(move.kind, ComputerMove::Kind::Exchange);
    EXPECT_EQ(move.exchangeLetters.find('?'), std::string::npos);
    EXPECT_EQ(move.exchangeLetters.find('S'), std::string::npos);
    EXPECT_NE(move.exchangeLetters.find('Q'), std::string::npos);
}

// The same view and seed give the same move, from several threads at once.
TEST(ComputerDeterminismTest, SameSeedSameMoveOnAnyThread) {
    const LexiconIndex& index = shippedIndex();
    ComputerView view;
    view.rack = "EARTS?N";
    // MOT across squares 113 to 115, so the rack can play against letters already on the board.
    view.board.put(113, 'M', 2);
    view.board.put(114, 'O', 1);
    view.board.put(115, 'T', 1);
    view.bagTiles = 50;
    for (Strength s : {Strength::Beginner, Strength::Amateur, Strength::Expert, Strength::Champion}) {
        const ComputerPlayer player(index, s);
        // The reference move is chosen on the main thread; three more choices with the same seed
        // run at once on the same const player.
        const ComputerMove first = player.choose(view, 42);
        std::vector<ComputerMove> others(3);
        std::vector<std::thread> threads;
        for (ComputerMove& m : others) {
            // Each thread writes only its own element of others, and every thread is joined before
            // any is read.
            threads.emplace_back([&player, &view, &m] { m = player.choose(view, 42); });
        }
        for (std::thread& t : threads) {
            t.join();
        }
        for (const ComputerMove& m : others) {
            EXPECT_EQ(m.tiles, first.tiles) << strengthName(s);
            EXPECT_EQ(m.points, first.points) << strengthName(s);
        }
    }
}

TEST(ComputerNameTest, StrengthNamesGoBothWays) {
    for (Strength s : {Strength::Beginner, Strength::Amateur, Strength::Expert, Strength::Champion}) {
        EXPECT_EQ(strengthFromName(strengthName(s)), s);
    }
    // Names are matched with their case: "expert" is not a strength name.
    EXPECT_EQ(strengthFromName("expert"), std::nullopt);
    EXPECT_EQ(computerNameWithStrength(Strength::Expert), "Ordinateur (Expert)");
    EXPECT_EQ(strengthName(Strength::Champion), std::string("Champion"));
    EXPECT_EQ(std::string(kComputerName).size(), 10u) << "a name box holds 10 characters";
}

// ---- Whole games ----------------------------------------------------------

// Each tile in exactly one place: in the bag, on a slot of a rack, or on a
// square (a tile on the board is fixed once the game has moved on).
void expectTilesConserved(const Table& table, const GameState& game) {
    // Summing the three flags as integers must give 1 for each tile, and the bag flag must agree
    // with the tile lying in the bag area.
    int onBoard = 0;
    for (int t = 1; t <= kTileCount; ++t) {
        const Tile& tile = table.tiles[t];
        const bool inBag = game.inBag[static_cast<std::size_t>(t)] == 1;
        const bool onSlot = place::slotExactly(1, tile.place) != 0 || place::slotExactly(2, tile.place) != 0;
        const bool onSquare = place::inBoardArea(tile.place) && place::squareOf(tile.place) != 0;
        EXPECT_EQ(inBag + onSlot + onSquare, 1) << "tile " << t;
        EXPECT_EQ(inBag, place::inBagArea(tile.place)) << "tile " << t;
        if (onSquare) {
            ++onBoard;
            EXPECT_FALSE(tile.movable) << "tile " << t << " left on the board unvalidated";
            // The square must map back to this very tile, otherwise two tiles claim it.
            EXPECT_EQ(table.tiles.tileOnSquare(place::squareOf(tile.place)), t) << "two tiles on a square";
        }
    }
    (void)onBoard;
}

// Every string of two letters or more on the board is a word of the list.
void expectBoardWords(const Table& table, const WordList& words) {
    // Letters indexed by square number, 0 meaning an empty square; the array is one longer because
    // squares start at 1.
    std::array<char, kSquareCount + 1> letters{};
    for (int t = 1; t <= kTileCount; ++t) {
        const Tile& tile = table.tiles[t];
        if (place::inBoardArea(tile.place) && place::squareOf(tile.place) != 0) {
            letters[static_cast<std::size_t>(place::squareOf(tile.place))] = tile.letter;
        }
    }
    for (int across = 0; across < 2; ++across) {
        for (int line = 1; line <= kBoardSize; ++line) {
            std::string run;
            // The extra position past kBoardSize counts as empty, so a run reaching the board's
            // edge is still checked.
            for (int i = 1; i <= kBoardSize + 1; ++i) {
                const char c =
                    i > kBoardSize
                        ? 0
                        : letters[static_cast<std::size_t>(across ? squareAt(line, i) : squareAt(i, line))];
                if (c != 0) {
                    run += c;
                    continue;
                }
                // Single letters are not words and are not checked.
                if (run.size() >= 2) {
                    EXPECT_TRUE(words.contains(run)) << run;
                }
                run.clear();
            }
        }
    }
}

// The points of each player's move lines in the history.
std::array<int, 3> historyPoints(const History& history, const GameState& game) {
    // Index 0 stays unused; 1 and 2 hold each player's points, taken from the fourth
    // blank-separated field of a move line.
    std::array<int, 3> points{};
    for (const std::string& line : history.lines()) {
        std::istringstream in(line);
        std::string draw, name, word, value;
        in >> draw >> name >> word >> value;
        // Pass and exchange lines have ":" as third field and a time-out line "a", so none of them
        // carry points; this reading needs names of one word, as OrdiUn and OrdiDeux are.
        if (word == ":" || word == "a") {
            continue; // a pass, an exchange, a time-out
        }
        const int player = name == game.playerName1 ? 1 : name == game.playerName2 ? 2 : 0;
        EXPECT_NE(player, 0) << line;
        points[static_cast<std::size_t>(player)] += std::stoi(value);
    }
    return points;
}

struct GameTotals {
    int total1 = 0;
    int total2 = 0;
};

// Plays one whole seeded game between two choosers named OrdiUn and OrdiDeux, checks the end, the
// turns, the tiles, the board words and the scores against the history, and hands the final totals
// back through totals.
ComputerGameResult playCheckedGame(const ComputerChooser& one, const ComputerChooser& two,
                                   const std::string& label, std::uint64_t seed, GameTotals& totals) {
    StandaloneGame state;
    EXPECT_TRUE(state.words.load(kShippedList).ok());
    const ComputerGameResult result =
        playComputerGame(state.options, state.words, one, two, "OrdiUn", "OrdiDeux", seed);
    const Table& table = result.table;
    SCOPED_TRACE(label + " seed " + std::to_string(seed));
    // Every game ends: either a rack was emptied, or, with the bag empty, both
    // players passed one after the other.
    EXPECT_FALSE(result.blocked);
    int lost[3] = {0, 0, 0};
    if (result.endCause == kClassicBlockedEnd) {
        EXPECT_GE(result.turns.size(), 2u);
        // Starting from max(size, 2) − 2 keeps the index from wrapping when fewer than two turns
        // were played; the check above reports that case.
        for (std::size_t i = std::max<std::size_t>(result.turns.size(), 2) - 2; i < result.turns.size();
             ++i) {
            EXPECT_EQ(result.turns[i].move.kind, ComputerMove::Kind::Pass);
        }
        for (int t = 1; t <= kTileCount; ++t) {
            EXPECT_EQ(result.state.inBag[static_cast<std::size_t>(t)], 0) << "ended with tiles in the bag";
        }
        // In a blocked end each player loses the value of the letters left on his own rack.
        lost[1] = rackValue(table, 1);
        lost[2] = rackValue(table, 2);
    } else {
        EXPECT_TRUE(result.endCause == EndCause::Player1EmptiedRack ||
                    result.endCause == EndCause::Player2EmptiedRack);
    }
    EXPECT_GT(result.turns.size(), 8u);
    for (std::size_t i = 0; i < result.turns.size(); ++i) {
        const ComputerGameTurn& turn = result.turns[i];
        if (i > 0) {
            // Turns alternate: no player plays twice in a row.
            EXPECT_NE(turn.player, result.turns[i - 1].player) << "turn " << i;
        }
        if (turn.move.kind == ComputerMove::Kind::Place) {
            EXPECT_EQ(turn.credited, turn.move.points) << "the count credits what the computer expected";
            // A laid move never scores more than the top the computer saw.
            EXPECT_LE(turn.move.points, turn.move.topPoints);
        }
    }
    expectTilesConserved(table, result.state);
    expectBoardWords(table, state.words);
    // One history line per turn played.
    EXPECT_EQ(result.state.historyCount, static_cast<int>(result.turns.size()));
    const std::array<int, 3> history = historyPoints(result.history, result.state);
    const int leftover = result.turn.leftoverPoints;
    // Worked numbers: if player 1 goes out and leftoverPoints is 7, total1 is his history points +
    // 7 and total2 the other's − 7; in a blocked end sign is 0 and each total loses only the rack
    // value.
    const int sign = result.endCause == EndCause::Player1EmptiedRack   ? 1
                     : result.endCause == EndCause::Player2EmptiedRack ? -1
                                                                       : 0;
    EXPECT_EQ(table.scores.total1, history[1] + sign * leftover - lost[1]);
    EXPECT_EQ(table.scores.total2, history[2] - sign * leftover - lost[2]);
    EXPECT_EQ(table.scores.total, table.scores.total1 + table.scores.total2);
    totals = {table.scores.total1, table.scores.total2};
    return result;
}

// Both players share the one shipped index; the lambdas hold them by reference, which stays valid
// because the game is played inside this call.
GameTotals playCheckedGame(Strength s1, Strength s2, std::uint64_t seed) {
    const ComputerPlayer one(shippedIndex(), s1);
    const ComputerPlayer two(shippedIndex(), s2);
    GameTotals totals;
    playCheckedGame([&one](const ComputerView& v, std::uint64_t s) { return one.choose(v, s); },
                    [&two](const ComputerView& v, std::uint64_t s) { return two.choose(v, s); },
                    std::string(strengthName(s1)) + " / " + strengthName(s2), seed, totals);
    return totals;
}

// An exchange or a pass decided by the computer goes through the game's own
// exchange and pass: history line, turn to the other player, rack refilled.
TEST(ComputerTurnTest, ExchangeAndPassGoThroughTheGame) {
    for (const bool exchange : {true, false}) {
        SCOPED_TRACE(exchange ? "exchange" : "pass");
        StandaloneGame state;
        ASSERT_TRUE(state.words.load(kShippedList).ok());
        SeededRandom random(3);
        Game game(state.options, state.words, random);
        // The start must return 0, and the set-up calls then run in this order before the first
        // draw.
        ASSERT_EQ(game.start(GameMode::Classic, NameBoxes{"", "OrdiUn", "OrdiDeux", "", ""}), 0);
        game.build();
        game.clearHistory();
        game.setUp();
        game.finishSetUp();
        ASSERT_FALSE(game.draw().endOfGame);
        const Table& table = game.table();
        const int player = game.state().currentPlayer;
        const ComputerView view = game.computerView();
        ASSERT_EQ(view.rack.size(), 7u);
        EXPECT_TRUE(view.exchangeAllowed);
        ComputerMove move;
        move.kind = exchange ? ComputerMove::Kind::Exchange : ComputerMove::Kind::Pass;
        // The first three rack letters; they matter only when the kind is an exchange.
        move.exchangeLetters = view.rack.substr(0, 3);
        const ComputerTurn turn = game.playComputerMove(move);
        EXPECT_FALSE(turn.refused);
        EXPECT_EQ(turn.played.kind, move.kind);
        // Only the exchange asks for a draw, to refill the rack; a pass leaves the rack as it is.
        EXPECT_EQ(turn.startDraw, exchange);
        // Players are 1 and 2, so 3 − player is the other one.
        EXPECT_EQ(game.state().currentPlayer, 3 - player);
        ASSERT_EQ(game.history().count(), 1);
        EXPECT_NE(game.history().lines().back().find(exchange ? "changement de lettre" : "passe son tour"),
                  std::string::npos)
            << game.history().lines().back();
        // After the draw the player who exchanged has seven tiles again, and a pass leaves the
        // same seven.
        if (turn.startDraw) {
            game.draw();
        }
        int left = 0;
        for (int k = 1; k <= kRackSize; ++k) {
            left += table.tiles.tileOnSlot(player, k) != 0;
        }
        EXPECT_EQ(left, 7);
        expectTilesConserved(table, game.state());
    }
}

// The computer's history line holds the time of its own turn, never what the
// move clock last showed for the person before it.
TEST(ComputerTurnTest, ItsHistoryLineHoldsTheTimeOfItsOwnTurn) {
    Options options;
    WordList words;
    ASSERT_TRUE(words.load(kShippedList).ok());
    SeededRandom random(5);
    Game game(options, words, random);
    NameBoxes boxes;
    boxes.classic1 = "Orla";
    boxes.classic2 = "Ordinateur";
    ASSERT_EQ(game.start(GameMode::Classic, boxes), 0);
    game.build();
    game.clearHistory();
    game.setUp();
    game.finishSetUp();
    ASSERT_FALSE(game.draw().endOfGame);
    const ComputerView view = game.computerView();
    // The best move from the generator stands in for the computer's choice so the move is known to
    // be playable.
    const auto best = MoveGenerator(shippedIndex()).best(view.board, view.rack);
    ASSERT_TRUE(best.has_value());
    ComputerMove move;
    move.kind = ComputerMove::Kind::Place;
    move.tiles = best->tiles;
    move.word = best->word;
    move.points = best->points;
    // The person's last time is left in the table to show that the computer's line does not take
    // it.
    GameTestAccess::table(game).moveTime = "02:41"; // the person's last move
    // 75 seconds must appear as 01:15 at the end of the line, and the counter goes back to 0 once
    // the move is played.
    GameTestAccess::turn(game).computerTurnSeconds = 75;
    ASSERT_EQ(game.playComputerMove(move).played.kind, ComputerMove::Kind::Place);
    ASSERT_EQ(game.history().count(), 1);
    EXPECT_TRUE(game.history().lines().back().ends_with(" 01:15")) << game.history().lines().back();
    EXPECT_EQ(game.turn().computerTurnSeconds, 0);
}

class ComputerGameTest : public ::testing::TestWithParam<Strength> {};

TEST_P(ComputerGameTest, WholeGameKeepsTheInvariants) {
    // Both seats at the same strength, seed 11.
    playCheckedGame(GetParam(), GetParam(), 11);
}

INSTANTIATE_TEST_SUITE_P(Strengths, ComputerGameTest,
                         ::testing::Values(Strength::Beginner, Strength::Amateur, Strength::Expert,
                                           Strength::Champion),
                         [](const ::testing::TestParamInfo<Strength>& info) {
                             return std::string(info.param == Strength::Beginner  ? "Beginner"
                                                : info.param == Strength::Amateur ? "Amateur"
                                                : info.param == Strength::Expert  ? "Expert"
                                                                                  : "Champion");
                         });

// Champion against a player who always takes the highest score, in both seats:
// what the Champion sees never holds the other rack apart from the bag, it
// never scores more than the top of its rack, the end is played out (the bag
// empty, someone goes out or no one can play), and it wins the pair of games
// on points.
TEST(ComputerMatchTest, ChampionAgainstTheHighestScore) {
    const std::optional<LeaveValues> shipped =
        LeaveValues::load(std::filesystem::path(LETTRIX_SOURCE_DATA_DIR) / LeaveValues::kFileName);
    ASSERT_TRUE(shipped.has_value());
    // The Champion is given the leave values from the shipped file, shared through a pointer to
    // const.
    const ComputerPlayer champion(shippedIndex(), Strength::Champion,
                                  std::make_shared<const LeaveValues>(*shipped));
    int championPoints = 0;
    int greedyPoints = 0;
    for (const bool championFirst : {true, false}) {
        int endMoves = 0;
        const ComputerChooser chooser = [&](const ComputerView& view, std::uint64_t seed) {
            // Board letters are counted from index 1; with the rack and the unseen tiles they must
            // make every tile of the game, so nothing is counted twice or lost.
            EXPECT_EQ(view.unseen.size() + view.rack.size() +
                          static_cast<std::size_t>(std::count_if(view.board.letters.begin() + 1,
                                                                 view.board.letters.end(),
                                                                 [](char c) { return c != 0; })),
                      static_cast<std::size_t>(kTileCount))
                << "every tile is on the board, on its rack or unseen";
            // Unseen holds the bag and the other rack together, so it is never smaller than the
            // bag.
            EXPECT_GE(view.unseen.size(), static_cast<std::size_t>(view.bagTiles));
            // Counts the Champion's choices made with an empty bag, to prove it played in the end.
            endMoves += view.bagTiles == 0;
            return champion.choose(view, seed);
        };
        const ComputerChooser greedy = [](const ComputerView& view, std::uint64_t) {
            return highestScoreMove(shippedIndex(), view);
        };
        GameTotals totals;
        const ComputerGameResult result =
            playCheckedGame(championFirst ? chooser : greedy, championFirst ? greedy : chooser,
                            championFirst ? "Champion / greedy" : "greedy / Champion", 21, totals);
        EXPECT_GT(endMoves, 0) << "the Champion played in the end of the game";
        championPoints += championFirst ? totals.total1 : totals.total2;
        greedyPoints += championFirst ? totals.total2 : totals.total1;
        (void)result;
    }
    EXPECT_GT(championPoints, greedyPoints);
}

TEST(ComputerMatchTest, ExpertBeatsBeginnerOnAverage) {
    long expert = 0;
    long beginner = 0;
    int expertWins = 0;
    constexpr int kGames = 4;
    // Four seeded games, the expert first at the odd seeds 1 and 3 and second at 2 and 4.
    for (std::uint64_t seed = 1; seed <= kGames; ++seed) {
        // The expert plays first name in half the games, second in the others.
        const bool expertFirst = seed % 2 == 1;
        const GameTotals t = expertFirst ? playCheckedGame(Strength::Expert, Strength::Beginner, seed)
                                         : playCheckedGame(Strength::Beginner, Strength::Expert, seed);
        const int e = expertFirst ? t.total1 : t.total2;
        const int b = expertFirst ? t.total2 : t.total1;
        expert += e;
        beginner += b;
        expertWins += e > b;
    }
    // The expert's points must exceed one and a half times the beginner's, in integer division:
    // 301 × 3 / 2 = 451, so 452 is the least that passes.
    EXPECT_GT(expert, beginner * 3 / 2);
    // The expert must win at least three of the four games.
    EXPECT_GE(expertWins, kGames - 1);
}

} // namespace
} // namespace lettrix

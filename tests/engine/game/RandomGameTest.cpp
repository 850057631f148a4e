// Whole games played at random through the engine's operations, the way the game
// window drives them: random and manual draws, blanks, refused, cancelled and
// credited moves, passes, exchanges and time-outs, to the end of the game. After
// every step the rules that must always hold are checked, and now and then the
// position is saved and opened again.
//
// The test command plays a few hundred games of each kind; for many more:
//   LETTRIX_RANDOM_GAMES=20000 ./build/tests/game_tests --gtest_filter='RandomGames*'
// (LETTRIX_RANDOM_SEED=N starts from another seed.)
//
// Every game ends: the "Blocked" kinds play on as if no word could be laid once
// the bag is empty (Classic players only pass or run out of time; in Training and
// Duplicate the placement check finds nothing), and must end within two turns of
// that (Classic) or at the draw that empties the bag.

#include "engine/game/DrawStep.h"
#include "engine/game/EndOfGame.h"
#include "engine/game/Exchange.h"
#include "engine/game/Game.h"
#include "engine/game/GameSetup.h"
#include "engine/game/ManualDraw.h"
#include "engine/game/MoveClock.h"
#include "engine/game/MoveCount.h"
#include "engine/game/PlacementCheck.h"
#include "engine/game/Placing.h"
#include "engine/game/Random.h"
#include "engine/game/SavedGameState.h"
#include "engine/game/StandaloneGame.h"
#include "engine/game/Turns.h"
#include "engine/records/SavedGame.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix {
namespace {

constexpr int kCentreSquare = squareAt(8, 8);
// Steps after which a game that has not ended counts as one that never ends.
constexpr int kMaxSteps = 4000;

int gamesPerKind() {
    const char* wanted = std::getenv("LETTRIX_RANDOM_GAMES");
    return wanted != nullptr ? std::max(1, std::atoi(wanted)) : 200;
}

std::uint64_t firstSeed() {
    const char* wanted = std::getenv("LETTRIX_RANDOM_SEED");
    return wanted != nullptr ? std::strtoull(wanted, nullptr, 10) : 1;
}

struct GameKind {
    const char* name;
    GameMode mode;
    bool manualDraw;
    bool blockedOnceTheBagIsEmpty = false;
};

// No rack can be laid anywhere.
class NoPlacement : public PlacementCheck {
public:
    bool canLay(const BoardLetters&, std::string_view) const override { return false; }
};

// How often each kind of step happened over the games of one kind: a test that
// never reached a step would prove nothing about it.
struct Seen {
    int moves = 0;
    int refused = 0;
    int cancelled = 0;
    int passes = 0;
    int exchanges = 0;
    int timeOuts = 0;
    int manualDraws = 0;
    int blanks = 0;
    int reopened = 0;
};

class RandomGame {
public:
    RandomGame(const GameKind& kind, std::uint64_t seed, Seen& seen)
        : m_kind(kind), m_seen(seen), m_random(seed), m_chance(seed * 7919 + 1) {}

    // Plays the game to its end; returns an empty text, or what went wrong and where.
    std::string play() {
        setUp();
        startDraw();
        for (m_step = 0; m_step < kMaxSteps && failure().empty(); ++m_step) {
            if (m_ended) {
                break;
            }
            turn();
            check();
            if (chance(0.05) || m_ended) {
                checkSaveAndOpen();
            }
        }
        if (failure().empty() && !m_ended) {
            fail("the game did not end");
        }
        return failure();
    }

private:
    const GameKind& m_kind;
    Seen& m_seen;
    SeededRandom m_random;
    SeededRandom m_chance;
    Options m_options;
    WordList m_words;
    // The game, played through its own turn as the windows play it.
    Game m_game{m_options, m_words, m_random};
    NoPlacement m_noPlacement;
    bool m_ended = false;
    int m_turnsWithoutWord = 0; // Classic, blocked: turns since the bag emptied
    int m_step = 0;
    int m_expected[3] = {0, 0, 0}; // the points credited to players 1 and 2
    int m_previousDraw = 0;
    std::ostringstream m_failure;

    std::string failure() const { return m_failure.str(); }
    void fail(const std::string& what) {
        if (m_failure.tellp() == 0) {
            m_failure << m_kind.name << ", step " << m_step << ": " << what;
        }
    }
    bool chance(double p) { return m_chance.next() < p; }
    int pick(int n) { return m_chance.pick(n); }

    const GameState& game() const { return m_game.state(); }
    const Table& table() const { return m_game.table(); }
    int player() const { return rackOfPlayerToMove(m_game.state()); }

    void setUp() {
        Options& o = m_options;
        o.manualDraw = m_kind.manualDraw ? 1 : 0;
        // Most games check no word, so that any move counts; some look the words up.
        o.wordCheck = chance(0.8) ? 2 : 1;
        m_words = WordList::fromWords({"AA", "EU", "LE", "MER", "RUE", "AIMER", "ZOO"});
        o.timingOn = 1;
        o.timeLimit = "00:03";
        o.timeLimitPass = chance(0.7) ? 1 : 0;
        o.sevenTileBonus = static_cast<std::int16_t>(10 * pick(10));
        NameBoxes names{"Ilvan", "Orla", "Piet", "Marceu", "Soline"};
        if (m_kind.blockedOnceTheBagIsEmpty) {
            m_game.setPlacementCheck(&m_noPlacement);
        }
        if (m_game.start(m_kind.mode, names) != 0) {
            fail("the game did not start");
            return;
        }
        m_game.build();
        m_game.clearHistory();
        m_game.setUp();
        m_game.finishSetUp(); // the first player's announcement, if any, is closed
        m_previousDraw = game().drawNumber;
    }

    // The draw step and what it hands over: the manual draw window, the end.
    void startDraw() {
        const DrawOutcome outcome = m_game.draw();
        if (outcome.remainingLettersStep) {
            manualDraw();
        }
        if (outcome.endOfGame) {
            endGame();
        }
        if (m_kind.blockedOnceTheBagIsEmpty && m_kind.mode != GameMode::Classic && !m_ended &&
            tilesInBag() == 0 && !outcome.remainingLettersStep) {
            fail("the draw step found the bag empty and a rack laid nowhere, and the game went on");
        }
    }

    // The players choose the tiles of the rack to fill, typing their letters.
    void manualDraw() {
        const RemainingOutcome remaining = m_game.remainingLetters(false);
        if (!remaining.openManualDraw) {
            return;
        }
        m_game.openManualDraw();
        ManualDraw draw(game().manualDrawCount);
        draw.setCounters(remaining.letters.counts, remaining.blanksInBagArea);
        draw.show();
        std::string typed;
        for (int i = 0; i < draw.requiredCount(); ++i) {
            std::vector<int> usable;
            for (int k = 1; k <= kDrawCounters; ++k) {
                if (draw.counter(k) > 0) {
                    usable.push_back(k);
                }
            }
            if (usable.empty()) {
                break;
            }
            draw.keyPressed();
            // Now and then a refused character first: it must be taken out again.
            const std::string refused = chance(0.1) ? "1" : "";
            typed += refused +
                     std::string(
                         1, drawButtonLetter(
                                usable[static_cast<std::size_t>(pick(static_cast<int>(usable.size()))) - 1]));
            draw.changeEntry(typed);
            typed = draw.entry();
        }
        const ManualDraw::Validation chosen = draw.validate();
        ++m_seen.manualDraws;
        if (chosen.letters) {
            m_game.takeChosenTiles(*chosen.letters);
        } else if (draw.okEnabled()) {
            fail("a full manual draw entry was refused");
        }
        m_game.closeManualDraw(Place{0, 0});
        m_game.restartMoveClock();
    }

    void endGame() {
        const EndCause cause = m_game.turn().endCause;
        if (cause == kClassicEnd1 || cause == kClassicEnd2) {
            // The player who emptied his rack takes the value of the other's letters.
            const int gainer = cause == kClassicEnd1 ? 1 : 2;
            m_expected[gainer] += m_game.turn().leftoverPoints;
            m_expected[3 - gainer] -= m_game.turn().leftoverPoints;
        } else if (cause == kClassicBlockedEnd) {
            // Two turns without a word, the bag empty: each loses his own letters.
            const auto& lines = m_game.history().lines();
            if (tilesInBag() != 0 || lines.size() < 2 || !laidNoWord(lines[lines.size() - 1]) ||
                !laidNoWord(lines[lines.size() - 2])) {
                fail("a Classic game ended blocked without two turns in a row without a word");
            }
            m_expected[1] -= rackValue(m_game.table(), 1);
            m_expected[2] -= rackValue(m_game.table(), 2);
        }
        m_game.beginEnd();
        const EndOfGame end = m_game.end();
        if (end.question.text.empty()) {
            fail("the end of the game asks nothing");
        }
        m_game.finishEnd();
        m_ended = true;
    }

    void turn() {
        const int what = pick(100);
        if (m_kind.blockedOnceTheBagIsEmpty && m_kind.mode == GameMode::Classic && tilesInBag() == 0) {
            // Nobody can lay a word: the game must end by the second such turn.
            if (++m_turnsWithoutWord > 2) {
                fail("two turns without a word, the bag empty, and the game goes on");
                return;
            }
            if (m_options.timeLimitPass == 1 && m_game.turn().clockRunning && chance(0.3)) {
                timeOut();
            } else {
                pass();
            }
            return;
        }
        if (m_kind.mode == GameMode::Classic && what <= 4) {
            pass();
        } else if (m_kind.mode != GameMode::Duplicate && what <= 10) {
            exchange();
        } else if (what <= 13 && m_game.turn().clockRunning) {
            // (The clock stands still once a manual draw has found the bag empty.)
            timeOut();
        } else {
            move();
        }
    }

    void pass() {
        layTiles(pick(3));
        const bool ended = m_game.pass();
        ++m_seen.passes;
        expectTurnPassed(m_previousDraw);
        if (ended) {
            endGame();
            return;
        }
        manualDrawIfAsked();
    }

    // After a pass in a Classic game with the manual draw, the rack of the player
    // whose turn it now is may still wait for its tiles.
    void manualDrawIfAsked() {
        if (m_options.manualDraw == 1 && rackCount(player()) < kRackSize && tilesInBag() > 0) {
            manualDraw();
        }
    }

    // Lays up to n tiles of the rack of the player to move in one line, touching
    // the tiles already on the board (or on the centre square); a blank gets a letter.
    void layTiles(int n) {
        const int rack = player();
        std::vector<int> tiles;
        for (int k = 1; k <= kRackSize; ++k) {
            if (const int t = table().tiles.tileOnSlot(rack, k); t != 0) {
                tiles.push_back(t);
            }
        }
        std::vector<int> anchors;
        for (int sq = 1; sq <= kBoardSize * kBoardSize; ++sq) {
            if (table().tiles.tileOnSquare(sq) == 0 && touchesFixedTile(sq)) {
                anchors.push_back(sq);
            }
        }
        if (anchors.empty()) {
            anchors.push_back(kCentreSquare);
        }
        int square = anchors[static_cast<std::size_t>(pick(static_cast<int>(anchors.size())) - 1)];
        const bool across = chance(0.5);
        // Now and then a tile dropped off the line: the count must refuse the move.
        const bool stray = chance(0.05);
        for (int i = 0; i < n && !tiles.empty(); ++i) {
            while (square != 0 && table().tiles.tileOnSquare(square) != 0) {
                square = nextSquare(square, across);
            }
            if (square == 0) {
                break;
            }
            const std::size_t k = static_cast<std::size_t>(pick(static_cast<int>(tiles.size())) - 1);
            const int tile = tiles[k];
            tiles.erase(tiles.begin() + static_cast<std::ptrdiff_t>(k));
            int target = square;
            if (stray && i == 1) {
                target = nextSquare(square, !across);
                if (target == 0 || table().tiles.tileOnSquare(target) != 0) {
                    target = square;
                }
            }
            const Drop drop = m_game.dropOnSquare(tile, target);
            if (drop == Drop::Ignored) {
                fail("a tile of the rack could not be dropped on a free square");
                return;
            }
            if (drop == Drop::NeedsBlankLetter) {
                // A wrong answer first now and then: the question is asked again.
                if (chance(0.2) && checkBlankLetter("1").letter) {
                    fail("a digit was taken for a blank's letter");
                }
                const BlankLetterAnswer answer =
                    checkBlankLetter(std::string(1, static_cast<char>('a' + pick(26) - 1)));
                if (!answer.letter) {
                    fail("a letter was refused for a blank");
                    return;
                }
                m_game.giveBlankLetter(tile, *answer.letter);
                ++m_seen.blanks;
            }
            m_game.finishDrop(tile, target);
        }
    }

    static int nextSquare(int square, bool across) {
        const int row = squareRow(square);
        const int column = squareColumn(square);
        if (across) {
            return column < kBoardSize ? squareAt(row, column + 1) : 0;
        }
        return row < kBoardSize ? squareAt(row + 1, column) : 0;
    }

    bool touchesFixedTile(int square) const {
        const int row = squareRow(square);
        const int column = squareColumn(square);
        const int around[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (const auto& d : around) {
            const int r = row + d[0];
            const int c = column + d[1];
            if (r >= 1 && r <= kBoardSize && c >= 1 && c <= kBoardSize) {
                const int t = table().tiles.tileOnSquare(squareAt(r, c));
                if (t != 0 && !table().tiles[t].movable) {
                    return true;
                }
            }
        }
        return false;
    }

    void move() {
        layTiles(pick(kRackSize));
        const int mover = m_kind.mode == GameMode::Classic ? game().currentPlayer : 1;
        const MoveCount count = m_game.count();
        const bool confirmationAsked = m_game.countMessagesShown().has_value();
        if (confirmationAsked != count.accepted()) {
            fail("the confirmation is asked for a refused move, or not for an accepted one");
        }
        if (!count.accepted()) {
            ++m_seen.refused;
            m_game.tidyRack();
            return;
        }
        const bool validated = !chance(0.1);
        const std::uint32_t creditsBefore = m_game.lastCredit().number;
        MoveValidation v =
            m_game.answerConfirmation(validated ? Confirmation::Validate : Confirmation::Cancel);
        if (!validated) {
            if (v.startDraw || v.askDuplicateCredit || m_game.lastCredit().number != creditsBefore) {
                fail("a cancelled move was credited");
            }
            ++m_seen.cancelled;
            m_game.tidyRack();
            return;
        }
        int credited = mover;
        if (v.askDuplicateCredit) {
            credited = pick(2);
            v = m_game.answerCredit(credited == 1 ? CreditTo::Player1 : CreditTo::Player2);
        }
        m_expected[credited] += count.total();
        // The windows learn of the credit once the player it goes to is known.
        if (m_game.lastCredit().number != creditsBefore + 1 || m_game.lastCredit().points != count.total()) {
            fail("the credited move is not the one just validated");
        }
        ++m_seen.moves;
        checkDrawNumberAfterMove();
        if (v.startDraw) {
            startDraw();
        }
    }

    // The draw number once the turn has gone to the other player of a Classic game:
    // one more when that player began the game.
    void expectTurnPassed(int before) {
        const bool starterNext = playerName(game(), game().currentPlayer) == game().firstPlayerName;
        expectDraw(before + (starterNext ? 1 : 0));
    }

    void expectDraw(int expected) {
        if (game().drawNumber != expected) {
            fail("the draw number is " + std::to_string(game().drawNumber) + " instead of " +
                 std::to_string(expected));
        }
        m_previousDraw = game().drawNumber;
    }

    void checkDrawNumberAfterMove() {
        if (m_kind.mode == GameMode::Classic) {
            expectTurnPassed(m_previousDraw);
        } else {
            expectDraw(m_previousDraw + 1);
        }
    }

    void exchange() {
        layTiles(pick(2));
        const int before = game().drawNumber;
        const ExchangeStart start = m_game.beginExchange();
        bool done = false;
        if (start.confirmation && chance(0.2)) {
            m_game.endExchangeUnchanged(start);
        } else {
            std::string rack = start.question.defaultText;
            std::string answer;
            const int wanted = pick(static_cast<int>(std::max<std::size_t>(rack.size(), 1)));
            for (int i = 0; i < wanted && !rack.empty(); ++i) {
                const std::size_t k = static_cast<std::size_t>(pick(static_cast<int>(rack.size())) - 1);
                answer += rack[k];
                rack.erase(k, 1);
            }
            if (chance(0.1)) {
                answer = chance(0.5) ? "" : "1";
            }
            ExchangeResult result = m_game.answerExchange(start, answer);
            if (result.askAgain) {
                result = m_game.answerExchange(start, "");
            }
            if (result.startDraw) {
                done = true;
                ++m_seen.exchanges;
                if (m_kind.mode == GameMode::Classic) {
                    expectTurnPassed(before);
                } else {
                    // Alone, an exchange at draw 1 counts from 0: the draw stays the first.
                    expectDraw((before == 1 ? 0 : before) + 1);
                }
                startDraw();
            }
        }
        if (!done) {
            expectDraw(before);
        }
    }

    // The move clock reaches the time limit; the notice is closed.
    void timeOut() {
        layTiles(pick(2));
        bool alarm = false;
        for (int s = 0; s < 5 && !alarm; ++s) {
            alarm = m_game.everySecond().alarm;
        }
        if (!alarm) {
            fail("the time limit gave no alarm");
            return;
        }
        ++m_seen.timeOuts;
        m_game.restartMoveClock();
        const TimeOutOutcome out = m_game.afterTimeLimitNotice();
        if (out.passed) {
            if (m_kind.mode != GameMode::Classic) {
                fail("a time-out passed the turn outside a Classic game");
            }
            expectTurnPassed(m_previousDraw);
        } else {
            m_game.tidyRack();
        }
        if (out.endOfGame) {
            endGame();
            return;
        }
        if (out.remainingLettersStep) {
            manualDraw();
        }
    }

    int rackCount(int rack) const {
        int n = 0;
        for (int k = 1; k <= kRackSize; ++k) {
            n += table().tiles.tileOnSlot(rack, k) != 0 ? 1 : 0;
        }
        return n;
    }

    int tilesInBag() const {
        int n = 0;
        for (int t = 1; t <= kTileCount; ++t) {
            n += m_game.state().inBag[static_cast<std::size_t>(t)];
        }
        return n;
    }

    // The rules that hold after every step.
    void check() {
        std::vector<int> onSquare(kBoardSize * kBoardSize + 1, 0);
        std::vector<int> onSlot(2 * kRackSize + 1, 0);
        for (int t = 1; t <= kTileCount; ++t) {
            const Tile& tile = table().tiles[t];
            const Place& p = tile.place;
            const int square = place::inBoardArea(p) ? place::squareOf(p) : 0;
            const int slot1 = place::slotExactly(1, p);
            const int slot2 = place::slotExactly(2, p);
            const bool bagArea = p.left >= place::kLimite2;
            const int places = (square != 0) + (slot1 != 0) + (slot2 != 0) + (bagArea ? 1 : 0);
            if (places != 1) {
                fail("tile " + std::to_string(t) + " is in " + std::to_string(places) + " places (" +
                     std::to_string(p.left) + ", " + std::to_string(p.top) + ")");
                return;
            }
            if ((m_game.state().inBag[static_cast<std::size_t>(t)] == 1) != bagArea) {
                fail("the bag flag of tile " + std::to_string(t) + " does not match its place");
                return;
            }
            if (square != 0 && ++onSquare[static_cast<std::size_t>(square)] > 1) {
                fail("two tiles on square " + std::to_string(square));
                return;
            }
            if (slot1 != 0 && ++onSlot[static_cast<std::size_t>(slot1)] > 1) {
                fail("two tiles on slot " + std::to_string(slot1) + " of rack 1");
                return;
            }
            if (slot2 != 0 && ++onSlot[static_cast<std::size_t>(kRackSize + slot2)] > 1) {
                fail("two tiles on slot " + std::to_string(slot2) + " of rack 2");
                return;
            }
            if (square != 0 && !tile.movable &&
                table().squareValues[static_cast<std::size_t>(square)] != tile.value) {
                fail("the value grid does not match the tile on square " + std::to_string(square));
                return;
            }
            if (isBlank(t) && tile.value != 0) {
                fail("a blank has a value");
                return;
            }
        }
        const ScoreBoard& s = table().scores;
        if (s.total1 != m_expected[1] || s.total2 != m_expected[2]) {
            fail("the scores " + std::to_string(s.total1) + " / " + std::to_string(s.total2) +
                 " are not the sums of the credited moves " + std::to_string(m_expected[1]) + " / " +
                 std::to_string(m_expected[2]));
            return;
        }
        if (m_kind.mode != GameMode::Training && s.total != s.total1 + s.total2) {
            fail("the combined total is not the sum of the players' totals");
            return;
        }
        if (m_kind.mode != GameMode::Classic && rackCount(2) != 0) {
            fail("tiles on the second rack outside a Classic game");
            return;
        }
        if (game().drawNumber != m_previousDraw) {
            fail("the draw number changed outside a move, a pass or an exchange");
        }
    }

    // Saving the position and opening it again gives back the same game.
    void checkSaveAndOpen() {
        const SavedGame saved = m_game.savedGame();
        SavedGame read;
        try {
            read = readSavedGame(savedGameBytes(saved));
            checkSavedGame(read);
        } catch (const std::exception& e) {
            fail(std::string("the saved position does not open: ") + e.what());
            return;
        }
        ++m_seen.reopened;
        Table restored;
        StandaloneGame state;
        state.options = m_options;
        restoreSavedGame(read, "Partie", "PARTIE", FileStamp{"13/12/2026", "14:00:00"}, restored, state);
        for (int t = 1; t <= kTileCount; ++t) {
            if (restored.tiles[t].place != table().tiles[t].place ||
                restored.tiles[t].letter != table().tiles[t].letter) {
                fail("tile " + std::to_string(t) + " is elsewhere once the game is opened again");
                return;
            }
        }
        if (state.game.inBag != m_game.state().inBag) {
            fail("the bag differs once the game is opened again");
        } else if (!(restored.scores.total1 == table().scores.total1 &&
                     restored.scores.total2 == table().scores.total2 &&
                     restored.scores.total == table().scores.total &&
                     restored.scores.average1 == table().scores.average1 &&
                     restored.scores.average2 == table().scores.average2 &&
                     restored.scores.average == table().scores.average)) {
            fail("the scores differ once the game is opened again");
        } else if (state.game.drawNumber != m_game.state().drawNumber ||
                   state.game.gameMode != m_game.state().gameMode ||
                   state.game.playerName1 != m_game.state().playerName1 ||
                   state.game.playerName2 != m_game.state().playerName2 ||
                   state.game.firstPlayerName != m_game.state().firstPlayerName ||
                   state.game.gameOver != m_game.state().gameOver) {
            fail("the game's variables differ once the game is opened again");
        } else if (restored.squareValues != table().tiles.values() && !m_ended) {
            fail("the value grid differs once the game is opened again");
        } else if (state.history.count() != m_game.history().count()) {
            fail("the history differs once the game is opened again");
        } else {
            for (int i = 0; i < state.history.count(); ++i) {
                const std::string& a = state.history.lines()[static_cast<std::size_t>(i)];
                const std::string& b = m_game.history().lines()[static_cast<std::size_t>(i)];
                const auto trim = [](const std::string& s) {
                    const std::size_t first = s.find_first_not_of(' ');
                    return first == std::string::npos ? std::string()
                                                      : s.substr(first, s.find_last_not_of(' ') - first + 1);
                };
                if (trim(a) != trim(b)) {
                    fail("history line " + std::to_string(i + 1) + " differs once the game is opened again");
                    return;
                }
            }
        }
    }
};

class RandomGames : public ::testing::TestWithParam<GameKind> {};

TEST_P(RandomGames, EndWithEveryRuleKeptAtEveryStep) {
    const int games = gamesPerKind();
    const std::uint64_t seed = firstSeed();
    const GameKind& kind = GetParam();
    Seen seen;
    int failures = 0;
    for (int i = 0; i < games && failures < 5; ++i) {
        RandomGame game(kind, seed + static_cast<std::uint64_t>(i), seen);
        const std::string failure = game.play();
        if (!failure.empty()) {
            ADD_FAILURE() << "seed " << seed + static_cast<std::uint64_t>(i) << ": " << failure;
            ++failures;
        }
    }
    if (games < 20) {
        return;
    }
    // Every kind of step was reached.
    EXPECT_GT(seen.moves, games * 5);
    EXPECT_GT(seen.refused, 0);
    EXPECT_GT(seen.cancelled, 0);
    EXPECT_GT(seen.blanks, 0);
    EXPECT_GT(seen.reopened, games);
    EXPECT_EQ(seen.manualDraws > 0, kind.manualDraw);
    if (kind.mode == GameMode::Classic) {
        EXPECT_GT(seen.passes, 0);
    }
    if (kind.mode != GameMode::Duplicate) {
        EXPECT_GT(seen.exchanges, 0);
    }
    EXPECT_GT(seen.timeOuts, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RandomGames,
                         ::testing::Values(GameKind{"Training", GameMode::Training, false},
                                           GameKind{"TrainingManual", GameMode::Training, true},
                                           GameKind{"Classic", GameMode::Classic, false},
                                           GameKind{"ClassicManual", GameMode::Classic, true},
                                           GameKind{"Duplicate", GameMode::Duplicate, false},
                                           GameKind{"DuplicateManual", GameMode::Duplicate, true},
                                           GameKind{"ClassicBlocked", GameMode::Classic, false, true},
                                           GameKind{"ClassicManualBlocked", GameMode::Classic, true, true},
                                           GameKind{"TrainingBlocked", GameMode::Training, false, true},
                                           GameKind{"DuplicateManualBlocked", GameMode::Duplicate, true,
                                                    true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lettrix

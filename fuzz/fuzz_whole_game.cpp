// Whole games driven by the input: each byte (with the bytes it needs after it) is
// one operation of a player — a tile dropped on a square or back on a slot, a
// count and its answer, "Ranger les jetons", a pass, an exchange, a time-out, the
// letters of a manual draw, a save then an open — on one game of the kind the first
// byte chooses. After every step the rules that always hold are checked: the 102
// tiles each in one place (board, rack or bag), one per square and per slot, no
// player holding more than 7 tiles, the scores equal to the sums credited.
//
// The game is driven through Driver alone: a change in the game's operations is
// made there.
#include "FuzzCheck.h"
#include "engine/game/DrawStep.h"
#include "engine/game/EndOfGame.h"
#include "engine/game/Exchange.h"
#include "engine/game/GameSetup.h"
#include "engine/game/ManualDraw.h"
#include "engine/game/MoveClock.h"
#include "engine/game/MoveCount.h"
#include "engine/game/Placing.h"
#include "engine/game/Random.h"
#include "engine/game/SavedGameState.h"
#include "engine/game/StandaloneGame.h"
#include "engine/game/Turns.h"
#include "engine/records/RuntimeError.h"
#include "engine/records/SavedGame.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace lettrix;

// The input, read a byte at a time; 0 once it is used up.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool empty() const { return m_pos >= m_size; }
    int next() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    // 1..n
    int pick(int n) { return next() % n + 1; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// One game and the operations the game window calls on it.
class Driver {
public:
    Driver(Bytes& in, std::uint64_t seed) : m_in(in), m_random(seed) {}

    // Returns false when the game did not start.
    bool start() {
        const int setup = m_in.next();
        const GameMode modes[] = {GameMode::Training, GameMode::Classic, GameMode::Duplicate};
        m_mode = modes[setup % 3];
        Options& o = m_state.options;
        o.manualDraw = (setup & 4) != 0 ? 1 : 0;
        o.timeLimitPass = (setup & 8) != 0 ? 1 : 0;
        o.wordCheck = (setup & 16) != 0 ? 1 : 2;
        o.sevenTileBonus = static_cast<std::int16_t>((setup >> 5) * 10);
        o.timingOn = 1;
        o.timeLimit = "00:03";
        m_state.words = WordList::fromWords({"AA", "EU", "LE", "MER", "RUE", "AIMER", "ZOO"});
        if (startGame(m_state, m_mode, NameBoxes{"Ilvan", "Orla", "Piet", "Marceu", "Soline"}, m_random) !=
            0) {
            return false;
        }
        buildGameWindow(m_state, m_table);
        setUpGame(m_state, m_table);
        finishSetUp(m_state, m_table);
        draw();
        return true;
    }

    bool ended() const { return m_ended; }

    // One operation read from the input.
    void step() {
        switch (m_in.next() % 10) {
        case 0:
        case 1:
            dropOnBoard();
            break;
        case 2:
            backToRack();
            break;
        case 3:
            count();
            break;
        case 4:
            tidyRack(m_table, m_state.game);
            break;
        case 5:
            pass();
            break;
        case 6:
            exchange();
            break;
        case 7:
            timeOut();
            break;
        case 8:
            saveAndOpen();
            break;
        default:
            count();
            break;
        }
    }

    // The rules that hold after every step.
    void check() const {
        int onSquare[kSquareCount + 1] = {};
        int onSlot[3][kRackSize + 1] = {};
        int held[3] = {0, 0, 0};
        int inBag = 0;
        const int mover = rackOfPlayerToMove(m_state.game);
        for (int t = 1; t <= kTileCount; ++t) {
            const Tile& tile = m_table.tiles[t];
            const Place& p = tile.place;
            const int square = place::inBoardArea(p) ? place::squareOf(p) : 0;
            const int slot1 = place::slotExactly(1, p);
            const int slot2 = place::slotExactly(2, p);
            const bool bag = p.left >= place::kBagLine;
            FUZZ_CHECK((square != 0) + (slot1 != 0) + (slot2 != 0) + (bag ? 1 : 0) == 1);
            FUZZ_CHECK((m_state.game.inBag[static_cast<std::size_t>(t)] == 1) == bag);
            inBag += bag ? 1 : 0;
            if (square != 0) {
                FUZZ_CHECK(++onSquare[square] == 1);
                if (tile.movable && !m_ended) {
                    ++held[mover]; // laid this turn, still the player's
                }
            }
            if (slot1 != 0) {
                FUZZ_CHECK(++onSlot[1][slot1] == 1);
                ++held[1];
            }
            if (slot2 != 0) {
                FUZZ_CHECK(++onSlot[2][slot2] == 1);
                ++held[2];
            }
        }
        FUZZ_CHECK(held[1] <= kRackSize && held[2] <= kRackSize);
        FUZZ_CHECK(inBag <= kTileCount);
        if (!m_ended) {
            FUZZ_CHECK(m_table.scores.total1 == m_credited[1]);
            FUZZ_CHECK(m_table.scores.total2 == m_credited[2]);
            if (m_mode != GameMode::Training) {
                FUZZ_CHECK(m_table.scores.total == m_table.scores.total1 + m_table.scores.total2);
            }
        }
    }

private:
    Bytes& m_in;
    SeededRandom m_random;
    GameMode m_mode = GameMode::Training;
    Table m_table;
    StandaloneGame m_state;
    bool m_ended = false;
    int m_credited[3] = {0, 0, 0};

    int mover() const { return rackOfPlayerToMove(m_state.game); }

    void draw() {
        const DrawOutcome outcome = drawStep(m_table, m_state, m_random);
        if (outcome.remainingLettersStep) {
            manualDraw();
        }
        if (outcome.endOfGame) {
            endGame();
        }
    }

    // The players choose the letters of the rack to fill, from the input.
    void manualDraw() {
        const RemainingOutcome remaining = remainingLettersStep(m_table, m_state);
        if (!remaining.openManualDraw) {
            return;
        }
        loadManualDraw(m_table, m_state.game);
        ManualDraw window(m_state.game.manualDrawCount);
        window.setCounters(remaining.letters.counts, remaining.blanksInBagArea);
        window.show();
        for (int i = 0; i < kRackSize + 2 && !window.okEnabled(); ++i) {
            window.clickLetter(m_in.pick(kDrawCounters));
        }
        const ManualDraw::Validation chosen = window.validate();
        if (chosen.letters) {
            takeChosenTiles(m_table, m_state.game, *chosen.letters);
        }
        closeManualDraw(m_state.game, Place{0, 0});
        restartMoveClock(m_table, m_state.window);
    }

    void endGame() {
        endOfGame(m_table, m_state);
        beginEndOfGame(m_state.game);
        finishEndOfGame(m_state.game);
        m_ended = true;
    }

    void dropOnBoard() {
        const int tile = m_table.tiles.tileOnSlot(mover(), m_in.pick(kRackSize));
        const int square = (m_in.next() * 256 + m_in.next()) % kSquareCount + 1;
        if (tile == 0) {
            return;
        }
        const Drop drop = dropOnSquare(m_table, tile, square);
        if (drop == Drop::Ignored) {
            return;
        }
        if (drop == Drop::NeedsBlankLetter) {
            giveBlankLetter(m_table, tile, static_cast<char>('A' + m_in.next() % 26));
        }
        finishBoardDrop(m_table, m_state, tile, square);
        rebuildValues(m_table);
    }

    void backToRack() {
        const int square = (m_in.next() * 256 + m_in.next()) % kSquareCount + 1;
        const int slot = m_in.pick(kRackSize);
        const int tile = m_table.tiles.tileOnSquare(square);
        if (tile != 0 && m_table.tiles[tile].movable && m_table.tiles.tileOnSlot(mover(), slot) == 0) {
            dropOnSlot(m_table, tile, mover(), slot);
            rebuildValues(m_table);
        }
    }

    void count() {
        const int player = m_mode == GameMode::Classic ? m_state.game.currentPlayer : 1;
        const MoveCount counted = countMove(m_table, m_state);
        if (!counted.accepted()) {
            return;
        }
        openConfirmation(m_state.game, counted);
        const int answer = m_in.next() % 3; // 0 the close box, 1 "OUI", 2 "Annuler"
        MoveValidation v = confirmMove(m_table, m_state, counted, answer);
        if (answer != 1) {
            return;
        }
        int credited = player;
        if (v.askDuplicateCredit) {
            const int who = m_in.next() % 3; // 0: the close box, which credits player 2
            credited = who == 1 ? 1 : 2;
            v = creditDuplicateMove(m_table, m_state, counted, who);
        }
        m_credited[credited] += counted.total();
        if (v.startDraw) {
            draw();
        }
    }

    void pass() {
        if (m_mode != GameMode::Classic) {
            return;
        }
        passTurn(m_table, m_state);
        if (m_state.options.manualDraw == 1) {
            manualDraw();
        }
    }

    void exchange() {
        if (m_mode == GameMode::Duplicate) {
            return;
        }
        const ExchangeStart start = beginExchange(m_table, m_state);
        if (start.confirmation && m_in.next() % 4 == 0) {
            endExchangeUnchanged(m_table, m_state, start);
            return;
        }
        std::string offered = start.question.defaultText;
        std::string answer;
        const int wanted = m_in.next() % 8;
        for (int i = 0; i < wanted && !offered.empty(); ++i) {
            const std::size_t k = static_cast<std::size_t>(m_in.next()) % offered.size();
            answer += offered[k];
            offered.erase(k, 1);
        }
        ExchangeResult result = answerExchange(m_table, m_state, start, answer);
        if (result.askAgain) {
            result = answerExchange(m_table, m_state, start, "");
        }
        if (result.startDraw) {
            draw();
        }
    }

    void timeOut() {
        if (!m_state.window.clockRunning) {
            return;
        }
        bool alarm = false;
        for (int s = 0; s < 5 && !alarm; ++s) {
            alarm = everySecond(m_table, m_state).alarm;
        }
        if (!alarm) {
            return;
        }
        restartMoveClock(m_table, m_state.window);
        const TimeOutOutcome out = afterTimeLimitNotice(m_table, m_state);
        if (out.remainingLettersStep) {
            manualDraw();
        }
    }

    // The game saved, the file read back and opened in place of the game: it must
    // open, and the game goes on from it.
    void saveAndOpen() {
        const std::string bytes = savedGameBytes(savedGameOf(m_table, m_state));
        SavedGame read;
        try {
            read = readSavedGame(bytes);
            checkSavedGame(read);
        } catch (const RuntimeError& failure) {
            std::fprintf(stderr, "%s\n", failure.what());
            FUZZ_CHECK(!"a game the program saved must open again");
        }
        Table table;
        restoreSavedGame(read, "Partie", "PARTIE", FileStamp{"14/12/2026", "12:00:00"}, table, m_state);
        FUZZ_CHECK(table.scores.total1 == m_table.scores.total1 &&
                   table.scores.total2 == m_table.scores.total2);
        m_table = table;
        m_ended = m_state.game.gameOver;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    Driver game(in, size);
    if (!game.start()) {
        return 0;
    }
    game.check();
    for (int steps = 0; !in.empty() && !game.ended() && steps < 2000; ++steps) {
        game.step();
        game.check();
    }
    return 0;
}

/*
 * Runs the step that follows a move: either the random draw that refills the racks or, with manual
 * draw, the preparation for drawing by hand, followed by the tests that end the game. scanRacks
 * records which rack slots hold tiles. fillRack keeps that record and the bag flags in step as it
 * lays tiles, and endTest reads the record to find an emptied rack. The remaining-letters
 * functions list what is left in the bag and set up a manual draw, or give the message once
 * everything is drawn.
 */
#include "engine/game/DrawStep.h"

#include "engine/game/ClubDraw.h"
#include "engine/game/EndOfGame.h"
#include "engine/game/Turns.h"
#include "engine/records/Text.h"

namespace lettrix {
namespace {

// Indexed by player 1 or 2, so entry 0 of count and full, and slot 0 of each row, stay unused.
struct RackScan {
    int count[3] = {0, 0, 0};
    bool full[3][kRackSize + 1] = {};
    bool bagAreaUsed = false;
};

RackScan scanRacks(Table& table) {
    RackScan scan;
    for (int t = 1; t <= kTileCount; ++t) {
        Tile& tile = table.tiles[t];
        for (int player = 1; player <= 2; ++player) {
            const int k = place::slotByLeft(player, tile.place);
            if (k != 0) {
                ++scan.count[player];
                scan.full[player][k] = true;
            }
        }
        // Every tile's mark is cleared on each scan, whatever its place.
        tile.mark.reset();
        if (place::inBagArea(tile.place)) {
            scan.bagAreaUsed = true;
        }
    }
    return scan;
}

int tilesInBag(const GameState& game) {
    int n = 0;
    for (int t = 1; t <= kTileCount; ++t) {
        n += game.inBag[t] == 1;
    }
    return n;
}

// Fills one rack at random until it holds 7 tiles or the bag is empty.
// Returns false when the bag ran out.
bool fillRack(Table& table, GameState& game, RandomSource& random, RackScan& scan, int player,
              bool& fewLeft) {
    while (scan.count[player] != kRackSize) {
        // Only a tile flagged in the bag is laid, in the first free slot; any other pick is
        // followed by another pick.
        const int g = random.pick(kTileCount);
        if (game.inBag[g] == 1) {
            for (int k = 1; k <= kRackSize; ++k) {
                if (!scan.full[player][k]) {
                    table.tiles[g].place = place::slot(player, k);
                    scan.full[player][k] = true;
                    break;
                }
            }
        }
        game.inBag[g] = 0;
        // The count is rebuilt from the slot flags after every pick, so a pick that missed the bag
        // leaves it unchanged.
        scan.count[player] = 0;
        for (int k = 1; k <= kRackSize; ++k) {
            scan.count[player] += scan.full[player][k];
        }
        const int left = tilesInBag(game);
        // Six or fewer tiles left in the bag sets fewLeft, which drawStep later uses to disable
        // exchange.
        if (left <= 6) {
            fewLeft = true;
        }
        if (left == 0) {
            // The bag emptying ends the fill even when the last tile completed the rack. A rack
            // short of one with one tile left comes out full, yet false is returned, so Classic
            // skips player 2's rack. A rack already full on entry returns true without a pick.
            return false;
        }
    }
    return true;
}

// Classic: the player who emptied his rack gains the value of the letters left on
// the other rack, and the other player loses it.
void transferLeftovers(Table& table, GameContext state, int emptied) {
    GameWindowState& w = state.window;
    const int other = emptied == 1 ? 2 : 1;
    for (int k = 1; k <= kRackSize; ++k) {
        const int t = table.tiles.tileOnSlot(other, k);
        if (t != 0) {
            Tile& tile = table.tiles[t];
            w.leftoverLetters += tile.letter;
            w.leftoverPoints = static_cast<std::int16_t>(w.leftoverPoints + tile.value);
            tile.movable = false;
            tile.valueEnabled = false;
        }
    }
    int& gainer = emptied == 1 ? table.scores.total1 : table.scores.total2;
    int& loser = emptied == 1 ? table.scores.total2 : table.scores.total1;
    // Summed over every tile on the other rack: tiles worth 3 and 1 give 4, credited to the player
    // who emptied his rack and taken from the other, so the combined total stays the same.
    gainer += w.leftoverPoints;
    loser -= w.leftoverPoints;
    table.scores.total = table.scores.total1 + table.scores.total2;
    setAverage(table.scores.average, table.scores.total, 2LL * state.game.drawNumber);
    table.info = "Fin de la partie";
    table.controls.passEnabled = false;
    // The letters whose value changed hands stay in sight on their rack.
    showOnlyRackOf(table, other);
    w.endCause = emptied == 1 ? EndCause::Player1EmptiedRack : EndCause::Player2EmptiedRack;
}

// Top: the letters left cannot make a rack the club draw accepts.
void endWithoutValidRack(Table& table, GameContext state) {
    table.info = "Fin de la partie";
    table.controls.passEnabled = false;
    state.game.unsavedChanges = false;
    state.window.endCause = EndCause::TopNoValidRack;
}

bool endTest(Table& table, GameContext state, const RackScan& scan) {
    GameState& g = state.game;
    GameWindowState& w = state.window;
    if (scan.count[1] != 0 && scan.count[2] != 0) {
        return false;
    }
    switch (g.gameMode) {
    case GameMode::Training:
    case GameMode::Duplicate:
    case GameMode::Top:
        if (scan.count[1] == 0) {
            table.info = "Fin de la partie";
            w.endCause = g.gameMode == GameMode::Training    ? EndCause::TrainingRackEmptied
                         : g.gameMode == GameMode::Duplicate ? EndCause::DuplicateRackEmptied
                                                             : EndCause::TopRackEmptied;
            g.unsavedChanges = false;
            return true;
        }
        return false;
    case GameMode::Classic:
        // The leftover record is cleared before the test, so it is emptied even when neither rack
        // is.
        w.leftoverLetters.clear();
        w.leftoverPoints = 0;
        g.unsavedChanges = false;
        // Player 1 is tested first, so when both racks are empty, player 1 counts as the one who
        // emptied his rack.
        if (scan.count[1] == 0) {
            transferLeftovers(table, state, 1);
            return true;
        }
        if (scan.count[2] == 0) {
            transferLeftovers(table, state, 2);
            return true;
        }
        return false;
    case GameMode::None:
        break;
    }
    return false;
}

} // namespace

void showRackOf(Table& table, int player) {
    showOnlyRackOf(table, player);
    table.rackLetters1.clear();
    table.rackLetters2.clear();
    for (int t = 1; t <= kTileCount; ++t) {
        const Tile& tile = table.tiles[t];
        // Tiles are gathered in tile-number order, not slot order, each by its letter field.
        if (place::slotByLeft(1, tile.place) != 0) {
            table.rackLetters1 += tile.letter;
        } else if (place::slotByLeft(2, tile.place) != 0) {
            table.rackLetters2 += tile.letter;
        }
    }
}

DrawOutcome drawStep(Table& table, GameContext state, RandomSource& random, const PlacementCheck* check) {
    GameState& g = state.game;
    GameWindowState& w = state.window;
    DrawOutcome outcome;
    // A saved game opened at start skips drawing and the end tests; only the window showing and
    // the open flag below apply.
    if (!g.openSavedAtStart) {
        RackScan scan = scanRacks(table);
        bool goToEndTest = false;
        bool fewLeft = false;
        bool noValidRack = false;
        if (state.options.manualDraw == 1) {
            w.clockRunning = false;
            // Manual draw stops and zeroes the clock and disables exchange and pass.
            w.clockHours = w.clockMinutes = w.clockSeconds = 0;
            table.secondsLeft = "000";
            table.moveClock = "00:00:00";
            table.controls.exchangeEnabled = false;
            table.controls.passEnabled = false;
            if (g.gameMode == GameMode::Classic) {
                // Classic goes to the end test only when some rack is empty, a word lies on the
                // board and no tile sits in the bag area; otherwise the remaining-letters step
                // runs next.
                goToEndTest =
                    !((scan.count[1] != 0 && scan.count[2] != 0) || !w.wordOnBoard || scan.bagAreaUsed);
            } else {
                goToEndTest = scan.count[1] == 0 && w.wordOnBoard && !scan.bagAreaUsed;
            }
            outcome.remainingLettersStep = !goToEndTest;
        } else {
            w.clockRunning = true;
            if (g.gameMode == GameMode::Top) {
                const ClubDrawResult drawn = clubDraw(table, g, random);
                showRackOf(table, 1);
                // Rescanned so the end test sees the rack the club draw made. Top then skips
                // fillRack through the short-circuit below.
                scan = scanRacks(table);
                noValidRack = drawn == ClubDrawResult::NoValid;
            }
            const bool bagLeft = g.gameMode == GameMode::Top || fillRack(table, g, random, scan, 1, fewLeft);
            if (g.gameMode == GameMode::Classic && bagLeft) {
                fillRack(table, g, random, scan, 2, fewLeft);
            }
            showRackOf(table, g.currentPlayer);
            goToEndTest = !noValidRack;
        }
        // The three endings are tried in this order. A blocked solo game is checked only when
        // neither of the first two ended the game, and it also cancels the remaining-letters step.
        if (noValidRack) {
            endWithoutValidRack(table, state);
            outcome.endOfGame = true;
        } else if (goToEndTest && endTest(table, state, scan)) {
            outcome.endOfGame = true;
        } else if (soloBlocked(table, g, check)) {
            endBlockedSolo(table, state);
            outcome.endOfGame = true;
            outcome.remainingLettersStep = false;
        }
        // Exchange stays off in Duplicate and Top, and after a draw that left six or fewer tiles
        // in the bag; the manual branch never sets fewLeft.
        if (g.gameMode == GameMode::Duplicate || g.gameMode == GameMode::Top || fewLeft) {
            table.controls.exchangeEnabled = false;
        }
    }
    if (!w.wordOnBoard && !table.visible) {
        table.visible = true;
        outcome.showWindow = true;
    }
    outcome.openSavedGame = g.openSavedAtStart;
    return outcome;
}

std::string RemainingLetters::totalText() const {
    // With 12 tiles in the bag and one blank hidden, this gives "12 lettres plus un joker".
    const char* tail = hiddenBlanks == 0   ? " lettres sur 100"
                       : hiddenBlanks == 1 ? " lettres plus un joker"
                                           : " lettres plus les 2 jokers";
    return std::to_string(total) + tail;
}

RemainingLetters remainingLetters(const Table& table, const GameState& game) {
    RemainingLetters r;
    for (int t = 1; t <= kTileCount; ++t) {
        if (game.inBag[t] == 1) {
            const char letter = tileFace(t);
            if (letter >= 'A' && letter <= 'Z') {
                ++r.counts[static_cast<std::size_t>(letter - 'A')];
            }
            r.letters += letter;
            // A blank in the bag adds to total and letters, but to no entry of counts.
            ++r.total;
        }
    }
    // Each of the two blank tiles that is not shown adds one, giving 0 to 2.
    r.hiddenBlanks = !table.tiles[kFirstBlank].shown + !table.tiles[kSecondBlank].shown;
    return r;
}

RemainingOutcome remainingLettersStep(Table& table, GameContext state) {
    GameState& g = state.game;
    GameWindowState& w = state.window;
    RemainingOutcome outcome;
    outcome.letters = remainingLetters(table, g);
    if (outcome.letters.total == 0) {
        if (g.gameMode == GameMode::Classic && !w.remainingLettersAsked) {
            // Classic, with everything drawn and the letters not asked for: tiles right of the
            // board line are hidden, only the mover's rack is shown, and turnPlayer passes to the
            // other player.
            for (int t = 1; t <= kTileCount; ++t) {
                if (table.tiles[t].place.left > place::kBoardLine) {
                    table.tiles[t].shown = false;
                }
            }
            const int player = g.currentPlayer == 1 ? 1 : 2;
            table.rack1Shown = player == 1;
            table.rack2Shown = player == 2;
            for (int k = 1; k <= kRackSize; ++k) {
                const int t = table.tiles.tileOnSlotByLeft(player, k);
                if (t != 0) {
                    table.tiles[t].shown = true;
                }
            }
            w.turnPlayer = static_cast<std::uint8_t>(player == 1 ? 2 : 1);
        }
        if (w.remainingLettersAsked) {
            w.remainingLettersAsked = false;
            const std::string nl = text::kCrLf;
            outcome.allDrawn =
                Message{"Toutes les lettres ont été tirées.  " + nl + nl, "", MessageIcon::Information};
        }
        return outcome;
    }
    if (w.remainingLettersAsked) {
        w.remainingLettersAsked = false;
        outcome.openLettersWindow = true;
        return outcome;
    }
    // Manual draw: how many tiles the rack of the player to move lacks.
    const int rack = w.turnPlayer == 2 ? 2 : 1;
    int onRack = 0;
    for (int k = 1; k <= kRackSize; ++k) {
        onRack += table.tiles.tileOnSlot(rack, k) != 0;
    }
    // A rack holding 5 tiles gives a manual draw of 2.
    g.manualDrawCount = static_cast<std::int16_t>(kRackSize - onRack);
    // The solo modes always open the manual draw. Classic opens it only when the rack lacks tiles,
    // and otherwise just shows that rack.
    if (g.gameMode != GameMode::Classic || g.manualDrawCount != 0) {
        g.manualDrawPlayer = w.turnPlayer;
        outcome.openManualDraw = true;
        for (int t = kFirstBlank; t <= kSecondBlank; ++t) {
            outcome.blanksInBagArea += table.tiles[t].place.left > place::kBagLine;
        }
    } else {
        showRackOf(table, rack);
    }
    return outcome;
}

} // namespace lettrix

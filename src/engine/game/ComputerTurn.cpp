#include "engine/game/ComputerTurn.h"

#include "engine/game/Exchange.h"
#include "engine/game/MoveCount.h"
#include "engine/game/Placing.h"
#include "engine/game/Turns.h"
#include "engine/records/Text.h"

namespace lettrix {

namespace {

// The computer's turn is over: its time starts again from zero.
struct TurnTimeReset {
    int& seconds;
    ~TurnTimeReset() { seconds = 0; }
};

} // namespace

ComputerTurn playComputerMove(Table& table, GameContext state, const ComputerMove& move) {
    ComputerTurn turn;
    const TurnTimeReset reset{state.window.computerTurnSeconds};
    switch (move.kind) {
    case ComputerMove::Kind::Pass:
        turn.endOfGame = passTurn(table, state);
        turn.played = true;
        return turn;
    case ComputerMove::Kind::Exchange: {
        const ExchangeStart start = beginExchange(table, state);
        const ExchangeResult result = answerExchange(table, state, start, move.exchangeLetters);
        if (result.askAgain) {
            endExchangeUnchanged(table, state, start);
        }
        turn.played = result.startDraw;
        turn.startDraw = result.startDraw;
        return turn;
    }
    case ComputerMove::Kind::Place:
        break;
    }
    // Tiles left lying on the board go back to the rack first, as "Ranger les jetons" does.
    tidyRack(table, state.game);
    const int player = rackOfPlayerToMove(state.game);
    for (const PlacedTile& placed : move.tiles) {
        int tile = 0;
        for (int k = 1; k <= kRackSize && tile == 0; ++k) {
            const int t = table.tiles.tileOnSlot(player, k);
            if (t != 0 &&
                (placed.blank ? isBlank(t) : !isBlank(t) && table.tiles[t].letter == placed.letter)) {
                tile = t;
            }
        }
        if (tile == 0) {
            tidyRack(table, state.game);
            return turn;
        }
        const Drop drop = dropOnSquare(table, tile, placed.square);
        if (drop == Drop::Ignored) {
            tidyRack(table, state.game);
            return turn;
        }
        if (drop == Drop::NeedsBlankLetter) {
            giveBlankLetter(table, tile, placed.letter);
        }
        finishBoardDrop(table, state, tile, placed.square);
    }
    const MoveCount count = countMove(table, state);
    table.controls.countEnabled = false;
    if (!count.accepted()) {
        tidyRack(table, state.game);
        return turn;
    }
    // The computer confirms its own move at once; no note about a long word is shown.
    state.game.longWord.clear();
    // Its line holds the time of its own turn, not what the move clock last showed.
    const int seconds = state.window.computerTurnSeconds;
    table.moveTime = text::twoDigits(seconds / 60 % 100) + ":" + text::twoDigits(seconds % 60);
    const MoveValidation validation = confirmMove(table, state, count, 1);
    turn.played = true;
    turn.startDraw = validation.startDraw;
    turn.points = count.total();
    return turn;
}

} // namespace lettrix

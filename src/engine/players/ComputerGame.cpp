/*
 * The first overload wraps each ComputerPlayer's `choose` in a chooser and hands over to the
 * second. That one builds a Game on a SeededRandom and starts a Classic game under the two names.
 * It then runs the set-up and the first draw. Each turn, the current player's chooser gets the
 * view and a turn seed, and the move is played and recorded. The loop stops on the game's end,
 * four passes in a row, a draw that ends the game, or 400 turns. `finish` then takes a snapshot of
 * the game.
 */
#include "engine/players/ComputerGame.h"

#include "engine/game/Game.h"
#include "engine/game/Random.h"

namespace lettrix {

ComputerGameResult playComputerGame(Options& options, const WordList& words, const ComputerPlayer& player1,
                                    const ComputerPlayer& player2, const std::string& name1,
                                    const std::string& name2, std::uint64_t seed) {
    // The lambdas hold references to the players, which outlive them because the second overload
    // returns before this call does.
    const ComputerChooser one = [&player1](const ComputerView& view, std::uint64_t s) {
        return player1.choose(view, s);
    };
    const ComputerChooser two = [&player2](const ComputerView& view, std::uint64_t s) {
        return player2.choose(view, s);
    };
    return playComputerGame(options, words, one, two, name1, name2, seed);
}

ComputerGameResult playComputerGame(Options& options, const WordList& words, const ComputerChooser& player1,
                                    const ComputerChooser& player2, const std::string& name1,
                                    const std::string& name2, std::uint64_t seed) {
    ComputerGameResult result;
    SeededRandom random(seed);
    Game game(options, words, random);
    // A blocked stop always records EndCause::None, whatever the turn state holds.
    const auto finish = [&result, &game](bool blocked) {
        result.blocked = blocked;
        result.endCause = blocked ? EndCause::None : game.turn().endCause;
        result.table = game.table();
        result.state = game.state();
        result.turn = game.turn();
        result.history = game.history();
        return result;
    };
    NameBoxes boxes;
    boxes.classic1 = name1;
    boxes.classic2 = name2;
    // A nonzero answer from start ends the run at once as blocked, with no turns.
    if (game.start(GameMode::Classic, boxes) != 0) {
        return finish(true);
    }
    game.build();
    game.clearHistory();
    game.setUp();
    game.finishSetUp();
    if (game.draw().endOfGame) {
        return finish(false);
    }
    constexpr int kMaxTurns = 400;
    int passesInARow = 0;
    for (int turnNumber = 0; turnNumber < kMaxTurns; ++turnNumber) {
        // Any value other than 2 is taken as player 1.
        const int player = game.state().currentPlayer == 2 ? 2 : 1;
        const ComputerChooser& computer = player == 1 ? player1 : player2;
        ComputerGameTurn turn;
        turn.player = player;
        // The seed of a turn mixes the game seed with the turn number: seed 5 at turn 3 gives 5 ×
        // 1000003 + 3 = 5000018.
        turn.move = computer(game.computerView(), seed * 1000003u + static_cast<std::uint64_t>(turnNumber));
        const ComputerTurn played = game.playComputerMove(turn.move);
        // The record keeps the move the game actually played.
        if (played.refused) {
            // Never expected: the generator offers only what the count accepts.
            turn.move = played.played;
        }
        turn.credited = played.points;
        result.turns.push_back(turn);
        if (played.endOfGame) {
            // Two turns without a word once the bag is empty: the game is over.
            return finish(false);
        }
        // An exchange or a placement resets the count of passes.
        passesInARow = turn.move.kind == ComputerMove::Kind::Pass ? passesInARow + 1 : 0;
        if (passesInARow >= 4) {
            return finish(true);
        }
        // The draw step runs only when the played move asks for it.
        if (played.startDraw && game.draw().endOfGame) {
            return finish(false);
        }
    }
    // Reaching kMaxTurns counts as blocked.
    return finish(true);
}

} // namespace lettrix

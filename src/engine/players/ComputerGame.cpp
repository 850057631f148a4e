#include "engine/players/ComputerGame.h"

#include "engine/game/DrawStep.h"
#include "engine/game/GameSetup.h"
#include "engine/game/Random.h"

namespace lettrix {

ComputerGameResult playComputerGame(GameContext state, Table& table, const ComputerPlayer& player1,
                                    const ComputerPlayer& player2, const std::string& name1,
                                    const std::string& name2, std::uint64_t seed) {
    const ComputerChooser one = [&player1](const ComputerView& view, std::uint64_t s) {
        return player1.choose(view, s);
    };
    const ComputerChooser two = [&player2](const ComputerView& view, std::uint64_t s) {
        return player2.choose(view, s);
    };
    return playComputerGame(state, table, one, two, name1, name2, seed);
}

ComputerGameResult playComputerGame(GameContext state, Table& table, const ComputerChooser& player1,
                                    const ComputerChooser& player2, const std::string& name1,
                                    const std::string& name2, std::uint64_t seed) {
    ComputerGameResult result;
    SeededRandom random(seed);
    NameBoxes boxes;
    boxes.classic1 = name1;
    boxes.classic2 = name2;
    table = Table{};
    if (startGame(state, GameMode::Classic, boxes, random) != 0) {
        result.blocked = true;
        return result;
    }
    buildGameWindow(state, table);
    state.history.clear();
    setUpGame(state, table);
    finishSetUp(state, table);
    if (drawStep(table, state, random).endOfGame) {
        result.endCause = state.window.endCause;
        return result;
    }
    constexpr int kMaxTurns = 400;
    int passesInARow = 0;
    for (int turnNumber = 0; turnNumber < kMaxTurns; ++turnNumber) {
        const int player = state.game.currentPlayer == 2 ? 2 : 1;
        const ComputerChooser& computer = player == 1 ? player1 : player2;
        ComputerGameTurn turn;
        turn.player = player;
        turn.move =
            computer(computerView(table, state), seed * 1000003u + static_cast<std::uint64_t>(turnNumber));
        ComputerTurn played = playComputerMove(table, state, turn.move);
        if (!played.played) {
            // Never expected: the generator offers only what the count accepts.
            turn.move = ComputerMove{};
            played = playComputerMove(table, state, turn.move);
        }
        turn.credited = played.points;
        result.turns.push_back(turn);
        if (played.endOfGame) {
            // Two turns without a word once the bag is empty: the game is over.
            result.endCause = state.window.endCause;
            return result;
        }
        passesInARow = turn.move.kind == ComputerMove::Kind::Pass ? passesInARow + 1 : 0;
        if (passesInARow >= 4) {
            result.blocked = true;
            return result;
        }
        if (played.startDraw && drawStep(table, state, random).endOfGame) {
            result.endCause = state.window.endCause;
            return result;
        }
    }
    result.blocked = true;
    return result;
}

} // namespace lettrix

/*
 * Puts a game window's turn variables, clock and move counts back to their starting values.
 */
#include "game/GameState.h"

namespace lettrix {

void GameWindowState::resetForNewWindow() {
    wordOnBoard = 0;
    turnPlayer = 0;
    remainingLettersAsked = 0;
    clockRunning = 0;
    clockHours = 0;
    clockMinutes = 0;
    clockSeconds = 0;
    // Kept as text, in step with the zeroed clock fields above.
    gameDuration = "00:00:00";
    movesPlayer1 = 0;
    movesPlayer2 = 0;
    missingWordNotices = 0;
}

} // namespace lettrix

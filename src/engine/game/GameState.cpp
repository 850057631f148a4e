/*
 * Gives each GameWindowState field that has a start value that value again; fields marked kept,
 * such as endCause, keep theirs.
 */
#include "engine/game/GameState.h"

namespace lettrix {

void GameWindowState::resetForNewWindow() {
    wordOnBoard = false;
    turnPlayer = 0;
    remainingLettersAsked = false;
    clockRunning = false;
    clockHours = 0;
    clockMinutes = 0;
    clockSeconds = 0;
    gameDuration = "00:00:00";
    movesPlayer1 = 0;
    movesPlayer2 = 0;
    missingWordNotices = 0;
    computerTurnSeconds = 0;
}

} // namespace lettrix

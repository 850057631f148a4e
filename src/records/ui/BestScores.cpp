/*
 * Defines the entry point called with the program and the game window.
 */
#include "records/ui/BestScores.h"

#include "game/ui/Program.h"

namespace lettrix {

void showBestScores(Program& program, QWidget* gameWindow) {
    (void)program;
    (void)gameWindow;
}

} // namespace lettrix

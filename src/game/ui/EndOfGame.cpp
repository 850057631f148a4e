#include "game/ui/EndOfGame.h"

#include "game/ui/FrmMotrel.h"
#include "game/ui/Program.h"

namespace lettrix {

void runEndOfGame(Program& program, FrmMotrel& window) {
    program.state().game.gameOver = 1;
    window.refresh();
}

} // namespace lettrix

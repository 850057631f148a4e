/*
 * Provides openManualDraw, taking the program, the game window and the remaining-letters outcome.
 */
#include "game/ui/ManualDraw.h"

#include "game/ui/FrmMotrel.h"
#include "game/ui/Program.h"

namespace lettrix {

void openManualDraw(Program& program, FrmMotrel& window, const RemainingOutcome& remaining) {
    (void)program;
    (void)window;
    (void)remaining;
}

} // namespace lettrix

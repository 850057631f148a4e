#include "windows/game/OpenManualDraw.h"

#include "windows/base/Program.h"
#include "windows/game/ManualDrawWindow.h"

namespace lettrix {

void openManualDraw(Program& program, GameView& window, const RemainingOutcome& remaining) {
    // The game window waits, disabled, until the manual draw window closes.
    auto* manual = new ManualDrawWindow(program, window);
    manual->setCounters(remaining.letters.counts, remaining.blanksInBagArea);
}

} // namespace lettrix

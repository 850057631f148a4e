#include "game/ui/ManualDrawWindow.h"

#include "game/ui/FrmManu.h"
#include "game/ui/FrmMotrel.h"
#include "ui/Program.h"

namespace lettrix {

void openManualDraw(Program& program, FrmMotrel& window, const RemainingOutcome& remaining) {
    // The game window waits, disabled, until the manual draw window closes.
    auto* manual = new FrmManu(program, window);
    manual->setCounters(remaining.letters.counts, remaining.blanksInBagArea);
}

} // namespace lettrix

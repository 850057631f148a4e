#pragma once

#include "game/DrawStep.h"

namespace lettrix {

class FrmMotrel;
class Program;

// The manual draw: the players choose the letters of the rack of
// manualDrawPlayer among those still in the bag.
void openManualDraw(Program& program, FrmMotrel& window, const RemainingOutcome& remaining);

} // namespace lettrix

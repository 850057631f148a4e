#pragma once

#include "engine/game/DrawStep.h"

namespace lettrix {

class GameView;
class Program;

// The manual draw: the players choose the letters of the rack of
// manualDrawPlayer among those still in the bag.
void openManualDraw(Program& program, GameView& window, const RemainingOutcome& remaining);

} // namespace lettrix

#pragma once

namespace lettrix {

// Lets a screen reader walk the board as a 15 x 15 table whose cells say what
// each square is and what lies on it. The board paints its squares itself, so
// without this they would be one silent picture. Safe to call more than once.
void installBoardAccessibility();

} // namespace lettrix

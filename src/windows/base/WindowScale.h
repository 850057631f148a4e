#pragma once

class QWidget;

namespace lettrix {

// Shows every window at another size (a percent of the size they are laid out at):
// the program-wide size changes, then each open or hidden window, its widgets,
// their fonts, fixed sizes and icon sizes are resized from what they were, so the
// layout keeps its proportions and going back gives the very same pixels. The
// windows placed from the game window (anchor) keep their place beside it. Pictures
// a window draws itself are drawn afresh at the new size by the window. The
// application font grows with them; with no window open yet, only the size and the
// font change.
void rescaleWindows(int percent, QWidget* anchor);

// Makes the desktop style's own fixed sizes (check boxes, radio buttons, scroll
// bars) follow the size too; once, before the first window.
void useScaledStyle();

} // namespace lettrix

#pragma once

class QWidget;

namespace lettrix {

// Places a window in the middle of the screen it is on.
void centreOnScreen(QWidget* window);

} // namespace lettrix

#pragma once

class QWidget;

namespace lettrix {

class Program;

// "Meilleurs scores": the best-score tables of the three kinds of game. The game
// window is disabled while the window is open.
void showBestScores(Program& program, QWidget* gameWindow);

} // namespace lettrix

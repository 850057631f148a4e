#pragma once

namespace lettrix {

class GameView;
class Program;

// "Imprimer la grille": the print preview of the board, the history and the scores.
void showPrintPreview(Program& program, GameView& game);

} // namespace lettrix

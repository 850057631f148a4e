#pragma once

namespace lettrix {

class FrmMotrel;
class Program;

// "Imprimer la grille": the print preview of the board, the history and the scores.
void showPrintPreview(Program& program, FrmMotrel& window);

} // namespace lettrix

#pragma once

namespace lettrix {

class FrmMotrel;
class Program;

// Saved games (*.par): open one into the game window, save the game in
// progress, delete one.
void openSavedGame(Program& program, FrmMotrel& window);
// Returns false when the player cancelled the save dialog (saveCancelled is then 1)
// or when the file could not be written (reported with code 114; saveCancelled 0,
// the game stays unsaved).
bool saveGame(Program& program, FrmMotrel& window);
void deleteSavedGame(Program& program, FrmMotrel& window);

} // namespace lettrix

#pragma once

class QString;

namespace lettrix {

class GameView;
class Program;

// Saved games (*.par): open one into the game window, save the game in
// progress, delete one.
void openSavedGame(Program& program, GameView& view);
// Returns false when the player cancelled the save dialog (saveCancelled is then 1)
// or when the file could not be written (reported with code 114; saveCancelled 0,
// the game stays unsaved).
bool saveGame(Program& program, GameView& view);
void deleteSavedGame(Program& program, GameView& view);
// The game in progress written to `file` without a question (the session is
// ending): the game stays unsaved. False, and nothing said, when it cannot be written.
bool saveForRecovery(Program& program, GameView& view, const QString& file);
// The file beside a saved game that keeps its turns for the analysis:
// "Nom.par" -> "Nom.coups".
QString turnFileOf(const QString& savedGame);

} // namespace lettrix

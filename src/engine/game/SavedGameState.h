#pragma once

#include "engine/game/GameContext.h"
#include "engine/game/Table.h"
#include "engine/records/Message.h"
#include "engine/records/SavedGame.h"

#include <string>

namespace lettrix {

// Between the game in progress and a saved game (*.par): what the save takes from
// the game window and the program, and how opening a saved game rebuilds the
// board, the racks, the bag, the grids, the scores and the history from it.

inline constexpr const char* kSaveDialogTitle = "Enregistrer la partie sous ...";
inline constexpr const char* kOpenDialogTitle = "Ouvrir une partie enregistrée ...";
inline constexpr const char* kDeleteDialogTitle = "Supprimer une partie enregistrée...";
inline constexpr const char* kSavedGameFilter = "Motrellographe (*.par)";
inline constexpr const char* kSaveChangesQuestion = "Enregistrer les modifications apportées à la partie ?";

// The contents of the file for the game in progress.
SavedGame savedGameOf(const Table& table, GameContext state);

// The caption of a game window that shows a saved game, by kind of game:
// "Motrellographe - Mode Classique - Finale".
std::string savedGameCaption(GameMode mode, const std::string& gameName);

// The name the save dialog suggests. While the caption still shows only the kind
// of game, the game gets the next "PartieN" of the run (the counter is kept in
// the window state) and the caption takes that name at once; otherwise the name
// is what follows the caption's "Motrellographe - Mode ... - ".
std::string suggestSaveName(Table& table, const GameState& game, GameWindowState& window);

// The save dialog was cancelled: saveCancelled 1, and the game counts as saved.
void cancelSave(GameContext state);
// The file was written: the save button is disabled and the caption carries the
// game's name (the file's name without ".par").
void markSaved(Table& table, GameContext state, const std::string& gameName);

// The saved file's modification date (dd/mm/yyyy) and time (hh:mm:ss).
struct FileStamp {
    std::string date;
    std::string time;
};

// Opens a saved game that was read whole: every tile, the bag, Lv and Lp, the
// game variables (the manual-draw option included), the scores, the captions and
// the history; the layout of the score table and the racks by kind of game; the
// buttons. The history window must be closed before (which empties the history).
// Returns the message box that presents the game. gameName is the file's name
// without ".par"; nameInCapitals the same as the message shows it.
Message restoreSavedGame(const SavedGame& saved, const std::string& gameName,
                         const std::string& nameInCapitals, const FileStamp& stamp, Table& table,
                         GameContext state);

// The question before deleting a saved game: "Supprimer l'enregistrement ''Finale.par''".
Message deleteQuestion(const std::string& fileName);

} // namespace lettrix

#pragma once

class QWidget;

namespace lettrix {

class GameView;
class Program;

// The word tools of the game window. Each tool window is kept by the program
// (program.kept(): dictionary, hardWords, allWords, patternSearch) while it is
// loaded, and never has the game window as parent.
void showWordLookup(Program& program, QWidget* from);    // "Dictionnaire"
void showHardWords(Program& program, QWidget* from);     // the "dures" of the game
void showAllWords(Program& program, GameView& game);     // "Tous les mots possibles"
void showPatternSearch(Program& program, QWidget* from); // "Utilitaire de recherche de mots"
// A new game closes the tool windows that belong to the game in progress: the
// dictionary (which only hides) and "Tous les mots possibles".
void closeWordTools(Program& program);

} // namespace lettrix

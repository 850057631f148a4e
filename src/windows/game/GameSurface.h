#pragma once

#include "windows/base/GameView.h"

class QPushButton;

namespace lettrix {

class BoardWidget;
class TileWidget;
class TopFlight;

// The game window's command buttons, for the parts of the window that need one.
enum class Command {
    Count,         // CmdPoint "Compter les points"
    Tidy,          // CmdRange "Ranger les jetons"
    Remaining,     // CmdReste "Lettres restantes"
    Exchange,      // CmdEchange "Echanger lettres"
    Pass,          // CmdPasse "Passer son tour"
    History,       // CmdRecap1 "Historique"
    NewGame,       // CmdNew "Nouvelle partie"
    AllWords,      // CmdCherche
    Dictionary,    // CmdDico
    PatternSearch, // CmdUtilit
    HardWords,     // CmdDures
    Open,          // CmdOuvre
    Save,          // CmdEnreg
    Delete,        // CmdSupp
    Help,          // CmdAide
    About,         // CmdAp
    Print,         // CmdPrint
    BestScores,    // CmdMeilleur
    Options,       // CmdOp
    Quit,          // CmdQuitte
    TopPlacements, // CmdTop
    Undo,          // CmdAnnulerCoup "Annuler le coup"
    Hint,          // CmdIndice "Indice"
    Unseen,        // CmdNonVues "Lettres non vues"
    EndOfGame,     // CmdSco, hidden: the end of the game
};
inline constexpr int kCommandCount = static_cast<int>(Command::EndOfGame) + 1;

// What the game window's helpers (its turns, the keyboard, the computer's moves, the
// top's flight, the manual draw) may use of it: its parts, by number and by command,
// and the steps of the game window they start. They know the window through this
// alone, so none of them includes the window, which includes them all.
class GameSurface : public GameView {
public:
    virtual BoardWidget* board() const = 0;
    // Tile n (1..102).
    virtual TileWidget* tile(int n) const = 0;
    virtual QPushButton* command(Command c) const = 0;
    // The out-of-sight button where the keyboard focus rests (Foc).
    virtual QPushButton* focusSinkButton() const = 0;
    // Starts the draw step 100 ms from now; whether it is about to run.
    virtual void startDraw() = 0;
    virtual bool drawPending() const = 0;
    // The remaining-letters step that comes before a draw.
    virtual void runRemainingLettersStep(bool asked) = 0;
    // Redraws everything from the game.
    virtual void refresh() = 0;
    // "Duplicate contre le top": the top's tiles travelling to their squares.
    virtual TopFlight* topFlight() const = 0;

protected:
    ~GameSurface() = default;
};

} // namespace lettrix

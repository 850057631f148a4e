#pragma once

class QMenu;
class QContextMenuEvent;

#include "engine/game/Table.h"
#include "windows/base/GameModel.h"
#include "windows/base/GameView.h"

#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace lettrix {

class BoardWidget;
class ComputerOpponent;
class GameTurns;
class Program;
class ScorePanel;
class TileWidget;
class UnseenLettersWindow;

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

// The game window: the board, the tiles, the rack of the player to move, the
// scores and the commands. It shows the game's Table and turns clicks, drags and
// timers into calls of the rules.
class GameWindow : public QWidget, public GameView {
    Q_OBJECT
public:
    explicit GameWindow(Program& program);
    ~GameWindow() override;

    BoardWidget* board() const { return m_board; }
    // Tile n (1..102) and a command button, for the window's helpers.
    TileWidget* tile(int n) const { return m_tiles.at(static_cast<std::size_t>(n)); }
    QPushButton* command(Command c) const { return m_commands.at(static_cast<std::size_t>(c)); }

    // The work of the timers, callable directly.
    void setUpStep(); // TimDeb, 500 ms after building
    void drawStep();  // TimJeton

    // Placing tiles: a tile let go at a point of the window (pixels).
    void dropTile(int tile, QPoint windowPoint);
    void tidyRack();         // "Ranger les jetons"
    void remainingLetters(); // "Lettres restantes"

    // Appearance: square pictures and strips, rack and tile pictures, tags, colours.
    void loadSquares();  // SubChargeCases
    void loadTiles();    // SubChargeJetons
    void loadPictures(); // SubLoadPicture
    void applyBoardColour();

    // Commands.
    void newGame(); // "Nouvelle partie"
    // "Annuler le coup" (Ctrl+Z): the player's last move taken back, with the
    // computer's reply; only when the player is to move and no draw is under way.
    void undoMove();
    bool undoAvailable() const;
    // "Indice" (Ctrl+I): one step more about the top of the rack, in Info.
    void hint();
    bool hintAvailable() const;
    // "Lettres non vues" (Ctrl+L): the window of the letters the player cannot see.
    void showUnseenLetters();
    void quit(); // the quit button: closes the window, which asks what to do

    // Writes option.ret without a word to the player, even when it fails (the session
    // is ending).
    void writeOptionsQuietly();

    // Redraws everything from the game; the model's signals redraw each part when
    // it changes.
    void refresh();

    // Starts the draw step 100 ms from now.
    void startDraw();
    QWidget& widget() override { return *this; }
    // Gives the focus to the out-of-sight focus sink.
    void focusSink() override;
    void restartMoveClockSoon() override;
    void endOfGame() override;
    QRect toolsArea() const override;
    // The remaining-letters step; asked: the player pressed "Lettres restantes".
    void runRemainingLettersStep(bool asked = false);
    GameTurns* turns() const { return m_turns; }
    // The computer's turns, in a Classic game against it.
    ComputerOpponent* computer() const { return m_computer; }
    // The draw step is about to run (TimJeton is running).
    bool drawPending() const { return m_drawTimer.isActive(); }
    // The menu of a right click on the window (or the menu key): the display sizes,
    // the player's aids ("Annuler le coup", "Indice", "Lettres non vues") and, in
    // Classic, "Abandonner la partie". The caller shows it and owns it.
    QMenu* gameMenu();

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void buildWindow();
    void buildCommands();
    void addDesktopShortcuts();
    QPushButton* textButton(Command command, const char* name, const QString& caption, const QString& tip,
                            int left, int top, int width);
    QPushButton* pictureButton(Command command, const char* name, const QString& tip, QWidget* group,
                               int index);
    void refreshScores();
    void refreshTiles();
    void refreshRacks();
    void refreshControls();
    void refreshCaption();
    void askBlankLetter(int tile);
    void writeOptions();
    // Saves the game when the player asks to before leaving; false when the save was cancelled.
    bool saveBeforeLeaving();

    Program& m_program;
    GameModel& m_model;
    BoardWidget* m_board = nullptr;
    ScorePanel* m_scores = nullptr;
    QLabel* m_info = nullptr;
    QPushButton* m_focusSink = nullptr;
    std::vector<QLabel*> m_hidden; // lblCommunication, LblLJ1, LblLJ2
    std::array<TileWidget*, kTileCount + 1> m_tiles{};
    std::array<QPushButton*, kCommandCount> m_commands{};
    std::array<std::array<QLabel*, kRackSize + 1>, 3> m_slots{};
    QTimer m_startTimer;
    QTimer m_drawTimer;
    QTimer m_secondTimer;
    GameTurns* m_turns = nullptr;
    ComputerOpponent* m_computer = nullptr;
    // The best placements need a word list that can be searched.
    bool m_topPlacementsAvailable = true;
    // The top of the turn the hints are about (searched at the first hint of a turn).
    std::optional<Placement> m_hintTop;
    std::uint32_t m_hintTurn = 0;
    bool m_hintSearched = false;
    QPointer<UnseenLettersWindow> m_unseen;
};

} // namespace lettrix

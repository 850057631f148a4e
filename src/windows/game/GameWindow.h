#pragma once

class QMenu;
class QContextMenuEvent;

#include "engine/game/Table.h"
#include "windows/base/GameModel.h"
#include "windows/base/GameView.h"
#include "windows/game/GameSurface.h"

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

class AnalysisWindow;
class BoardWidget;
class ComputerOpponent;
class GameTurns;
class Program;
class ScorePanel;
class TileWidget;
class TopFlight;
class UnseenLettersWindow;

// The tooltips of "Meilleurs placements": in most games, and against the top, where
// the button waits for the draw's move.
inline constexpr const char* kTopPlacementsTip = "Meilleurs placements pour les lettres du chevalet";
inline constexpr const char* kTopPlacementsWaitTip =
    "Meilleurs placements : en Duplicate contre le top, disponibles une fois le coup du tirage validé "
    "(avant, ils donneraient la réponse)";

// The game window: the board, the tiles, the rack of the player to move, the
// scores and the commands. It shows the game's Table and turns clicks, drags and
// timers into calls of the rules.
class GameWindow : public QWidget, public GameSurface {
    Q_OBJECT
public:
    explicit GameWindow(Program& program);
    ~GameWindow() override;

    BoardWidget* board() const override { return m_board; }
    // Tile n (1..102) and a command button, for the window's helpers.
    TileWidget* tile(int n) const override { return m_tiles.at(static_cast<std::size_t>(n)); }
    QPushButton* command(Command c) const override { return m_commands.at(static_cast<std::size_t>(c)); }
    QPushButton* focusSinkButton() const override { return m_focusSink; }

    // The work of the timers, callable directly.
    void setUpStep(); // TimDeb, 500 ms after building
    void drawStep();  // TimJeton

    // Placing tiles: a tile let go at a point of the window (pixels).
    void dropTile(int tile, QPoint windowPoint);
    void tidyRack();         // "Ranger les jetons"
    void remainingLetters(); // "Lettres restantes"

    // Appearance: square pictures and strips, rack and tile pictures, tags, colours.
    void loadSquares();
    void loadTiles();
    void loadPictures();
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
    void refresh() override;

    // Starts the draw step 100 ms from now.
    void startDraw() override;
    QWidget& widget() override { return *this; }
    // Gives the focus to the out-of-sight focus sink.
    void focusSink() override;
    void restartMoveClockSoon() override;
    void endOfGame() override;
    QRect toolsArea() const override;
    // The remaining-letters step; asked: the player pressed "Lettres restantes".
    void runRemainingLettersStep(bool asked = false) override;
    GameTurns* turns() const { return m_turns; }
    // The computer's turns, in a Classic game against it.
    ComputerOpponent* computer() const { return m_computer; }
    // "Duplicate contre le top": the top's tiles travelling to their squares.
    TopFlight* topFlight() const override { return m_topFlight; }
    // The draw step is about to run (TimJeton is running).
    bool drawPending() const override { return m_drawTimer.isActive(); }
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
    TopFlight* m_topFlight = nullptr;
    // The best placements need a word list that can be searched.
    bool m_topPlacementsAvailable = true;
    // The top of the turn the hints are about (searched at the first hint of a turn).
    std::optional<Placement> m_hintTop;
    std::uint32_t m_hintTurn = 0;
    bool m_hintSearched = false;
    QPointer<UnseenLettersWindow> m_unseen;
    QPointer<AnalysisWindow> m_analysis;
};

} // namespace lettrix

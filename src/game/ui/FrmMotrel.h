#pragma once

#include "game/Table.h"
#include "ui/GameModel.h"
#include "ui/GameView.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <array>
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

// The game window: the board, the tiles, the rack of the player to move, the
// scores and the commands. It shows the game's Table and turns clicks, drags and
// timers into calls of the rules.
class FrmMotrel : public QWidget, public GameView {
    Q_OBJECT
public:
    explicit FrmMotrel(Program& program);
    ~FrmMotrel() override;

    BoardWidget* board() const { return m_board; }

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
    void quit();    // the quit button: closes the window, which asks what to do

    // Redraws everything from the game; the model's signals redraw each part when
    // it changes.
    void refresh();

    // Starts the draw step 100 ms from now.
    void startDraw();
    QWidget& widget() override { return *this; }
    // Gives the focus to the out-of-sight focus sink.
    void focusSink() override;
    void restartMoveClockSoon() override;
    // The remaining-letters step; asked: the player pressed "Lettres restantes".
    void runRemainingLettersStep(bool asked = false);
    GameTurns* turns() const { return m_turns; }
    // The computer's turns, in a Classic game against it.
    ComputerOpponent* computer() const { return m_computer; }
    // The draw step is about to run (TimJeton is running).
    bool drawPending() const { return m_drawTimer.isActive(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void buildCommands();
    QPushButton* textButton(const char* name, const QString& caption, const QString& tip, int left, int top,
                            int width);
    QPushButton* pictureButton(const char* name, const QString& tip, QWidget* group, int index);
    void refreshScores();
    void refreshTiles();
    void refreshRacks();
    void refreshControls();
    void refreshCaption();
    void askBlankLetter(int tile);
    void endOfGame();
    QPushButton* button(const char* name) const;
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
    std::array<std::array<QLabel*, kRackSize + 1>, 3> m_slots{};
    QTimer m_startTimer;
    QTimer m_drawTimer;
    QTimer m_secondTimer;
    GameTurns* m_turns = nullptr;
    ComputerOpponent* m_computer = nullptr;
};

} // namespace lettrix

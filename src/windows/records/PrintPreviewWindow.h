#pragma once

#include "windows/base/WindowBlock.h"

#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <exception>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;

namespace lettrix {

class GameView;
class Program;

// "Aperçu avant impression": one page with the board's letters, the whole
// history and the score table of the game window, printed on the default
// printer. The game window stays disabled while it is open.
class PrintPreviewWindow : public QWidget {
    Q_OBJECT
public:
    // Loads the window; it builds its page 100 ms later (TimDeb) and shows
    // itself 500 ms after that (TimVis).
    PrintPreviewWindow(Program& program, GameView& game);
    ~PrintPreviewWindow() override;

    // The work of the timers, callable directly.
    void buildStep();  // TimDeb
    void showStep();   // TimVis
    void finishStep(); // TimFin, 50 ms after printing: closes the window

    // CmdPrint: prints the page without the two buttons, then closes.
    void print();

    // The page as it goes to the printer.
    QImage page();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildBoardPanel();
    void buildHistoryPanel();
    void buildScorePanel();
    // Keeps a label of the score panel under its name; the label of a name.
    QLabel* scoreLabel(QLabel* label);
    QLabel* scoreLabel(const char* name) const;
    void buildButtons();
    void load();

    // The build's steps.
    void copyScores();
    void clearFirstSquare();
    void fillHistory();
    void layGrid();
    void fitBoardPanel();
    void showNumbers();
    void showLetters();
    // A failing build step: kept in the error report (no error window) and the
    // game window is given back to the player.
    void storeFailure(const std::exception& failure);

    Program& m_program;
    // The game window, while it exists.
    QPointer<QWidget> m_game;
    // The game window waits while this window is open.
    WindowBlock m_gameBlock;
    QTimer m_startTimer;
    QTimer m_showTimer;
    QTimer m_finishTimer;
    QFrame* m_boardPanel = nullptr;
    QFrame* m_historyPanel = nullptr;
    QFrame* m_scorePanel = nullptr;
    std::array<QLabel*, 226> m_squares{}; // LCas(0..225), 0 the hidden template
    std::array<QLabel*, 16> m_columns{};  // LblV(1..15)
    std::array<QLabel*, 16> m_rows{};     // LblH(1..15)
    QLabel* m_history = nullptr;
    // The history's column headings: of most games, and of "Duplicate contre le top".
    std::vector<QLabel*> m_headings;
    std::vector<QLabel*> m_topHeadings;
    // The labels of the score panel, by their names.
    QHash<QString, QPointer<QLabel>> m_scoreLabels;
    QPushButton* m_print = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace lettrix

#pragma once

#include "engine/players/GameAnalysis.h"

#include <QFutureWatcher>
#include <QKeySequence>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

class QLabel;
class QTreeWidget;

namespace lettrix {

class GameModel;
class GameView;
class Program;

// The small board of the analysis: the tiles fixed before the selected move, the
// tiles of the move played (orange) and those of the top (green); a square both
// hold wears both colours. It only shows: the game's board never changes.
class AnalysisBoard : public QWidget {
    Q_OBJECT
public:
    explicit AnalysisBoard(QWidget* parent);

    // The turn to show; none: an empty board.
    void show(const AnalysedTurn* turn);
    const BoardLetters& board() const { return m_board; }
    const std::vector<PlacedTile>& played() const { return m_played; }
    const std::vector<PlacedTile>& top() const { return m_top; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BoardLetters m_board;
    std::vector<PlacedTile> m_played;
    std::vector<PlacedTile> m_top;
};

// "Analyse de la partie": one line per move of the game, the move played and its
// points beside the top of its draw and the best move by equity, the points lost;
// the totals at the bottom. Selecting a line shows its board. The moves are weighed
// off the GUI thread, each once; the window follows the game while it is open
// (each new move is added, a move taken back goes) and closes with the game window.
class AnalysisWindow : public QWidget {
    Q_OBJECT
public:
    AnalysisWindow(Program& program, GameView& game);
    ~AnalysisWindow() override;

    // Weighs the moves not weighed yet; the list is shown again once they are.
    void follow();
    // No move is being weighed: the list shows every move the game knows.
    bool ready() const { return m_watcher == nullptr; }
    const GameAnalysis& analysis() const { return m_analysis; }

Q_SIGNALS:
    void analysed();

private:
    void weighed(QFutureWatcher<std::vector<AnalysedTurn>>* watcher);
    void showList();
    void showSelected();
    void layOut();

    Program& m_program;
    GameModel& m_model;
    std::shared_ptr<const LeaveValues> m_leaves;
    QTreeWidget* m_list = nullptr;
    AnalysisBoard* m_board = nullptr;
    QLabel* m_detail = nullptr;
    QLabel* m_totals = nullptr;
    QLabel* m_missing = nullptr;
    QLabel* m_legend = nullptr;
    GameAnalysis m_analysis;
    QFutureWatcher<std::vector<AnalysedTurn>>* m_watcher = nullptr;
};

// Ctrl+Maj+A in the game window.
QKeySequence analysisKey();

// Opens the analysis of the game shown in `game` beside it, or brings forward the one
// already open (`shown`, kept by the game window).
void showGameAnalysis(Program& program, GameView& game, QPointer<AnalysisWindow>& shown);

} // namespace lettrix

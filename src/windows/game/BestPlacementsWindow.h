#pragma once

#include "engine/players/LexiconIndex.h"
#include "engine/players/MoveGenerator.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QEvent;
class QCheckBox;
class QLabel;
class QShowEvent;
class QTreeWidget;

namespace lettrix {

class GameView;
class Program;
class WordList;

// "Meilleurs placements": the best placements of the tiles of the player to move
// while his rack is on screen (the tiles on the rack and those of the move not
// yet counted, which are his as much as the others), with their points,
// the word (a blank's letter in lower case) and where it goes ("H4" across, "4H"
// down). Each word is listed once, at its best place, unless the player asks for
// every place of every word. The list follows the game while the window is shown. A double-click or
// Enter on a line lays its tiles on the board as drags would; the player then
// counts and confirms as usual.
//
// In Training and Duplicate it also measures each validated move against the top
// of its draw: the best points the rack could make on the board as it was when
// the draw began, and the running total over the moves seen while it was open.
class BestPlacementsWindow : public QWidget {
    Q_OBJECT
public:
    // How many placements the list shows.
    static constexpr std::size_t kListed = 20;

    // Builds the placement index from the program's word list (a few tens of ms).
    explicit BestPlacementsWindow(Program& program);
    ~BestPlacementsWindow() override;

    // The game window whose moves it follows: the window closes with it.
    void setGameWindow(GameView& game);
    // Beside the game window: on its right when the screen has room, else on its left.
    void placeBesideGame();

    // The placements of the last search, best first.
    const std::vector<Placement>& placements() const;
    // Looks for the placements again when the board or the playable tiles have
    // changed since the last search; nothing while the window is hidden.
    void followGame();
    // Lays the tiles of line `row` (0 = the best) on the board: the tiles of the
    // move already on the board go back to the rack first. False when the line is
    // no placement or the game window does not take tiles now.
    bool placeSuggestion(int row);
    // A validated move was credited with `points`: the top line of its draw.
    void moveCredited(int points);
    // A new game, or a saved game opened: the totals start again.
    void startAgain();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What one search was made for, and what it found.
    struct Search {
        BoardLetters board;
        std::string rack; // the playable letters, sorted
        int sevenTileBonus = 0;
        bool everyPlace = false; // every place of a word, not only its best
        std::vector<Placement> found;
        bool samePosition(const Search& other) const;
    };
    Search currentPosition() const;
    void showList();
    void showTopLines();
    void layOut();

    Program& m_program;
    std::shared_ptr<const LexiconIndex> m_index; // the program's
    QTreeWidget* m_list = nullptr;
    QCheckBox* m_everyPlace = nullptr;
    QLabel* m_topLine = nullptr;
    QLabel* m_totalLine = nullptr;
    QPointer<QWidget> m_game;
    GameView* m_gameView = nullptr; // m_game's view, while m_game lives
    // The last search, and the last one made on a different board: once a move has
    // fixed its tiles, the latter is the position its draw began with.
    std::optional<Search> m_last;
    std::optional<Search> m_beforeBoardChanged;
    // The top lines: the last move, and the running totals.
    QString m_lastMoveLine;
    int m_moves = 0;
    int m_topsTotal = 0;
    int m_pointsTotal = 0;
};

// Where the window goes beside the game window, in screen pixels (frames): on its
// right or on its left where it fits; else the game window moves over so that both
// fit side by side; else the window narrows to the room left beside the game window,
// down to minWidth; else it covers the game window's tools (toolsArea, on the screen),
// never the board, the racks, the counts or Info. It is never taller than the screen.
struct BesideGame {
    QPoint gameTopLeft; // where the game window's frame goes (it may stay)
    QRect window;       // the window's frame
};
BesideGame placeBeside(const QRect& game, const QSize& window, const QRect& area, const QRect& toolsArea,
                       int minWidth);

// The best placement of each word, best first, at most n: a word laid at several
// places, or with a blank standing for one of its letters, keeps its best line.
std::vector<Placement> bestOfEachWord(std::vector<Placement> placements, std::size_t n);

// Why the best placements cannot be searched with this word list (French, for
// the button's tooltip); empty when they can.
QString topPlacementsUnavailable(const WordList& words);

// The picture button "Meilleurs placements pour les lettres du chevalet": the
// window, kept by the program as "FrmTop", made when first needed and shown.
void showTopPlacements(Program& program, GameView& game);

} // namespace lettrix

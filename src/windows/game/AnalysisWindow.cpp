/*
 * Shows each move of the game weighed against the top and the best move by equity: a list of moves
 * with a Total row, a small board of the selected move, its details and the totals. The weighing
 * runs on a worker thread through QtConcurrent, one task at a time. follow() keeps the analyses
 * whose turn records still match the game's and sends only the remaining turns to the task.
 * weighed() appends the results, calls follow() again for changes made meanwhile, and then
 * refreshes the list through showList(). showGameAnalysis makes the window once and places it
 * beside the game window, or brings the open one back.
 */
#include "windows/game/AnalysisWindow.h"

#include "engine/game/Board.h"
#include "engine/game/TopTurn.h"
#include "windows/base/Colours.h"
#include "windows/base/GameModel.h"
#include "windows/base/GameView.h"
#include "windows/base/Program.h"
#include "windows/base/Twips.h"
#include "windows/game/BestPlacementsWindow.h"
#include "windows/pictures/BoardArt.h"
#include "windows/words/WordToolParts.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTreeWidget>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace lettrix {
namespace {

// Where a failure of the analysis is reported from.
constexpr const char* kAnalysisCode = "141";
constexpr const char* kWindowName = "FrmAnalyse";

// These lengths are in twips and only become pixels in layOut, through twips::, so they follow the
// display size.
constexpr int kWidth = 10800;
constexpr int kHeight = 7800;
constexpr int kMargin = 60;
constexpr int kListHeight = 3900;
constexpr int kSquare = 195; // a square of the small board
constexpr int kBoardSide = kSquare * kBoardSize;
constexpr int kLowerTop = kMargin + kListHeight + kMargin;
constexpr int kMinWidth = 7000;

// The colours of the move played and of the top on the small board.
const QColor kPlayedColour(0xF0, 0x8C, 0x28);
const QColor kTopColour(0x1E, 0xA0, 0x3C);

// The order matches the header labels given to the list; ColumnCount comes last, so it counts the
// columns and sizes the width table.
enum Column { Draw, Rack, Player, Played, PlayedPoints, Top, TopPoints, Best, BestPoints, Lost, ColumnCount };

// The explicit length converts the whole string, even bytes after a zero.
QString fromUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString placementText(const Placement& p) {
    return fromUtf8(p.shownWord() + " " + p.position());
}

// The final empty return covers a kind value outside the listed enumerators.
QString playedText(const TurnRecord& turn) {
    switch (turn.kind) {
    case TurnRecord::Kind::Place:
        return placementText(turn.placed);
    case TurnRecord::Kind::Exchange:
        return QStringLiteral("Échange ") + fromUtf8(turn.exchanged);
    case TurnRecord::Kind::Pass:
        return QStringLiteral("Passe");
    case TurnRecord::Kind::TimeOut:
        return QStringLiteral("Temps dépassé");
    }
    return {};
}

// A placement is preferred to an exchange; with neither, the best move is a pass.
QString bestText(const EquityChoice& best) {
    if (best.placement) {
        return placementText(*best.placement);
    }
    if (best.exchange) {
        return QStringLiteral("Échange ") + fromUtf8(*best.exchange);
    }
    return QStringLiteral("Passe");
}

} // namespace

QKeySequence analysisKey() {
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A);
}

AnalysisBoard::AnalysisBoard(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PicAnalyse"));
    setAccessibleName(QStringLiteral("Grille du coup choisi"));
}

void AnalysisBoard::show(const AnalysedTurn* turn) {
    // A null turn shows an empty board with no move and no top.
    m_board = turn != nullptr ? turn->turn.position.board : BoardLetters{};
    m_played.clear();
    m_top.clear();
    if (turn != nullptr) {
        // Only a placement has tiles to show; an exchange, a pass or a time-out leaves m_played
        // empty.
        if (turn->turn.kind == TurnRecord::Kind::Place) {
            m_played = turn->turn.placed.tiles;
        }
        if (turn->top) {
            m_top = turn->top->tiles;
        }
    }
    update();
}

void AnalysisBoard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The side comes from the smaller dimension, so the board stays square. The letters are 62 %
    // of a square, and never under 6 pixels.
    const qreal side = std::min(width(), height()) / qreal(kBoardSize);
    QFont letters = font();
    letters.setBold(true);
    letters.setPixelSize(std::max(6, static_cast<int>(side * 0.62)));
    p.setFont(letters);
    const auto find = [](const std::vector<PlacedTile>& tiles, int n) {
        return std::find_if(tiles.begin(), tiles.end(), [n](const PlacedTile& t) { return t.square == n; });
    };
    // Squares are numbered from 1, and the letter and value arrays are indexed by that number
    // directly.
    for (int n = 1; n <= kSquareCount; ++n) {
        const QRectF square((squareColumn(n) - 1) * side, (squareRow(n) - 1) * side, side, side);
        const char fixed = m_board.letters[static_cast<std::size_t>(n)];
        const auto played = find(m_played, n);
        const auto top = find(m_top, n);
        QColor fill = BoardArt::fill(squareKind(n), 1);
        char letter = fixed;
        // A letter on the board whose value is 0 is drawn as a blank.
        bool blank = fixed != 0 && m_board.values[static_cast<std::size_t>(n)] == 0;
        if (fixed != 0) {
            fill = QColor(0xF5, 0xE6, 0xC0);
        }
        // The colour order is: the move played, then the top, then a fixed letter, then the
        // square's kind. The played tile's letter wins when both moves use the square.
        if (played != m_played.end()) {
            fill = kPlayedColour;
            letter = played->letter;
            blank = played->blank;
        } else if (top != m_top.end()) {
            fill = kTopColour;
            letter = top->letter;
            blank = top->blank;
        }
        p.fillRect(square, fill);
        p.setPen(QColor(0x60, 0x60, 0x60));
        p.drawRect(square);
        if (played != m_played.end() && top != m_top.end()) {
            // Both moves use the square: the top's colour frames the move's.
            p.setPen(QPen(kTopColour, std::max(2.0, side / 6)));
            p.drawRect(square.adjusted(side / 10, side / 10, -side / 10, -side / 10));
        }
        if (letter != 0) {
            p.setPen(Qt::black);
            // A blank is shown in lower case: 'E' gives 'e'.
            const QChar shown = QLatin1Char(blank ? static_cast<char>(letter - 'A' + 'a') : letter);
            p.drawText(square, Qt::AlignCenter, QString(shown));
        }
    }
}

// The game window is the parent, and the Tool flag keeps the window a separate tool window above
// it.
AnalysisWindow::AnalysisWindow(Program& program, GameView& game)
    : QWidget(&game.widget()), m_program(program), m_model(program.model()), m_leaves(program.leaveValues()) {
    wordtools::setUpToolWindow(this, kWindowName, QStringLiteral("Analyse de la partie"), kWidth, kHeight);
    setWindowFlag(Qt::Tool, true);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("LstAnalyse"));
    m_list->setColumnCount(ColumnCount);
    m_list->setHeaderLabels({QStringLiteral("Tir"), QStringLiteral("Tirage"), QStringLiteral("Joueur"),
                             QStringLiteral("Coup joué"), QStringLiteral("Points"), QStringLiteral("Top"),
                             QStringLiteral("Points"), QStringLiteral("Meilleur (équité)"),
                             QStringLiteral("Points"), QStringLiteral("Perdus")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setToolTip(QStringLiteral("Choisissez un coup pour voir sa grille, le coup joué et le top"));
    m_list->header()->setSectionsMovable(false);
    // Any change of the current row, by mouse, key or showList, redraws the board and the details.
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this] { showSelected(); });

    m_board = new AnalysisBoard(this);
    m_detail = new QLabel(this);
    m_detail->setObjectName(QStringLiteral("LblAnalyseCoup"));
    m_detail->setWordWrap(true);
    m_detail->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_legend = new QLabel(this);
    m_legend->setObjectName(QStringLiteral("LblAnalyseLegende"));
    m_legend->setTextFormat(Qt::RichText);
    m_legend->setText(QStringLiteral("<span style=\"color:%1\">■</span> le coup joué&nbsp;&nbsp; "
                                     "<span style=\"color:%2\">■</span> le top")
                          .arg(kPlayedColour.name(), kTopColour.name()));
    m_totals = new QLabel(this);
    m_totals->setObjectName(QStringLiteral("LblAnalyseTotal"));
    m_totals->setWordWrap(true);
    m_missing = new QLabel(this);
    m_missing->setObjectName(QStringLiteral("LblAnalyseManque"));
    m_missing->setWordWrap(true);
    m_missing->setStyleSheet(QStringLiteral("color: #A00000;"));

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    layOut();
    // The geometry is converted at the current size, so a size change lays the window out again.
    connect(&program, &Program::displayScaleChanged, this, [this] { layOut(); });
    connect(&m_model, &GameModel::historyChanged, this, &AnalysisWindow::follow);
    // The first weighing starts as soon as the window is built.
    follow();
}

AnalysisWindow::~AnalysisWindow() {
    if (m_watcher != nullptr) {
        // The task checks for cancelling between turns and stops there without a result.
        m_watcher->cancel();
    }
}

void AnalysisWindow::layOut() {
    setFixedSize(twips::size(kWidth, kHeight));
    m_list->setGeometry(twips::rect(kMargin, kMargin, kWidth - 2 * kMargin, kListHeight));
    // These widths add up to 9990 twips, which fits in the list's 10680 (10800 less two margins).
    const int widths[ColumnCount] = {420, 1020, 1050, 1800, 600, 1500, 600, 1800, 600, 600};
    for (int c = 0; c < ColumnCount; ++c) {
        m_list->setColumnWidth(c, twips::px(widths[c]));
    }
    m_board->setGeometry(twips::rect(kMargin, kLowerTop, kBoardSide, kBoardSide));
    // The details, the legend and the totals stack to the right of the board, at 0, 1860 and 2220
    // twips below kLowerTop (4020).
    const int right = kMargin + kBoardSide + 2 * kMargin;
    m_detail->setGeometry(twips::rect(right, kLowerTop, kWidth - right - kMargin, 1800));
    m_legend->setGeometry(twips::rect(right, kLowerTop + 1860, kWidth - right - kMargin, 300));
    m_totals->setGeometry(twips::rect(right, kLowerTop + 2220, kWidth - right - kMargin, 480));
    // The note of moves not analysed takes the whole width left below the board.
    m_missing->setGeometry(twips::rect(kMargin, kLowerTop + kBoardSide + kMargin, kWidth - 2 * kMargin,
                                       kHeight - kLowerTop - kBoardSide - 2 * kMargin));
}

void AnalysisWindow::follow() {
    if (m_watcher != nullptr) {
        // Only one task runs at a time; weighed() calls follow() again when it ends.
        return; // again once the moves under way are weighed
    }
    const std::vector<TurnRecord>& turns = m_model.game().turnRecords();
    // The moves weighed before and still played as they were are kept; a move taken
    // back goes with those after it.
    std::size_t kept = 0;
    // The longest matching prefix is kept. With 5 moves weighed and a game whose first 3 are
    // unchanged after a take-back, kept is 3. With 7 moves of which the first 5 match, 2 are sent
    // off.
    while (kept < m_analysis.turns.size() && kept < turns.size() &&
           m_analysis.turns[kept].turn == turns[kept]) {
        ++kept;
    }
    m_analysis.turns.resize(kept);
    // Nothing new to weigh: the list is only rebuilt.
    if (kept == turns.size()) {
        showList();
        return;
    }
    std::vector<TurnRecord> toWeigh(turns.begin() + static_cast<std::ptrdiff_t>(kept), turns.end());
    // The watcher is a child of this window, so it goes with the window.
    m_watcher = new QFutureWatcher<std::vector<AnalysedTurn>>(this);
    auto* watcher = m_watcher;
    // The captured watcher lets weighed() tell a finished task from the current one.
    connect(watcher, &QFutureWatcher<std::vector<AnalysedTurn>>::finished, this,
            [this, watcher] { weighed(watcher); });
    m_totals->setText(QStringLiteral("Analyse en cours…"));
    // The task owns copies of all it reads: it may outlive this window.
    watcher->setFuture(
        QtConcurrent::run([index = m_program.indexBuild(), leaves = m_leaves,
                           toWeigh = std::move(toWeigh)](QPromise<std::vector<AnalysedTurn>>& promise) {
            std::vector<AnalysedTurn> done;
            // The index is fetched inside the task, off the GUI thread.
            const std::shared_ptr<const LexiconIndex> words = index.get();
            for (const TurnRecord& turn : toWeigh) {
                // A cancelled task returns with no result, so resultCount() is 0 in weighed().
                if (promise.isCanceled()) {
                    return;
                }
                done.push_back(analyseTurn(*words, *leaves, turn));
            }
            // The whole batch comes back as a single result.
            promise.addResult(std::move(done));
        }));
}

void AnalysisWindow::weighed(QFutureWatcher<std::vector<AnalysedTurn>>* watcher) {
    // It is freed later whether or not it is still the current watcher.
    watcher->deleteLater();
    // A watcher that is no longer the current one brings nothing into the list.
    if (watcher != m_watcher) {
        return;
    }
    m_watcher = nullptr;
    try {
        // A failure thrown in the task comes back when the result is taken, and is reported here.
        // The moves already kept stay as they were.
        if (watcher->future().resultCount() > 0) {
            for (AnalysedTurn& t : watcher->future().takeResult()) {
                m_analysis.turns.push_back(std::move(t));
            }
        }
    } catch (const std::exception& failure) {
        m_program.reportError(kAnalysisCode, failure);
    }
    // The game may have changed while the moves were weighed: those moves next.
    follow();
    // analysed is emitted only when ready() holds after the follow-up.
    if (ready()) {
        Q_EMIT analysed();
    }
}

void AnalysisWindow::showList() {
    // The selected row is read before clear() drops every item.
    const int selected = m_list->indexOfTopLevelItem(m_list->currentItem());
    const Game& game = m_model.game();
    // m_analysis is rebuilt from its turns by addedUp; the Total row and m_totals read the totals
    // it gives.
    m_analysis = addedUp(std::move(m_analysis.turns));
    // Moves that have no turn record are described with the game's reason, or with a default
    // phrase when the game gives none.
    m_analysis.notAnalysed = unanalysedMoves(game.turnRecords(), game.history().lines(),
                                             game.unknownTurnsReason().empty()
                                                 ? std::string("coups joués avant l'ouverture de la partie")
                                                 : game.unknownTurnsReason());
    m_list->clear();
    for (const AnalysedTurn& t : m_analysis.turns) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(Draw, QString::number(t.turn.drawNumber));
        item->setText(Rack, fromUtf8(t.turn.position.rack));
        item->setText(Player, fromUtf8(t.turn.player));
        item->setText(Played, playedText(t.turn));
        item->setText(PlayedPoints, QString::number(t.turn.points));
        item->setText(Top, t.top ? placementText(*t.top) : QStringLiteral("aucun"));
        item->setText(TopPoints, QString::number(t.top ? t.top->points : 0));
        item->setText(Best, bestText(t.best));
        // An exchange or a pass counts 0 points here.
        item->setText(BestPoints, QString::number(t.best.placement ? t.best.placement->points : 0));
        item->setText(Lost, QString::number(t.lost));
        for (int c : {Draw, PlayedPoints, TopPoints, BestPoints, Lost}) {
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // The Total row comes after the move rows, so its index equals the number of moves.
    auto* total = new QTreeWidgetItem(m_list);
    total->setText(Player, QStringLiteral("Total"));
    total->setText(PlayedPoints, QString::number(m_analysis.playedPoints));
    total->setText(TopPoints, QString::number(m_analysis.topPoints));
    total->setText(Best, fromUtf8(topShareText(m_analysis.playedPoints, m_analysis.topPoints)) +
                             QStringLiteral(" du top"));
    total->setText(Lost, QString::number(m_analysis.lostPoints));
    QFont bold = total->font(0);
    bold.setBold(true);
    for (int c = 0; c < ColumnCount; ++c) {
        total->setFont(c, bold);
    }
    for (int c : {PlayedPoints, TopPoints, Lost}) {
        total->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_totals->setText(m_analysis.turns.empty() ? QStringLiteral("Aucun coup à analyser pour l'instant.")
                                               : fromUtf8(analysisTotals(m_analysis)));
    m_missing->setText(fromUtf8(m_analysis.notAnalysed));
    const int rows = static_cast<int>(m_analysis.turns.size());
    // The same row is selected again while it is still a move, otherwise the last move. With no
    // moves, index -1 selects nothing.
    m_list->setCurrentItem(m_list->topLevelItem(selected >= 0 && selected < rows ? selected : rows - 1));
    showSelected();
}

void AnalysisWindow::showSelected() {
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    // The Total row or no selection gives a null turn, which clears the board and the details.
    const AnalysedTurn* turn = row >= 0 && row < static_cast<int>(m_analysis.turns.size())
                                   ? &m_analysis.turns[static_cast<std::size_t>(row)]
                                   : nullptr;
    m_board->show(turn);
    if (turn == nullptr) {
        m_detail->clear();
        return;
    }
    const TurnRecord& t = turn->turn;
    // The int fills %1, the three strings fill %2 to %4 in one pass, and the last int fills %5.
    QString detail = QStringLiteral("Tirage %1 — %2\nLettres : %3\nJoué : %4, %5 points")
                         .arg(t.drawNumber)
                         .arg(fromUtf8(t.player), fromUtf8(t.position.rack), playedText(t))
                         .arg(t.points);
    detail +=
        turn->top
            ? QStringLiteral("\nTop : %1, %2 points").arg(placementText(*turn->top)).arg(turn->top->points)
            : QStringLiteral("\nTop : aucun placement possible");
    detail += QStringLiteral("\nMeilleur par l'équité : %1").arg(bestText(turn->best));
    // The points lost are only mentioned when there are some.
    if (turn->lost > 0) {
        detail += QStringLiteral("\nPerdus : %1 points").arg(turn->lost);
    }
    m_detail->setText(detail);
}

void showGameAnalysis(Program& program, GameView& game, QPointer<AnalysisWindow>& shown) {
    QWidget& gameWindow = game.widget();
    // The QPointer becomes null once the window is deleted on close, so a closed window is built
    // afresh.
    AnalysisWindow* window = shown.data();
    const bool made = window == nullptr;
    if (made) {
        window = new AnalysisWindow(program, game);
        shown = window;
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Without a screen, the game window's frame stands for the available area.
        const QScreen* screen = gameWindow.screen() ? gameWindow.screen() : QGuiApplication::primaryScreen();
        const QRect frame = gameWindow.frameGeometry();
        const QRect area = screen ? screen->availableGeometry() : frame;
        const QRect inside = game.toolsArea();
        // The tools area is given in the game window's coordinates, so it is mapped to global ones
        // before placing.
        const QRect tools(gameWindow.mapToGlobal(inside.topLeft()), inside.size());
        const QSize size = window->frameGeometry().size();
        const BesideGame placed = placeBeside(frame, size, area, tools, twips::px(kMinWidth));
        // With no room beside the game window, it goes over its tools, inside the screen whole.
        QPoint at = placed.window.topLeft();
        // Clamping keeps the whole window on screen. In an area 1920 wide, a window 1080 wide
        // asked at x = 1500 goes to 840.
        at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height())));
        window->move(at);
    } else {
        // An open window picks up the current game before it is brought forward.
        window->follow();
    }
    // The window is shown, raised and activated even when it was already open, which brings it in
    // front of the game window.
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace lettrix

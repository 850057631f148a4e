/*
 * Builds a print preview of the game: a fixed-size white window, laid out in twips, holding the
 * board, the history text and a score table, and prints a rendering of itself. The constructor
 * builds the panels and buttons and then calls load(), which fills the captions and starts the
 * start timer. buildStep then fills and lays out the board in a fixed order, each step guarded
 * separately, and starts the show timer, which shows the window. Printing hides the buttons,
 * renders the page, sends it to the prompter and closes through the finish timer. Score labels are
 * found by object name through a map filled as they are made, and the game window is held by
 * m_gameBlock until the window closes or a failure is stored.
 */
#include "windows/records/PrintPreviewWindow.h"

#include "engine/game/TopTurn.h"
#include "engine/records/ErrorReport.h"
#include "engine/records/History.h"
#include "engine/records/RuntimeError.h"
#include "windows/base/Colours.h"
#include "windows/base/GameModel.h"
#include "windows/base/GameView.h"
#include "windows/base/Program.h"
#include "windows/base/Twips.h"
#include "windows/base/WindowParts.h"
#include "windows/pictures/CommandIcons.h"
#include "windows/records/PrintSheet.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <span>

namespace lettrix {
namespace {

// load() places the window 500 twips right of and below the primary screen's top-left corner;
// kMargin is the gap between the panels and around the window's edges.
constexpr int kLeft = 500;
constexpr int kTop = 500;
constexpr int kMargin = 120;

// The board panel: 15 x 15 labels of 315 twips, 300 apart, the first at 300, 300.
constexpr int kGridStart = 300;
constexpr int kSquareSide = 315;
constexpr int kOverlap = 15;
// Fifteen squares 300 twips apart, plus the last square's own width: 300 + 14 * 300 + 315 + 300 =
// 5115 wide; the height ends with 50 instead of 300, giving 4865.
constexpr int kBoardWidth = kGridStart + 14 * (kSquareSide - kOverlap) + kSquareSide + kGridStart;
constexpr int kBoardHeight = kGridStart + 14 * (kSquareSide - kOverlap) + kSquareSide + 50;

// The history panel, right of the board.
constexpr int kHistoryLeft = kMargin + kBoardWidth + kMargin;
// kHistoryLeft comes to 120 + 5115 + 120 = 5355 twips.
constexpr int kHistoryTextWidth = 5475;
constexpr int kHistoryTextHeight = 5775;
constexpr int kHistoryHeadingHeight = 300;
// With the margins on both sides the history panel is 5475 + 240 = 5715 wide and 120 + 300 + 5775
// + 120 = 6315 high.
constexpr int kHistoryWidth = kHistoryTextWidth + 2 * kMargin;
constexpr int kHistoryHeight = kMargin + kHistoryHeadingHeight + kHistoryTextHeight + kMargin;

// The window, and the buttons at its bottom right.
constexpr int kWidth = kHistoryLeft + kHistoryWidth + kMargin;
constexpr int kButtonSide = 450;
// The buttons sit under the history panel, at 120 + 6315 + 120 = 6555. With kWidth = 5355 + 5715 +
// 120 = 11190, the window is 11190 x (6555 + 450 + 120 = 7125) twips.
constexpr int kButtonTop = kMargin + kHistoryHeight + kMargin;
constexpr int kHeight = kButtonTop + kButtonSide + kMargin;

// The score panel, under the board, down to the bottom of the window.
constexpr int kScoreTop = kMargin + kBoardHeight + kMargin;
// The score panel starts at 120 + 4865 + 120 = 5105 and is 7125 - 120 - 5105 = 1900 twips high.
constexpr int kScoreHeight = kHeight - kMargin - kScoreTop;

// showLetters draws letters that come from blank tiles in this colour; all other letters keep the
// template square's text colour.
const QColor kBlankLetter = bgr(0x808080);

// The families form a fallback list that Qt tries in order; the size goes through twips::points
// before it is set in points.
QFont fontOf(const QStringList& families, double points, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(twips::points(points));
    font.setBold(bold);
    return font;
}

QFont squareFont() {
    return fontOf({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}, 12, true);
}

// A fixed-pitch font lets buildHistoryPanel place each heading by the width of a count of spaces,
// matching the columns of the history text.
QFont historyFont() {
    return fixedPitchFont(8.25);
}

QFont textFont(bool bold = false) {
    return fontOf({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}, 8.25, bold);
}

// Each panel is a boxed frame with a white background, placed by a rectangle already converted
// from twips.
QFrame* panel(QWidget* parent, const char* name, const QRect& place) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(place);
    setBackground(frame, Qt::white);
    return frame;
}

// An empty name leaves the object name unset. Such a label could not be found through
// scoreLabel(const char*), which looks labels up by name.
QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& place,
              const QFont& font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(parent);
    if (!name.isEmpty()) {
        l->setObjectName(name);
    }
    // Plain text keeps the doubled spaces of the program's texts.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setFont(font);
    l->setAlignment(alignment);
    l->setGeometry(place);
    return l;
}

// The game's texts are passed through withLineFeeds before a label shows them.
QString fromCrLf(const std::string& text) {
    return withLineFeeds(QString::fromStdString(text));
}

} // namespace

// A top-level window with only a title, a system menu and a close button. m_gameBlock is built on
// the game widget and is released either in closeEvent or when storeFailure records an error.
PrintPreviewWindow::PrintPreviewWindow(Program& program, GameView& game)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      m_program(program), m_game(&game.widget()), m_gameBlock(&game.widget()) {
    setObjectName(QStringLiteral("FrmPrint"));
    // Qt deletes the window once it has closed, so the timers and labels go with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Aperçu avant impression"));
    // 11190 x 7125 twips, converted to pixels by twips::size.
    setFixedSize(twips::size(kWidth, kHeight));
    setBackground(this, Qt::white);

    buildBoardPanel();
    buildHistoryPanel();
    buildScorePanel();
    buildButtons();

    // Three single-shot timers chain the work: TimDeb runs buildStep, TimVis runs showStep and
    // TimFin runs finishStep.
    m_startTimer.setObjectName(QStringLiteral("TimDeb"));
    m_startTimer.setSingleShot(true);
    connect(&m_startTimer, &QTimer::timeout, this, &PrintPreviewWindow::buildStep);
    m_showTimer.setObjectName(QStringLiteral("TimVis"));
    m_showTimer.setSingleShot(true);
    connect(&m_showTimer, &QTimer::timeout, this, &PrintPreviewWindow::showStep);
    m_finishTimer.setObjectName(QStringLiteral("TimFin"));
    m_finishTimer.setSingleShot(true);
    connect(&m_finishTimer, &QTimer::timeout, this, &PrintPreviewWindow::finishStep);

    // load() must come after every build step, because it looks labels up by name and throws if
    // one is missing.
    load();
}

PrintPreviewWindow::~PrintPreviewWindow() = default;

void PrintPreviewWindow::buildBoardPanel() {
    m_boardPanel = panel(this, "Fra1", twips::rect(kMargin, kMargin, kBoardWidth, kBoardHeight));
    const QFont numbers = textFont(true);
    // The arrays are indexed from 1 to kBoardSize; index 0 is unused. For i = 2 the offset is 300
    // + 300 = 600 twips.
    for (int i = 1; i <= kBoardSize; ++i) {
        const int offset = kGridStart + (i - 1) * (kSquareSide - kOverlap);
        QLabel* column = label(m_boardPanel, QStringLiteral("LblV(%1)").arg(i), QString::number(i),
                               twips::rect(offset, 45, kSquareSide, 240), numbers, Qt::AlignCenter);
        QLabel* row = label(m_boardPanel, QStringLiteral("LblH(%1)").arg(i), QString::number(i),
                            twips::rect(15, offset, 270, kSquareSide), numbers, Qt::AlignCenter);
        // The numbers stay hidden until showNumbers, which runs after the grid is laid.
        column->hide();
        row->hide();
        m_columns[static_cast<std::size_t>(i)] = column;
        m_rows[static_cast<std::size_t>(i)] = row;
    }
    // The template square lies hidden under the first one.
    for (int n = 0; n <= 1; ++n) {
        QLabel* square = label(m_boardPanel, QStringLiteral("LCas(%1)").arg(n), QString(),
                               twips::rect(kGridStart, kGridStart, kSquareSide, kSquareSide), squareFont(),
                               Qt::AlignCenter);
        square->setFrameShape(QFrame::Box);
        // A line of one screen pixel comes out of the printer as a hair: two read as a grid.
        square->setLineWidth(2);
        square->setAutoFillBackground(true);
        m_squares[static_cast<std::size_t>(n)] = square;
    }
    // Only the template stays hidden; clearFirstSquare hides square 1 and layGrid shows it again.
    m_squares[0]->hide();
}

void PrintPreviewWindow::buildHistoryPanel() {
    m_historyPanel = panel(this, "Fra2", twips::rect(kHistoryLeft, kMargin, kHistoryWidth, kHistoryHeight));
    const QFont font = historyFont();
    m_history =
        label(m_historyPanel, QStringLiteral("LblHis"), QString(),
              twips::rect(kMargin, kMargin + kHistoryHeadingHeight, kHistoryTextWidth, kHistoryTextHeight),
              font, Qt::AlignLeft | Qt::AlignTop);
    m_history->setFrameShape(QFrame::Box);
    // Margin 1 and indent 0 fix the text's left edge, which the heading positions below depend on.
    m_history->setMargin(1);
    m_history->setIndent(0);
    // The headings stand over the columns of the history lines.
    const QFontMetricsF metrics(m_history->font());
    // The x at which the history text starts within the panel: the label's left, plus its frame
    // width, plus its margin.
    const int textLeft = m_history->x() + m_history->frameWidth() + m_history->margin();
    // Against the top the lines have columns of their own, and headings of their own;
    // load() shows the set of the game's kind.
    const auto headings = [&](std::span<const HistoryHeading> list, const char* name,
                              std::vector<QLabel*>& made) {
        int n = 1;
        for (const HistoryHeading& heading : list) {
            QLabel* l = label(m_historyPanel, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(n++),
                              QString::fromUtf8(heading.text), QRect(), font);
            l->setIndent(0);
            l->adjustSize();
            const qreal indent = metrics.horizontalAdvance(QString(heading.column, QLatin1Char(' ')));
            // The headings fill the 300-twip strip between the panel's top margin and the history
            // text.
            l->move(textLeft + qRound(indent), twips::px(kMargin));
            made.push_back(l);
        }
    };
    headings(kHistoryHeadings, "LblTitre", m_headings);
    headings(kTopHistoryHeadings, "LblTitreTop", m_topHeadings);
    // Only the ordinary headings show at first; in Top mode load() swaps the two sets.
    for (QLabel* l : m_topHeadings) {
        l->hide();
    }
}

void PrintPreviewWindow::buildScorePanel() {
    m_scorePanel = panel(this, "Fra3", twips::rect(kMargin, kScoreTop, kBoardWidth, kScoreHeight));
    // 5115 - 240 = 4875 twips of usable width.
    const int inner = kBoardWidth - 2 * kMargin;
    scoreLabel(label(m_scorePanel, QStringLiteral("LblType"), QString(), twips::rect(kMargin, 90, inner, 255),
                     textFont(true)));
    scoreLabel(label(m_scorePanel, QStringLiteral("LblTirage"), QString(),
                     twips::rect(kMargin, 345, inner, 255), textFont()));

    // Name, points, average of each player; then the two players together.
    const int left[] = {kMargin, 1560, 2340, 3180, 4110};
    const int width[] = {1440, 780, 840, 930, 885};
    const char* headings[] = {"Nom du joueur", "Points ", "Moyenne", "  Moyenne  2 joueurs",
                              "Total 2 joueurs"};
    const int headingTop = 720;
    const int headingHeight = 450;
    // Headings wrap inside their 450-twip height and sit on its bottom edge, over the rows.
    for (int c = 0; c < 5; ++c) {
        QLabel* heading = scoreLabel(label(m_scorePanel, QStringLiteral("LblEntete(%1)").arg(c + 1),
                                           QString::fromUtf8(headings[c]),
                                           twips::rect(left[c], headingTop, width[c], headingHeight),
                                           textFont(true), Qt::AlignHCenter | Qt::AlignBottom));
        heading->setWordWrap(true);
    }
    // The first player's row starts at 720 + 450 + 60 = 1230 twips and the second at 1500.
    const int row1 = headingTop + headingHeight + 60;
    const int rowHeight = 270;
    const char* rows[2][3] = {{"LblNJ11", "LblTotJ1", "LblMoyJ1"}, {"LblNJ22", "LblTotJ2", "LblMoyJ2"}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Only the name column, c == 0, is bold.
            scoreLabel(label(m_scorePanel, QString::fromLatin1(rows[r][c]), QString(),
                             twips::rect(left[c], row1 + r * rowHeight, width[c], rowHeight),
                             textFont(c == 0), Qt::AlignCenter));
        }
    }
    // The combined figures stand between the two rows.
    scoreLabel(label(m_scorePanel, QStringLiteral("LblMoyenne"), QString(),
                     twips::rect(left[3], row1, width[3], 2 * rowHeight), textFont(), Qt::AlignCenter));
    // Like LblMoyenne, LblTotal spans both rows.
    scoreLabel(label(m_scorePanel, QStringLiteral("LblTotal"), QString(),
                     twips::rect(left[4], row1, width[4], 2 * rowHeight), textFont(), Qt::AlignCenter));
}

// Stores the label under its object name, so a later label with the same name replaces the earlier
// one in the map.
QLabel* PrintPreviewWindow::scoreLabel(QLabel* label) {
    m_scoreLabels[label->objectName()] = label;
    return label;
}

// Throws RuntimeError kInvalidCall when no label is stored under the name. Callers can therefore
// use the result without a null check.
QLabel* PrintPreviewWindow::scoreLabel(const char* name) const {
    QLabel* label = m_scoreLabels.value(QString::fromLatin1(name)).data();
    if (!label) {
        throw RuntimeError(errnum::kInvalidCall);
    }
    return label;
}

void PrintPreviewWindow::buildButtons() {
    // The icon is 22 x 22 as converted by twips::pixels. With tab-only focus, a click does not
    // move keyboard focus to the button.
    const auto button = [this](const char* name, const QString& icon, const QString& tip, int left) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(tip);
        b->setIcon(commandIcon(icon));
        b->setIconSize(QSize(twips::pixels(22), twips::pixels(22)));
        b->setGeometry(twips::rect(left, kButtonTop, kButtonSide, kButtonSide));
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    // right = 11190 - 120 - 450 = 10620; the print button sits 60 twips to the left of the close
    // button, at 10110.
    const int right = kWidth - kMargin - kButtonSide;
    m_print = button("CmdPrint", QStringLiteral("CmdPrint"), QStringLiteral("Imprimer la grille"),
                     right - kButtonSide - 60);
    m_close = button("CmdFermer", QStringLiteral("CmdQuitte"), QStringLiteral("Fermer la fenêtre"), right);
    connect(m_print, &QPushButton::clicked, this, &PrintPreviewWindow::print);
    // Closing through QWidget::close goes through closeEvent, which releases the game window.
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
}

void PrintPreviewWindow::load() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the offset is measured from the origin.
    move((screen ? screen->geometry().topLeft() : QPoint()) + twips::point(kLeft, kTop));
    const GameModel& model = m_program.model();
    // Once the game window is gone, the game type is worked out from an empty caption.
    const std::string caption = m_game ? model.table().caption : std::string();
    scoreLabel("LblType")->setText(QString::fromStdString(printedGameType(caption)));
    // Training is shown with a single player, so the second player's row and the combined columns
    // are hidden.
    if (model.state().gameMode == GameMode::Training) {
        for (const char* name :
             {"LblEntete(4)", "LblEntete(5)", "LblMoyenne", "LblTotal", "LblNJ22", "LblTotJ2", "LblMoyJ2"}) {
            scoreLabel(name)->hide();
        }
    }
    // Both modes are checked in turn, so in Top mode the relabelled columns stay visible.
    if (model.state().gameMode == GameMode::Top) {
        // The player's column and the top's; between them the share of the top and the négatif.
        scoreLabel("LblEntete(4)")->setText(QStringLiteral("Part du top"));
        scoreLabel("LblEntete(5)")->setText(QStringLiteral("Négatif"));
        for (QLabel* l : m_headings) {
            l->hide();
        }
        for (QLabel* l : m_topHeadings) {
            l->show();
        }
    }
    scoreLabel("LblTirage")
        ->setText(QString::fromStdString(printedDrawKind(m_program.state().options.manualDraw)));
    m_startTimer.start(100);
}

// Each step is guarded on its own, so one failure is recorded and the rest still run; if the game
// window has gone, copyScores and showLetters throw but the grid is still laid. The show timer
// starts whatever happens.
void PrintPreviewWindow::buildStep() {
    const auto step = [this](void (PrintPreviewWindow::*work)()) {
        try {
            (this->*work)();
        } catch (const std::exception& failure) {
            storeFailure(failure);
        }
    };
    step(&PrintPreviewWindow::copyScores);
    step(&PrintPreviewWindow::clearFirstSquare);
    step(&PrintPreviewWindow::fillHistory);
    step(&PrintPreviewWindow::layGrid);
    step(&PrintPreviewWindow::fitBoardPanel);
    step(&PrintPreviewWindow::showNumbers);
    step(&PrintPreviewWindow::showLetters);
    m_showTimer.start(500);
    m_startTimer.stop();
}

// Throws if the game window no longer exists, so no stale scores are copied.
void PrintPreviewWindow::copyScores() {
    if (!m_game) {
        throw RuntimeError(errnum::kInvalidCall);
    }
    const GameModel& model = m_program.model();
    const ScoreBoard& scores = model.table().scores;
    const std::pair<const char*, QString> values[] = {
        {"LblNJ11", QString::fromStdString(model.state().playerName1)},
        {"LblNJ22", QString::fromStdString(model.state().playerName2)},
        {"LblTotJ1", QString::number(scores.total1)},
        {"LblTotJ2", QString::number(scores.total2)},
        {"LblMoyJ1", QString::fromStdString(scores.average1)},
        {"LblMoyJ2", QString::fromStdString(scores.average2)},
        {"LblMoyenne", QString::fromStdString(scores.average)},
        {"LblTotal", QString::number(scores.total)},
    };
    for (const auto& [name, value] : values) {
        scoreLabel(name)->setText(value);
    }
    // In Top mode the two combined labels are overwritten with the share of the top and the
    // négatif.
    if (model.state().gameMode == GameMode::Top) {
        scoreLabel("LblMoyenne")->setText(QString::fromStdString(scores.share));
        scoreLabel("LblTotal")->setText(QString::number(scores.negative));
    }
}

// Must run before layGrid, which copies square 1's white palette to every other square.
void PrintPreviewWindow::clearFirstSquare() {
    QLabel* first = m_squares[1];
    first->hide();
    first->clear();
    setBackground(first, Qt::white);
}

void PrintPreviewWindow::fillHistory() {
    m_history->setText(fromCrLf(printedHistory(m_program.model().history().lines())));
}

// Builds squares 2 to kSquareCount from the template's size, font and alignment. Each square
// starts one width minus a 15-twip border right of the previous one, and column 1 starts a new row
// one height minus the border lower down.
void PrintPreviewWindow::layGrid() {
    const QLabel* templ = m_squares[0];
    m_squares[1]->show();
    const int width = templ->width();
    const int height = templ->height();
    const int step = twips::px(kOverlap);
    for (int n = 2; n <= kSquareCount; ++n) {
        const QLabel* previous = m_squares[static_cast<std::size_t>(n - 1)];
        // The next label of a row overlaps the previous one by a border; a new row
        // starts under the previous row at the template's Left.
        const QPoint at = squareColumn(n) == 1 ? QPoint(templ->x(), previous->y() + height - step)
                                               : QPoint(previous->x() + width - step, previous->y());
        QLabel* square = label(m_boardPanel, QStringLiteral("LCas(%1)").arg(n), QString(),
                               QRect(at, templ->size()), templ->font(), templ->alignment());
        square->setFrameShape(templ->frameShape());
        square->setAutoFillBackground(true);
        // The palette comes from square 1, which clearFirstSquare has already set to white.
        square->setPalette(m_squares[1]->palette());
        square->show();
        m_squares[static_cast<std::size_t>(n)] = square;
    }
}

// Sets the panel's height to the last square's bottom plus 50 twips. Throws if layGrid did not
// create the last square.
void PrintPreviewWindow::fitBoardPanel() {
    const QLabel* last = m_squares[kSquareCount];
    if (!last) {
        throw RuntimeError(errnum::kInvalidCall);
    }
    m_boardPanel->resize(m_boardPanel->width(), last->y() + last->height() + twips::px(50));
}

void PrintPreviewWindow::showNumbers() {
    for (int i = 1; i <= kBoardSize; ++i) {
        m_columns[static_cast<std::size_t>(i)]->show();
        m_rows[static_cast<std::size_t>(i)]->show();
    }
}

// printedGrid is read from index 1 to kSquareCount; a letter of 0 means an empty square and is
// skipped, as is a square whose label is missing.
void PrintPreviewWindow::showLetters() {
    if (!m_game) {
        throw RuntimeError(errnum::kInvalidCall);
    }
    const auto grid = printedGrid(m_program.model().table().tiles);
    const QColor normal = m_squares[0]->palette().color(QPalette::WindowText);
    for (int n = 1; n <= kSquareCount; ++n) {
        const PrintedSquare& square = grid[static_cast<std::size_t>(n)];
        QLabel* l = m_squares[static_cast<std::size_t>(n)];
        if (square.letter == 0 || !l) {
            continue;
        }
        l->setText(QString(QLatin1Char(square.letter)));
        setLabelColour(l, square.blank ? kBlankLetter : normal);
    }
}

// A RuntimeError keeps its own number and text; std::bad_alloc becomes kOutOfMemory, and any other
// exception kInvalidCall, with the text from describeError. Releasing the block frees the game
// window even though the preview may still show.
void PrintPreviewWindow::storeFailure(const std::exception& failure) {
    ErrorReport& report = m_program.state().error;
    report.locationCode = location::kPrintPreview;
    if (const auto* known = dynamic_cast<const RuntimeError*>(&failure)) {
        report.errorNumber = known->number();
        report.errorDescription = known->what();
    } else {
        const int number =
            dynamic_cast<const std::bad_alloc*>(&failure) ? errnum::kOutOfMemory : errnum::kInvalidCall;
        report.errorNumber = number;
        report.errorDescription = describeError(number);
    }
    m_gameBlock.release();
}

void PrintPreviewWindow::showStep() {
    m_showTimer.stop();
    show();
}

// The image has four times the window's pixels and a device pixel ratio of 4, so render() draws in
// the window's own coordinates; an 800 x 500 window gives a 3200 x 2000 image.
QImage PrintPreviewWindow::page() {
    // Drawn finer than the screen so that the printed letters stay sharp.
    constexpr qreal kFine = 4;
    QImage image(size() * kFine, QImage::Format_RGB32);
    image.setDevicePixelRatio(kFine);
    image.fill(Qt::white);
    render(&image);
    return image;
}

// The buttons are hidden before page() renders the window, which keeps them off the printed page.
// Errors are swallowed, and 50 ms later finishStep closes the window.
void PrintPreviewWindow::print() {
    // Each step may fail on its own; the window closes in any case.
    const auto step = [](auto work) {
        try {
            work();
        } catch (const std::exception&) {
        }
    };
    step([this] {
        m_print->hide();
        m_close->hide();
    });
    step([this] { m_program.prompter().printPage(this, page()); });
    m_finishTimer.start(50);
}

void PrintPreviewWindow::finishStep() {
    m_finishTimer.stop();
    close();
}

// Always accepts the close; because of WA_DeleteOnClose, Qt then deletes the window.
void PrintPreviewWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    m_gameBlock.release();
}

} // namespace lettrix

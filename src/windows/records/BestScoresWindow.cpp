/*
 * Shows the thirty best scores of each of four kinds of game, each in its own coloured list, and
 * lets the player clear the score file of the kind on screen. A mode button calls chooseKind,
 * which marks the button, pushes a wait cursor and starts that kind's single-shot timer; the timer
 * calls buildList, which on the first visit reads, ranks and lists the score file, swaps column
 * headings for the top kind and restores the cursor. m_shown records the list on screen, and
 * clearScores acts only on it. Cursor pushes are counted in m_cursorsSet, so closing or destroying
 * the window pops them all.
 */
#include "windows/records/BestScoresWindow.h"

#include "engine/records/ErrorReport.h"
#include "engine/records/Message.h"
#include "engine/records/RuntimeError.h"
#include "windows/base/Colours.h"
#include "windows/base/Guarded.h"
#include "windows/base/Program.h"
#include "windows/base/Twips.h"
#include "windows/base/WindowParts.h"
#include "windows/base/WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace lettrix {
namespace {

constexpr int kWidth = 9000;
constexpr int kMargin = 120;
constexpr int kHeadingTop = 90;
constexpr int kHeadingHeight = 270;
constexpr int kListTop = kHeadingTop + kHeadingHeight;
constexpr int kListHeight = 6780; // the 30 best lines without scrolling
// From these constants the list starts at 360 twips, the first button row at 7290, the second at
// 7770, and the window is 8310 twips high.
constexpr int kButtonTop = kListTop + kListHeight + 150;
constexpr int kButtonHeight = 390;
// "Duplicate contre le top" has its mode button on a row of its own, under the others.
constexpr int kSecondRowTop = kButtonTop + kButtonHeight + 90;
constexpr int kHeight = kSecondRowTop + kButtonHeight + 150;
constexpr int kBuildDelayMs = 100;

// What differs between the kinds of game (index 1 Training, 2 Classic, 3 Duplicate,
// 4 "Duplicate contre le top").
struct Kind {
    const char* list;
    const char* modeButton;
    const char* modeCaption;
    const char* timer;
    std::uint32_t colour; // 0xBBGGRR
    const char* caption;
    const char* emptyMessage;
    const char* clearQuestion;
    const char* locationCode;
};
constexpr int kKindCount = 4;
// Entry 0 is empty so a kind's number indexes the table directly; isKind keeps callers to 1
// through 4.
const Kind kKinds[kKindCount + 1] = {
    {},
    {"LstR1", "CmdTri1", "Mode Entraînement", "Tim1Ent", 0xC0FFFF,
     "Les 30 meilleurs scores - Mode entraînement",
     "Aucun score n'est actuellement enregistré en mode Entraînement.",
     "Voulez-vous vraiment effacer la liste des meilleurs scores en mode Entraînement ?",
     location::kTrainingScores},
    {"Lstr2", "CmdTri2", "Mode Classique", "Tim2DeJ", 0xC0FFC0, "Les 30 meilleurs scores - Mode classique",
     "Aucun score n'est actuellement enregistré en mode Classique.",
     "Voulez-vous vraiment effacer la liste des meilleurs scores en mode Classique ?",
     location::kClassicScores},
    {"Lstr3", "CmdTri3", "Mode Duplicate", "Tim3Dup", 0xFFFFC0, "Les 30 meilleurs scores - Mode duplicate",
     "Aucun score n'est actuellement enregistré en mode Duplicate.",
     "Voulez-vous vraiment effacer la liste des meilleurs scores en mode Duplicate ?",
     location::kDuplicateScores},
    {"Lstr4", "CmdTri4", "Mode Contre le top", "Tim4Top", 0xFFE0FF,
     "Les 30 meilleurs scores - Mode duplicate contre le top",
     "Aucun score n'est actuellement enregistré en mode Duplicate contre le top.",
     "Voulez-vous vraiment effacer la liste des meilleurs scores en mode Duplicate contre le top ?",
     location::kTopScores},
};

bool isKind(int kind) {
    return kind >= 1 && kind <= kKindCount;
}

QFont listFont() {
    return fixedPitchFont(9);
}

// Only the palette's button colour changes, set to the kind's colour converted from its 0xBBGGRR
// form by bgr.
void paintButton(QWidget* widget, std::uint32_t colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Button, bgr(colour));
    widget->setPalette(palette);
}

} // namespace

BestScoresWindow::BestScoresWindow(Program& program, QWidget* gameWindow)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      m_program(program), m_gameWindow(gameWindow), m_gameBlock(gameWindow) {
    setObjectName(QStringLiteral("FrmSco"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Affichage des scores"));
    buildWindow();
    // Load: beside the game window's top-left corner; no list is built yet.
    if (m_gameWindow) {
        move(m_gameWindow->pos() + twips::point(165, 510));
    } else {
        centreOnScreen(this);
    }
}

BestScoresWindow::~BestScoresWindow() {
    // Pops any wait cursors this window still holds.
    normalCursor();
}

void BestScoresWindow::buildWindow() {
    setFixedSize(twips::size(kWidth, kHeight));
    const QFont font = listFont();
    const QRect listPlace = twips::rect(kMargin, kListTop, kWidth - 2 * kMargin, kListHeight);

    // The headings stand over the fixed columns of the shown lines: the rank, then
    // the score line from its sixth column on.
    struct Heading {
        const char* text;
        int column;
    };
    const Heading headings[] = {{"Rang", 0},    {"Date", 5}, {"Heure", 15}, {"Joueur", 23},
                                {"Points", 35}, {"Moy", 42}, {"Durée", 50}, {"Type de partie", 56}};
    // Against the top a game is ranked by its share of the top, written where the points
    // are in the other tables; its kind is followed by the player's points and the top's.
    const Heading topHeadings[] = {{"Part %", 35}, {"Type de partie  vous/top", 56}};
    // Columns are counted in widths of 'M' in the list font; "Joueur" starts 23 such widths right
    // of the list's left edge plus the 4-pixel inset.
    const qreal charWidth = QFontMetricsF(font).horizontalAdvance(QLatin1Char('M'));
    const int inset = 4; // the list's frame and the item's margin
    int n = 1;
    for (const Heading& h : headings) {
        auto* label = new QLabel(QString::fromUtf8(h.text), this);
        label->setObjectName(QStringLiteral("LblTitre(%1)").arg(n++));
        label->setFont(font);
        label->adjustSize();
        label->move(listPlace.left() + inset + qRound(h.column * charWidth),
                    twips::px(kHeadingTop) + (twips::px(kHeadingHeight) - label->height()) / 2);
        m_headings.push_back(label);
    }
    n = 1;
    for (const Heading& h : topHeadings) {
        auto* label = new QLabel(QString::fromUtf8(h.text), this);
        label->setObjectName(QStringLiteral("LblTitreTop(%1)").arg(n++));
        label->setFont(font);
        label->adjustSize();
        label->move(listPlace.left() + inset + qRound(h.column * charWidth),
                    twips::px(kHeadingTop) + (twips::px(kHeadingHeight) - label->height()) / 2);
        // The top-kind headings start hidden; buildList shows them in place of "Points" and "Type
        // de partie".
        label->hide();
        m_topHeadings.push_back(label);
    }

    m_placeholder = new QListWidget(this);
    m_placeholder->setObjectName(QStringLiteral("LstrEcran"));
    m_placeholder->setFont(font);
    m_placeholder->setGeometry(listPlace);
    // The disabled placeholder only fills the list's place between choosing a kind and showing its
    // list; chooseKind gives it that kind's colour.
    m_placeholder->setEnabled(false);
    for (int k = 1; k <= kKindCount; ++k) {
        auto* list = new QListWidget(this);
        list->setObjectName(QString::fromLatin1(kKinds[k].list));
        list->setFont(font);
        list->setGeometry(listPlace);
        // Lists never take focus, so the focus stays on the hidden default button and Enter keeps
        // closing the window.
        list->setFocusPolicy(Qt::NoFocus);
        setBaseColour(list, bgr(kKinds[k].colour));
        list->hide();
        m_lists[static_cast<std::size_t>(k)] = list;
    }

    const int gap = 90;
    const int modeWidth = 2010;
    const int smallWidth = 1110;
    // The first row holds three mode buttons, Effacer and Fermer with four gaps: 8610 twips, so
    // left starts at (9000 - 8610) / 2 = 195.
    const int rowWidth = 3 * modeWidth + 2 * smallWidth + 4 * gap;
    int left = (kWidth - rowWidth) / 2;
    const int firstLeft = left;
    for (int k = 1; k <= kKindCount; ++k) {
        // Kind 4 goes under kind 1 on the second row and does not advance left, so Effacer follows
        // the third mode button.
        const bool secondRow = k == 4;
        QPushButton* mode =
            commandButton(kKinds[k].modeButton, QString::fromUtf8(kKinds[k].modeCaption),
                          QStringLiteral("Afficher les scores"), secondRow ? firstLeft : left, modeWidth);
        if (secondRow) {
            mode->move(mode->x(), twips::px(kSecondRowTop));
        }
        paintButton(mode, kKinds[k].colour);
        connect(mode, &QPushButton::clicked, this, [this, k] { chooseKind(k); });
        m_modeButtons[static_cast<std::size_t>(k)] = mode;
        if (!secondRow) {
            left += modeWidth + gap;
        }

        auto* timer = new QTimer(this);
        timer->setObjectName(QString::fromLatin1(kKinds[k].timer));
        timer->setSingleShot(true);
        // Each kind has its own single-shot timer, so choosing a kind schedules buildList for that
        // kind only.
        connect(timer, &QTimer::timeout, this, [this, k] { buildList(k); });
        m_timers[static_cast<std::size_t>(k)] = timer;
    }
    m_clearButton = commandButton("CmdEff", QStringLiteral("Effacer"), QStringLiteral("Effacer les scores"),
                                  left, smallWidth);
    // Stays disabled until a list with lines is shown.
    m_clearButton->setEnabled(false);
    connect(m_clearButton, &QPushButton::clicked, this, &BestScoresWindow::clearScores);
    left += smallWidth + gap;
    QPushButton* ferme = commandButton("CmdFerme", QStringLiteral("Fermer"),
                                       QStringLiteral("Quitter la fenêtre des scores"), left, smallWidth);
    connect(ferme, &QPushButton::clicked, this, &QWidget::close);

    // The focus sink, out of sight; it is the default button, so Enter closes the window.
    m_focusSink = new QPushButton(QStringLiteral("Foc"), this);
    m_focusSink->setObjectName(QStringLiteral("Foc"));
    // Placed far outside the window, so it is never seen or clicked; it only holds the focus and
    // the default status.
    m_focusSink->setGeometry(twips::rect(-3000, -3000, 300, 300));
    m_focusSink->setDefault(true);
    connect(m_focusSink, &QPushButton::clicked, this, &QWidget::close);
    m_focusSink->setFocus();
}

QPushButton* BestScoresWindow::commandButton(const char* name, const QString& caption, const QString& tip,
                                             int left, int width) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    button->setGeometry(twips::rect(left, kButtonTop, width, kButtonHeight));
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

std::filesystem::path BestScoresWindow::scoreFile(int kind) const {
    // The int kind is cast to ScoreKind, so kinds 1 to 4 must match that enumeration's values;
    // buildList relies on the same match for the top kind.
    return m_program.appFile(QString::fromStdString(scoreFileName(static_cast<ScoreKind>(kind))))
        .toStdString();
}

void BestScoresWindow::showOnly(QListWidget* list) {
    // Afterwards at most one of the placeholder and the four lists is visible; a pointer that is
    // none of them hides all five.
    for (QListWidget* each : {m_placeholder, m_lists[1], m_lists[2], m_lists[3], m_lists[4]}) {
        each->setVisible(each == list);
    }
}

void BestScoresWindow::busyCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors stack, so each push is counted for normalCursor to undo.
    ++m_cursorsSet;
}

void BestScoresWindow::normalCursor() {
    // Pops exactly as many cursors as this window pushed and leaves the count at 0, so a second
    // call does nothing.
    for (; m_cursorsSet > 0; --m_cursorsSet) {
        QApplication::restoreOverrideCursor();
    }
}

void BestScoresWindow::chooseKind(int kind) {
    if (!isKind(kind)) {
        return;
    }
    setWindowTitle(QString::fromUtf8(kKinds[kind].caption));
    m_focusSink->setFocus();
    busyCursor();
    setBaseColour(m_placeholder, bgr(kKinds[kind].colour));
    for (int k = 1; k <= kKindCount; ++k) {
        QPushButton* mode = m_modeButtons[static_cast<std::size_t>(k)];
        QFont font = mode->font();
        font.setBold(k == kind);
        mode->setFont(font);
    }
    // The list is built when the timer fires, kBuildDelayMs later, from the event loop; the wait
    // cursor pushed above stays until buildList restores it.
    m_timers[static_cast<std::size_t>(kind)]->start(kBuildDelayMs);
}

void BestScoresWindow::buildList(int kind) {
    if (!isKind(kind)) {
        return;
    }
    const std::size_t k = static_cast<std::size_t>(kind);
    const char* code = kKinds[kind].locationCode;
    KindLines& data = m_kinds[k];
    QListWidget* list = m_lists[k];
    // Kind 1 pushes one more wait cursor; normalCursor below pops all of them anyway.
    if (kind == 1) {
        busyCursor();
    }
    // A kind's file is read only on its first visit; later choices only show the list already
    // built.
    if (!data.built) {
        showOnly(m_placeholder);
        data.lines.clear();
        const std::filesystem::path file = scoreFile(kind);
        guarded(m_program, code, [&] { data.lines = readScoreLines(file); });
        ScoreRanking ranking;
        guarded(m_program, code, [&] { ranking = rankScoreLines(data.lines); });
        // A line that is not a score only loses its rank: it is no failure to report.
        list->clear();
        guarded(m_program, code, [&] {
            for (const std::string& shown : displayedScores(data.lines, ranking)) {
                list->addItem(QString::fromStdString(shown));
            }
        });
        // When the file holds more lines than are shown, it is rewritten from the same lines and
        // ranking.
        if (data.lines.size() > kShownScores) {
            guarded(m_program, code, [&] { rewriteScoreFile(file, data.lines, ranking); });
        }
    }
    data.built = true;
    m_shown = kind;
    showOnly(list);
    // The share of the top and the two totals stand where the other tables have points.
    const bool top = kind == static_cast<int>(ScoreKind::Top);
    m_headings[4]->setVisible(!top); // "Points"
    m_headings[7]->setVisible(!top); // "Type de partie"
    for (QLabel* heading : m_topHeadings) {
        heading->setVisible(top);
    }
    normalCursor();
    // An empty kind also disables its own mode button, so it cannot be chosen again in this
    // window, and the player is told why.
    if (data.lines.empty()) {
        m_clearButton->setEnabled(false);
        m_modeButtons[k]->setEnabled(false);
        m_program.prompter().message(this, Message{kKinds[kind].emptyMessage, kProgramTitle,
                                                   MessageIcon::Information, MessageButtons::Ok});
    } else {
        m_clearButton->setEnabled(true);
    }
    m_timers[k]->stop();
}

void BestScoresWindow::clearScores() {
    m_focusSink->setFocus();
    // Returns when m_shown holds no kind, since there is no list to clear.
    if (!isKind(m_shown)) {
        return;
    }
    const int kind = m_shown;
    const std::size_t k = static_cast<std::size_t>(kind);
    const MessageAnswer answer =
        m_program.prompter().message(this, Message{kKinds[kind].clearQuestion, kProgramTitle,
                                                   MessageIcon::Question, MessageButtons::YesNo});
    if (answer == MessageAnswer::Yes) {
        // The file goes first: when it cannot be deleted the scores are still
        // there, so the list keeps showing them.
        const std::filesystem::path file = scoreFile(kind);
        // The list, the cached lines and both buttons are reset only when guarded returns true.
        if (guarded(m_program, kKinds[kind].locationCode, [&] { clearScoreFile(file); })) {
            m_lists[k]->clear();
            m_kinds[k].lines.clear();
            m_modeButtons[k]->setEnabled(false);
            m_clearButton->setEnabled(false);
        }
    }
    // With every mode button disabled there is nothing left to show or clear.
    if (!m_modeButtons[1]->isEnabled() && !m_modeButtons[2]->isEnabled() && !m_modeButtons[3]->isEnabled() &&
        !m_modeButtons[4]->isEnabled()) {
        m_clearButton->setEnabled(false);
    }
}

void BestScoresWindow::keyPressEvent(QKeyEvent* event) {
    // Foc is the default button: Enter closes the window wherever the focus is.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_focusSink->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void BestScoresWindow::closeEvent(QCloseEvent* event) {
    normalCursor();
    // Restores the cursors, then releases the game window and tells the program, before the window
    // deletes itself.
    m_gameBlock.release();
    m_program.noteWindowClosed();
    event->accept();
}

} // namespace lettrix

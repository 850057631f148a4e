/*
 * Shows the game's history lines in a fixed-pitch list under a yellow heading band, with the
 * headings placed over the character columns of the lines. The constructor builds the list, both
 * heading sets and the buttons, fills the list once, and then connects refreshLines to the model's
 * historyChanged signal, so the list follows the game while the window is hidden or shown.
 * refreshLines chooses which heading set is visible from the game mode and rebuilds every item
 * from the model's history. Closing, Return, Enter and Escape only hide the window. exportToText
 * writes the history's bytes to a file and opens it.
 */
#include "windows/records/HistoryWindow.h"

#include "engine/game/TopTurn.h"
#include "engine/records/History.h"
#include "engine/records/RuntimeError.h"
#include "engine/records/Text.h"
#include "engine/records/TextFile.h"
#include "windows/base/GameModel.h"
#include "windows/base/Program.h"
#include "windows/base/Twips.h"
#include "windows/base/WindowParts.h"
#include "windows/base/WindowPlacement.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <span>

namespace lettrix {
namespace {

constexpr int kWidth = 7500;
constexpr int kHeight = 5700;
constexpr int kListLeft = 120;
constexpr int kHeadingTop = 120;

QFont historyFont() {
    return fixedPitchFont(9);
}

} // namespace

HistoryWindow::HistoryWindow(Program& program)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint),
      m_program(program) {
    setObjectName(QStringLiteral("FrmRec"));
    setWindowTitle(QStringLiteral("Historique de la partie"));
    setFixedSize(twips::size(kWidth, kHeight));
    setBackground(this, QColor(0xE0, 0xE0, 0xE0));

    const QFont font = historyFont();
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("LstR"));
    m_list->setFont(font);
    // The list starts right under the 300-twip band, at 420 twips, and is 4500 twips tall, so it
    // ends above the buttons placed at kHeight - 600.
    m_list->setGeometry(twips::rect(kListLeft, kHeadingTop + 300, kWidth - 2 * kListLeft, kHeight - 1200));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* band = new QLabel(this);
    band->setObjectName(QStringLiteral("LblEntete"));
    setBackground(band, QColor(0xFF, 0xFF, 0x00));
    band->setGeometry(twips::rect(kListLeft, kHeadingTop, kWidth - 2 * kListLeft, 300));
    // The headings stand over the columns of the lines: the list draws an item's text
    // inside its frame, one focus margin and a pixel further right.
    const int textLeft = m_list->x() + m_list->frameWidth() +
                         m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 1;
    // The metrics use the list's own fixed-pitch font, so a count of spaces measures exactly that
    // many character columns of a line.
    const QFontMetricsF metrics(font);
    // Against the top the lines have columns of their own, and headings of their own.
    const auto headings = [&](std::span<const HistoryHeading> list, const char* name,
                              std::vector<QLabel*>& made) {
        int n = 1;
        for (const HistoryHeading& h : list) {
            auto* heading = new QLabel(QString::fromUtf8(h.text), band);
            heading->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(n++));
            heading->setFont(font);
            heading->setIndent(0);
            heading->setMargin(0);
            // A heading whose column is 10 is indented by the width of ten spaces, which puts it
            // over the eleventh character of each line.
            const qreal indent = metrics.horizontalAdvance(QString(h.column, QLatin1Char(' ')));
            // The heading is a child of the band, so the list's text origin is made relative to
            // the band by taking off band->x().
            heading->move(textLeft - band->x() + qRound(indent), 2);
            heading->adjustSize();
            made.push_back(heading);
        }
    };
    headings(kHistoryHeadings, "LblTitre", m_headings);
    // Both sets are built here, and refreshLines then shows only the set that fits the game mode.
    headings(kTopHistoryHeadings, "LblTitreTop", m_topHeadings);

    auto* toText = new QPushButton(QStringLiteral("Afficher dans un fichier texte"), this);
    toText->setObjectName(QStringLiteral("CmdTxt"));
    toText->setGeometry(twips::rect(kListLeft, kHeight - 600, 3300, 420));
    connect(toText, &QPushButton::clicked, this, &HistoryWindow::exportToText);

    auto* close = new QPushButton(QStringLiteral("Fermer"), this);
    close->setObjectName(QStringLiteral("CmdFerme"));
    close->setGeometry(twips::rect(kWidth - kListLeft - 1500, kHeight - 600, 1500, 420));
    connect(close, &QPushButton::clicked, this, &QWidget::hide);

    auto* foc = new QPushButton(QStringLiteral("Foc"), this);
    m_focusSink = foc;
    foc->setObjectName(QStringLiteral("Foc"));
    // Placed 3000 twips off the top left, Foc can take the focus without being seen, and its
    // click, like Fermer's, only hides the window.
    foc->setGeometry(twips::rect(-3000, -3000, 300, 300));
    foc->setDefault(true);
    connect(foc, &QPushButton::clicked, this, &QWidget::hide);

    centreOnScreen(this);
    // The list is filled with the current history before the signal is connected, so the first
    // showing is already complete.
    refreshLines();
    connect(&m_program.model(), &GameModel::historyChanged, this, &HistoryWindow::refreshLines);
}

void HistoryWindow::refreshLines() {
    // Only GameMode::Top uses the second heading set; every other mode shows the first.
    const bool againstTheTop = m_program.model().state().gameMode == GameMode::Top;
    for (QLabel* heading : m_headings) {
        heading->setVisible(!againstTheTop);
    }
    for (QLabel* heading : m_topHeadings) {
        heading->setVisible(againstTheTop);
    }
    // The list is cleared and rebuilt from every history line each time, so no line is added
    // twice, and each stored line goes through shownHistoryLine before it is shown.
    m_list->clear();
    for (const std::string& line : m_program.model().history().lines()) {
        m_list->addItem(QString::fromStdString(shownHistoryLine(line)));
    }
    // The newest move is the last line, so the view is scrolled to it.
    m_list->scrollToBottom();
}

void HistoryWindow::exportToText() {
    // No button keeps a focus frame: the out-of-sight Foc takes the focus first.
    m_focusSink->setFocus();
    const QString file = m_program.appFile(QString::fromLatin1(kHistoryFileName));
    try {
        writeFileWhole(file.toStdString(), m_program.model().history().exportBytes());
    } catch (const RuntimeError& failure) {
        m_program.prompter().message(
            this,
            Message{std::string("Impossible d'écrire le fichier histori.txt.") + text::kCrLf + failure.what(),
                    kProgramTitle, MessageIcon::Critical, MessageButtons::Ok});
        return;
    }
    // The path is made absolute so that the file URL opens the same file that was just written,
    // whatever the working folder is.
    m_program.prompter().openUrl(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
}

void HistoryWindow::keyPressEvent(QKeyEvent* event) {
    // These three keys hide the window, just as the buttons do. Every other key goes on to
    // QWidget's own handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HistoryWindow::closeEvent(QCloseEvent* event) {
    // The desktop's close box only hides the window: its list lives on with the game.
    event->ignore();
    hide();
}

} // namespace lettrix

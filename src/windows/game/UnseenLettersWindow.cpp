/*
 * Shows, in a small tool window owned by the game window, how many of each letter, blank, vowel
 * and consonant the player has not seen. The constructor creates every label once. layOut() places
 * them on a twips grid and runs again whenever the display scale changes. follow() rewrites their
 * text and colours from GameModel each time the tiles, the turn or the racks change.
 */
#include "windows/game/UnseenLettersWindow.h"

#include "windows/base/Colours.h"
#include "windows/base/GameModel.h"
#include "windows/base/Program.h"
#include "windows/base/Twips.h"

#include <QLabel>
#include <QShortcut>

namespace lettrix {
namespace {

constexpr int kWidth = 2655;
constexpr int kCellWidth = 315;
constexpr int kCellHeight = 285;
constexpr int kRowPitch = 330;
constexpr int kFirstRowTop = 420;
// 27 cells (26 letters and the blank) at three a row fill exactly nine rows. With a 330-twip pitch
// the summary starts at 420 + 9 × 330 + 60 = 3450 twips, and the window is 4470 twips tall.
constexpr int kRows = 9; // three letters a row: A..Z and the blank in nine rows
constexpr int kSummaryTop = kFirstRowTop + kRows * kRowPitch + 60;
constexpr int kHeight = kSummaryTop + 1020;

QString plural(int n, const char* one, const char* many) {
    // Only 1 takes the singular, so 0 reads as a plural: "0 voyelles".
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? one : many));
}

} // namespace

UnseenLettersWindow::UnseenLettersWindow(Program& program, QWidget* gameWindow)
    : QWidget(gameWindow,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_model(program.model()) {
    setObjectName(QStringLiteral("FrmNonVues"));
    setWindowTitle(QStringLiteral("Lettres non vues"));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);

    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("LblNonVues"));
    m_heading->setAlignment(Qt::AlignCenter);
    m_heading->setWordWrap(true);
    for (int i = 0; i < 26; ++i) {
        const QChar letter(QLatin1Char(static_cast<char>('A' + i)));
        auto* heading = new QLabel(letter, this);
        heading->setObjectName(QStringLiteral("LblNvL") + letter);
        heading->setAlignment(Qt::AlignCenter);
        heading->setAutoFillBackground(true);
        QPalette colours = heading->palette();
        colours.setColor(QPalette::Window, bgr(0x0000C0));
        colours.setColor(QPalette::WindowText, Qt::white);
        heading->setPalette(colours);
        // Index 0..25 stands for A..Z in both arrays; layOut() and follow() rely on that order.
        m_letters[static_cast<std::size_t>(i)] = heading;
        auto* count = new QLabel(this);
        count->setObjectName(QStringLiteral("LblNv") + letter);
        count->setAlignment(Qt::AlignCenter);
        count->setAutoFillBackground(true);
        m_counts[static_cast<std::size_t>(i)] = count;
    }
    m_blanks = new QLabel(this);
    m_blanks->setObjectName(QStringLiteral("LblNvJoker"));
    m_blanks->setAlignment(Qt::AlignCenter);
    m_blanks->setAutoFillBackground(true);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("LblNvResume"));
    m_summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Escape closes it, as it does the other small windows.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    layOut();
    connect(&program, &Program::displayScaleChanged, this, [this] { layOut(); });
    // An initializer list needs a single element type, so this loop compiles only while the three
    // signals share one signature.
    for (auto signal : {&GameModel::tilesChanged, &GameModel::turnChanged, &GameModel::racksChanged}) {
        connect(&m_model, signal, this, &UnseenLettersWindow::follow);
    }
    // This is the first fill; after it, only the model's signals refresh the window.
    follow();
}

void UnseenLettersWindow::layOut() {
    setFixedSize(twips::size(kWidth, kHeight));
    QFont plain = font();
    plain.setPointSizeF(twips::points(8.25));
    QFont bold = plain;
    bold.setBold(true);
    m_heading->setFont(bold);
    m_heading->setGeometry(twips::rect(60, 60, kWidth - 120, 330));
    for (int i = 0; i <= 26; ++i) {
        const int row = i / 3;
        // Cell i sits at row i / 3 and column i % 3, with columns 840 twips apart. P (i = 15) is
        // row 5, column 0, at left 120 and top 2070. The blank (i = 26) is row 8, column 2, at
        // left 1800 and top 3060.
        const int left = 120 + (i % 3) * 840;
        const int top = kFirstRowTop + row * kRowPitch;
        QLabel* heading = i < 26 ? m_letters[static_cast<std::size_t>(i)] : nullptr;
        QLabel* count = i < 26 ? m_counts[static_cast<std::size_t>(i)] : m_blanks;
        if (heading != nullptr) {
            heading->setFont(bold);
            heading->setGeometry(twips::rect(left, top, kCellWidth, kCellHeight));
        }
        count->setFont(plain);
        // The blank's cell tells what it is: "? 2".
        count->setGeometry(heading != nullptr ? twips::rect(left + 345, top, kCellWidth, kCellHeight)
                                              : twips::rect(left, top, 2 * kCellWidth + 30, kCellHeight));
    }
    m_summary->setFont(plain);
    m_summary->setGeometry(twips::rect(120, kSummaryTop, kWidth - 180, 960));
}

void UnseenLettersWindow::follow() {
    const UnseenLetters unseen = m_model.game().unseen();
    const bool classic = m_model.state().gameMode == GameMode::Classic;
    m_heading->setText(classic ? QStringLiteral("Le sac et le chevalet adverse") : QStringLiteral("Le sac"));
    for (std::size_t i = 0; i < 26; ++i) {
        const int n = unseen.counts[i];
        m_counts[i]->setText(QString::number(n));
        QPalette colours = m_counts[i]->palette();
        // A letter of which nothing is left shows its 0 on light grey.
        colours.setColor(QPalette::Window, n == 0 ? bgr(0xE0E0E0) : QColor(0xC0, 0xC0, 0xC0));
        m_counts[i]->setPalette(colours);
    }
    m_blanks->setText(QStringLiteral("Joker : %1").arg(unseen.blanks));
    m_summary->setText(plural(unseen.vowels, "voyelle", "voyelles") + QStringLiteral("\n") +
                       plural(unseen.consonants, "consonne", "consonnes") + QStringLiteral("\n") +
                       plural(unseen.blanks, "joker", "jokers") + QStringLiteral("\n") +
                       QStringLiteral("Total : %1").arg(unseen.total()));
}

} // namespace lettrix

/*
 * Builds a fixed-size tool window that lists how many tiles are left for each letter A to Z, in
 * two columns of thirteen rows. Each row is a blue heading cell beside a count cell, with a total
 * line above the rows and a close button below them. The window is created hidden, placed against
 * the game window, and shown by a single-shot timer 200 ms later. The game window's block is taken
 * when the window is constructed and released in closeEvent; the window deletes itself once
 * closed.
 */
#include "windows/game/RemainingLettersWindow.h"

#include "windows/base/Colours.h"
#include "windows/base/Twips.h"
#include "windows/base/WindowParts.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace lettrix {
namespace {

// Distance in twips between row tops: thirteen rows from 360 put the last top at 360 + 12 × 330 =
// 4320 and its bottom at 4605, above the separator at 4680.
constexpr int kRowPitch = 330;
// Just below the total line, which ends at 60 + 270 = 330.
constexpr int kFirstRowTop = 360;

// Every cell has the same 315 × 285 twip size and fills its own background, so the Window colour
// the caller sets on its palette is what shows.
QLabel* cell(QWidget* parent, const QString& name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    label->setGeometry(twips::rect(left, top, 315, 285));
    return label;
}

} // namespace

// A top-level tool window; CustomizeWindowHint drops the default decorations and WindowTitleHint
// adds back only the title bar.
RemainingLettersWindow::RemainingLettersWindow(const RemainingLetters& letters, QWidget* gameWindow)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_gameBlock(gameWindow) {
    setObjectName(QStringLiteral("FrmLettres"));
    // Closing frees the window, so no caller may keep a plain pointer to it after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Lettres restantes"));
    setFixedSize(twips::size(2385, 5340));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);

    // The same string is both shown and measured, so the fitted font matches what is drawn.
    const QString totalText = QString::fromStdString(letters.totalText());
    auto* total = new QLabel(totalText, this);
    total->setObjectName(QStringLiteral("LblTotal"));
    total->setAlignment(Qt::AlignCenter);
    total->setGeometry(twips::rect(0, 60, 2385, 270));
    // The longest total ("95 lettres plus les 2 jokers") must be read whole in this narrow
    // window: the bold font shrinks until the line fits, with a little air at both ends.
    total->setFont(fittingFont(this, font().pointSizeF(), {totalText}, total->width() - 6, true));

    // Index 0 to 12 fills the left column and 13 to 25 the right one; for example 'N' (i = 13)
    // gets row 0, heading at left 1500, count at 1860, top 360.
    for (int i = 0; i < 26; ++i) {
        const QChar letter(QLatin1Char(static_cast<char>('A' + i)));
        const int row = i % 13;
        const bool right = i >= 13;
        const int top = kFirstRowTop + kRowPitch * row;
        QLabel* heading = cell(this, QStringLiteral("LblL") + letter, letter, right ? 1500 : 240, top);
        QPalette headingColours = heading->palette();
        headingColours.setColor(QPalette::Window, bgr(0x0000C0));
        headingColours.setColor(QPalette::WindowText, Qt::white);
        heading->setPalette(headingColours);
        QFont headingFont = heading->font();
        headingFont.setBold(true);
        heading->setFont(headingFont);

        // counts is indexed by letter order and must hold at least 26 entries.
        const int count = letters.counts[static_cast<std::size_t>(i)];
        QLabel* value =
            cell(this, QStringLiteral("Lbl") + letter, QString::number(count), right ? 1860 : 600, top);
        // A letter with no tile left shows its 0 on light grey.
        QPalette valueColours = value->palette();
        // Letters with tiles left keep the window's own grey, so only the empty ones stand out.
        valueColours.setColor(QPalette::Window, count == 0 ? bgr(0xE0E0E0) : QColor(0xC0, 0xC0, 0xC0));
        value->setPalette(valueColours);
    }

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(twips::rect(120, 4680, 2145, 30));

    auto* close = new QPushButton(QStringLiteral("Fermer"), this);
    close->setObjectName(QStringLiteral("CmdAnnuler"));
    close->setGeometry(twips::rect(600, 4800, 1185, 375));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    // Placed far outside the window, so it is never seen or reached with the mouse; activating it
    // closes the window like "Fermer".
    auto* foc = new QPushButton(QStringLiteral("Foc"), this);
    foc->setObjectName(QStringLiteral("Foc"));
    foc->setGeometry(twips::rect(-3000, -3000, 300, 300));
    connect(foc, &QPushButton::clicked, this, &QWidget::close);

    // Without a game window the window keeps the default position.
    if (gameWindow) {
        move(gameWindow->pos() + twips::point(8700, 2600));
    }
    // Shown a moment later, once placed.
    m_startTimer.setSingleShot(true);
    connect(&m_startTimer, &QTimer::timeout, this, &QWidget::show);
    // Until this fires the window stays hidden.
    m_startTimer.start(200);
}

// The block is released before the close is accepted, so every way of closing frees the game
// window; accepting then lets WA_DeleteOnClose delete this window.
void RemainingLettersWindow::closeEvent(QCloseEvent* event) {
    m_gameBlock.release();
    event->accept();
}

} // namespace lettrix

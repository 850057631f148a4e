/*
 * Shows the manual draw as a dialog of letter buttons with counters, a text entry, a total line
 * and a "Valider" button, all placed in twips, and keeps them in step with the ManualDraw the
 * window holds. Clicks and typing go to the draw, which returns messages to show. refreshFromDraw
 * then copies the draw's entry, counters, total and button state back to the widgets. The window
 * is built hidden, gets its counters and shows itself from a single-shot timer. It ends only
 * through finish, which hands the chosen letters and the window's position to the game before the
 * dialog closes and deletes itself.
 */
#include "windows/game/ManualDrawWindow.h"

#include "windows/base/Colours.h"
#include "windows/base/GameModel.h"
#include "windows/base/GameView.h"
#include "windows/base/Program.h"
#include "windows/base/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QValidator>

namespace lettrix {
namespace {

constexpr int kWidth = 3540;
constexpr int kHeight = 4935;
constexpr int kFirstRowTop = 360;
constexpr int kRowPitch = 360;
constexpr int kRows = 9;
// Each counter starts kCounterGap to the right of its button's left edge, so a 300-wide button
// leaves a 60-twip gap, and a column ends 675 twips after its left edge.
constexpr int kButtonLefts[] = {300, 1440, 2580};
constexpr int kCounterGap = 360; // from a button's Left to its counter's
constexpr int kEntryTop = 3780;
constexpr int kOkTop = 4440;
// The bottom panel runs from kPanelTop to the window's bottom, 630 twips high, with the dividing
// line in the 15 twips just above it.
constexpr int kPanelTop = 4305;

const QColor kLightGrey = bgr(0xE0E0E0);
const QColor kBackground = bgr(0xC0C0C0);
const QColor kDarkRed = bgr(0x000080);

QColor systemWindowColour() {
    return QApplication::palette().color(QPalette::Base);
}
QColor systemButtonColour() {
    return QApplication::palette().color(QPalette::Button);
}

// Sets both the widget's own background role and the Button role, so the same call colours labels
// and push buttons alike.
void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
}

QFont sizedFont(const QFont& base, bool bold) {
    QFont font = base;
    font.setPointSizeF(twips::points(9.75));
    font.setBold(bold);
    return font;
}

// Typing may not lengthen the entry past the typing limit; deleting always may,
// and the letter buttons append whatever the limit (they set the text directly).
class TypingLimit : public QValidator {
public:
    TypingLimit(const ManualDraw& draw, QObject* parent) : QValidator(parent), m_draw(draw) {}
    // Example: with a limit of 7 and a 7-letter entry, typing an eighth letter is Invalid. With 9
    // letters already put in by the buttons, deleting down to 8 is Acceptable, since 8 is not more
    // than 9. A limit of 0 never refuses.
    State validate(QString& input, int&) const override {
        const int limit = m_draw.typingLimit();
        const qsizetype before = QString::fromStdString(m_draw.entry()).size();
        return limit > 0 && input.size() > limit && input.size() > before ? Invalid : Acceptable;
    }

private:
    const ManualDraw& m_draw;
};

} // namespace

// The window has no parent, and CustomizeWindowHint with only WindowTitleHint gives it a title bar
// without a close box. m_gameBlock is taken on the game window as the members are built.
ManualDrawWindow::ManualDrawWindow(Program& program, GameView& gameWindow)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_program(program),
      m_gameWindow(&gameWindow.widget()), m_gameView(gameWindow), m_gameBlock(&gameWindow.widget()),
      m_draw(program.model().state().manualDrawCount) {
    setObjectName(QStringLiteral("FrmManu"));
    // Because of this attribute, the close() in finish also deletes the window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("         Tirage manuel des jetons"));
    build();

    // Loading: the window is placed where it was last closed, or beside the rack.
    const std::optional<Place> remembered =
        m_program.model().change([](Game& game) { return game.openManualDraw(); });
    move(remembered
             ? twips::point(remembered->left, remembered->top)
             : gameWindow.widget().pos() + twips::point(kManualDrawOffset.left, kManualDrawOffset.top));
    // A window without a parent: it goes with the game window it fills a rack of.
    connect(&gameWindow.widget(), &QObject::destroyed, this, &QObject::deleteLater);

    // The window stays hidden until the timer calls showStep, so setCounters, which openManualDraw
    // calls right after construction, fills the draw first.
    m_startTimer.setObjectName(QStringLiteral("TimDeb"));
    m_startTimer.setSingleShot(true);
    connect(&m_startTimer, &QTimer::timeout, this, &ManualDrawWindow::showStep);
    m_startTimer.start(200);
}

ManualDrawWindow::~ManualDrawWindow() {
    // The entry box is deleted with the window's children, after the draw it checks
    // against: a focus change on the way out must not reach that draw any more.
    if (m_entry != nullptr) {
        m_entry->setValidator(nullptr);
        disconnect(m_entry, nullptr, this, nullptr);
    }
}

void ManualDrawWindow::build() {
    setFixedSize(twips::size(kWidth, kHeight));
    setAutoFillBackground(true);
    setBackground(this, kBackground);

    // The light grey panel along the bottom, under the button, and the line above it.
    auto* panel = new QLabel(this);
    panel->setObjectName(QStringLiteral("Lbl(3)"));
    panel->setAutoFillBackground(true);
    setBackground(panel, kLightGrey);
    panel->setGeometry(twips::rect(0, kPanelTop, kWidth, kHeight - kPanelTop));
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("color: #808080;"));
    line->setGeometry(twips::rect(0, kPanelTop - 15, kWidth, 15));

    m_total = new QLabel(this);
    m_total->setObjectName(QStringLiteral("LblTotal"));
    m_total->setAlignment(Qt::AlignCenter);
    m_total->setAttribute(Qt::WA_TranslucentBackground);
    m_total->setFont(sizedFont(font(), false));
    // The total sits across the top, from 45 to 330 twips, just above the first row of buttons at
    // 360.
    m_total->setGeometry(twips::rect(0, 45, kWidth, 285));

    // Counters are numbered from 1, so index 0 of m_letters and m_counters stays unused.
    for (int k = 1; k <= kDrawCounters; ++k) {
        // Example: k = 10 with 9 rows gives column 9/9 = 1, at left 1440, and row 9%9 = 0, at top
        // 360. k = 9 is the last row of the first column, at top 360 + 360*8 = 3240.
        const int left = kButtonLefts[(k - 1) / kRows];
        const int top = kFirstRowTop + kRowPitch * ((k - 1) % kRows);
        const QString letter(QLatin1Char(drawButtonLetter(k)));

        auto* button = new QPushButton(letter, this);
        button->setObjectName(QStringLiteral("CmdLet(%1)").arg(k));
        button->setGeometry(twips::rect(left, top, 300, 300));
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
        setBackground(button, kLightGrey);
        connect(button, &QPushButton::clicked, this, [this, k] { letterClicked(k); });
        m_letters[static_cast<std::size_t>(k)] = button;

        const QString name = k == kBlankCounter ? QStringLiteral("LblJok") : QStringLiteral("Lbl") + letter;
        auto* counter = new QLabel(this);
        counter->setObjectName(name);
        counter->setAlignment(Qt::AlignCenter);
        counter->setFrameShape(QFrame::Panel);
        counter->setFrameShadow(QFrame::Sunken);
        counter->setAutoFillBackground(true);
        counter->setGeometry(twips::rect(left + kCounterGap, top, 315, 300));
        m_counters[static_cast<std::size_t>(k)] = counter;
    }

    m_entry = new QLineEdit(this);
    m_entry->setObjectName(QStringLiteral("T1"));
    m_entry->setAlignment(Qt::AlignCenter);
    m_entry->setFont(sizedFont(font(), true));
    m_entry->setGeometry(twips::rect(300, kEntryTop, kWidth - 600, 360));
    // The validator is owned by the entry and reads the draw's limit and current entry on every
    // edit.
    m_entry->setValidator(new TypingLimit(m_draw, m_entry));
    m_entry->installEventFilter(this);
    // Each change to the text goes to entryChanged, except refreshFromDraw's own rewrites, which
    // are made under a signal blocker.
    connect(m_entry, &QLineEdit::textChanged, this, &ManualDrawWindow::entryChanged);

    m_ok = new QPushButton(QStringLiteral("Valider"), this);
    m_ok->setObjectName(QStringLiteral("CmdOK"));
    m_ok->setGeometry(twips::rect((kWidth - 1215) / 2, kOkTop, 1215, 375));
    // As the default button it is pressed by Enter in the entry, but only while refreshFromDraw
    // keeps it enabled.
    m_ok->setDefault(true);
    m_ok->setEnabled(false);
    connect(m_ok, &QPushButton::clicked, this, &ManualDrawWindow::validate);

    // Out of sight beyond the right edge: only the keyboard reaches it.
    auto* foc = new QPushButton(QStringLiteral("Foc"), this);
    foc->setObjectName(QStringLiteral("Foc"));
    foc->setGeometry(twips::rect(kWidth + 300, kOkTop, 300, 300));
    connect(foc, &QPushButton::clicked, this, &ManualDrawWindow::closeWithoutTiles);
}

void ManualDrawWindow::setCounters(const std::array<int, 26>& letters, int blanks) {
    m_draw.setCounters(letters, blanks);
    refreshFromDraw();
}

void ManualDrawWindow::showStep() {
    m_startTimer.stop();
    m_draw.show();
    refreshFromDraw();
    show();
    m_entry->setFocus();
}

void ManualDrawWindow::letterClicked(int k) {
    // The draw decides what a click does. Its messages are shown first, and only then do the
    // counters and buttons take the draw's new state.
    const std::vector<Message> messages = m_draw.clickLetter(k);
    showMessages(messages);
    refreshFromDraw();
    // A button whose counter reached 0 is disabled while it holds the focus, and the focus
    // then moves on as by Tab, which selects the whole entry: the next key typed would
    // replace the letters chosen. The entry gets the focus with its cursor at the end.
    m_entry->setFocus(Qt::OtherFocusReason);
    m_entry->deselect();
    m_entry->end(false);
}

void ManualDrawWindow::entryChanged(const QString& text) {
    // The draw may change the entry it is given, and refreshFromDraw then writes the draw's
    // version back into the box.
    const std::vector<Message> messages = m_draw.changeEntry(text.toStdString());
    showMessages(messages);
    refreshFromDraw();
}

void ManualDrawWindow::showMessages(const std::vector<Message>& messages) {
    for (const Message& message : messages) {
        m_program.prompter().message(this, message);
    }
}

void ManualDrawWindow::refreshFromDraw() {
    const QString entry = QString::fromStdString(m_draw.entry());
    // The text is set only when it differs, and textChanged is blocked so that entryChanged does
    // not run again on the draw's own text.
    if (m_entry->text() != entry) {
        const QSignalBlocker blocker(m_entry);
        m_entry->setText(entry);
    }
    // The cursor goes to the end on every refresh, so typing continues after the letters already
    // chosen.
    m_entry->setCursorPosition(static_cast<int>(entry.size()));
    for (int k = 1; k <= kDrawCounters; ++k) {
        QLabel* counter = m_counters[static_cast<std::size_t>(k)];
        QPushButton* letter = m_letters[static_cast<std::size_t>(k)];
        const int value = m_draw.counter(k);
        counter->setText(QString::number(value));
        // A counter at 0 greys its label and disables its letter button. Any other value enables
        // the button and gives the counter the palette's base colour.
        if (value != 0) {
            letter->setEnabled(true);
            setBackground(counter, systemWindowColour());
        } else {
            setBackground(counter, kLightGrey);
            letter->setEnabled(false);
            setBackground(letter, systemButtonColour());
        }
    }
    m_ok->setEnabled(m_draw.okEnabled());
    m_total->setText(QString::fromStdString(m_draw.totalText()));
    if (m_draw.totalEmphasised()) {
        m_total->setFont(sizedFont(m_total->font(), true));
        QPalette palette = m_total->palette();
        palette.setColor(QPalette::WindowText, kDarkRed);
        m_total->setPalette(palette);
    }
}

void ManualDrawWindow::validate() {
    // Being public, validate repeats the draw's check rather than relying on the button being
    // disabled.
    if (!m_draw.okEnabled()) {
        return;
    }
    ManualDraw::Validation validation = m_draw.validate();
    // Without letters the validation failed: its messages are shown and the window stays open.
    if (!validation.letters) {
        showMessages(validation.messages);
        refreshFromDraw();
        return;
    }
    finish(validation.letters);
}

void ManualDrawWindow::closeWithoutTiles() {
    finish(std::nullopt);
}

void ManualDrawWindow::finish(const std::optional<std::string>& letters) {
    // m_closing lets finish run only once, and closeEvent accepts a close only after it is set.
    if (m_closing) {
        return;
    }
    m_closing = true;
    GameModel& model = m_program.model();
    // m_gameWindow is a QPointer that becomes null once the game window is gone. The letters and
    // the move clock go to the game only while that window exists, but the position is saved
    // either way.
    if (letters && m_gameWindow) {
        model.change([&letters](Game& game) { game.takeChosenTiles(*letters); });
    }
    model.change(
        [at = Place{twips::fromPx(x()), twips::fromPx(y())}](Game& game) { game.closeManualDraw(at); });
    if (m_gameWindow) {
        m_gameView.restartMoveClockSoon();
    }
    // The game window is released before close, which closeEvent accepts because m_closing is set.
    m_gameBlock.release();
    close();
}

ManualDrawWindow* ManualDrawWindow::openWindow() {
    // Windows already finishing are skipped, because a closed window can stay a top-level widget
    // until its deferred deletion.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<ManualDrawWindow*>(widget);
        if (window && !window->m_closing) {
            return window;
        }
    }
    return nullptr;
}

void ManualDrawWindow::closeEvent(QCloseEvent* event) {
    // No close box: the window closes through "Valider" or Foc only.
    if (m_closing) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool ManualDrawWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_entry && event->type() == QEvent::KeyPress) {
        // The filter runs before the entry handles the key, so the draw hears of the press before
        // any text change it causes. The event then goes on as usual.
        m_draw.keyPressed();
    }
    return QDialog::eventFilter(watched, event);
}

void ManualDrawWindow::reject() {}

} // namespace lettrix

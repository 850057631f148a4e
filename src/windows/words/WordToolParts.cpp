/*
 * Gathers the helpers the word-tool windows share: setting up a fixed-size top-level tool window,
 * an event filter that turns Enter into a press of a default button, an off-view focus-sink
 * button, a line edit that reselects its text on focus, a list view over a string-list model, the
 * letters input box, text conversions, message building and an override cursor tied to an object's
 * lifetime. The Enter filter is created with the window as its QObject parent, so it is deleted
 * with the window. WaitCursor pushes the override cursor when built and pops it when destroyed, so
 * nested instances stack and unwind in order.
 */
#include "windows/words/WordToolParts.h"

#include "engine/words/WordSearch.h"
#include "windows/base/Colours.h"
#include "windows/base/Twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>
#include <algorithm>

namespace lettrix::wordtools {

// Lengths 2 to 9 index the table at length - 2; length 5, for example, gives kCodes[3]. Any other
// length falls back to kAllWordsDriver.
const char* allWordsSameLengthCode(int length) {
    static const char* const kCodes[] = {"119", "120", "121", "122", "123", "124", "125", "126"};
    return length >= 2 && length <= 9 ? kCodes[length - 2] : kAllWordsDriver;
}

void setUpToolWindow(QWidget* window, const char* name, const QString& caption, int widthTwips,
                     int heightTwips, std::uint32_t background) {
    window->setObjectName(QString::fromLatin1(name));
    // The flag set leaves out the maximise hint, so together with the fixed size below the window
    // cannot be resized.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(caption);
    window->setFixedSize(twips::size(widthTwips, heightTwips));
    setBackground(window, bgr(background));
}

namespace {

// Catches Enter as it rises from the window's children to the window itself (a text box,
// a list or a plain button lets it pass) and presses the window's default button.
class DefaultButton : public QObject {
public:
    DefaultButton(QWidget* window, QPushButton* button)
        : QObject(window), m_window(window), m_button(button) {}

protected:
    // The filter is installed on the window alone, so it sees only key presses delivered to the
    // window itself, which includes those its children passed up. It returns true to consume Enter
    // once handled, so nothing else acts on it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_window || event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
            return false;
        }
        // Shift and the keypad flag are tolerated; Ctrl, Alt or Meta with Enter pass through
        // untouched.
        if ((key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier) {
            return false;
        }
        // A button beyond the window's edges is its focus sink, which only holds the focus.
        auto* focused = qobject_cast<QPushButton*>(m_window->focusWidget());
        // A focused button counts as on view only if its rectangle, mapped into window
        // coordinates, overlaps the window. The focus sink sits past the right edge, so it fails
        // this test and Enter goes to the default button.
        const bool onView = focused && m_window->rect().intersects(
                                           QRect(focused->mapTo(m_window, QPoint(0, 0)), focused->size()));
        if (onView && focused != m_button) {
            focused->click();
        } else if (m_button->isEnabled() && m_button->isVisible()) {
            m_button->click();
        }
        return true;
    }

private:
    QWidget* m_window;
    QPushButton* m_button;
};

} // namespace

void makeDefaultButton(QWidget* window, QPushButton* button) {
    button->setDefault(true);
    window->installEventFilter(new DefaultButton(window, button));
}

// The x position is 600 twips past the given window width, and the button is 600 twips wide, so it
// lies wholly outside the window.
QPushButton* addFocusSink(QWidget* parent, const QString& name, int widthTwips) {
    // Beyond the right edge: never seen.
    return addButton(parent, name, name, twips::rect(widthTwips + 600, 60, 600, 300));
}

void SelectingLineEdit::focusAndSelect() {
    setFocus();
    selectAll();
}

// The base handler runs first, then the text is selected. For keyboard focus that is enough; for a
// mouse click, the press handled afterwards moves the cursor and drops the selection, hence the
// zero-delay reselect once the event loop has processed it.
void SelectingLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    selectAll();
    if (event->reason() == Qt::MouseFocusReason) {
        // The click that gave the focus would place the cursor after this.
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
    }
}

// The model is parented to the view and is deleted with it.
WordListBox::WordListBox(QWidget* parent) : QListView(parent), m_model(new QStringListModel(this)) {
    setModel(m_model);
    setUniformItemSizes(true);
    // A long list is laid out in steps while it is already shown.
    setLayoutMode(QListView::Batched);
    // In batched mode, rows are laid out 1000 at a time, so the first rows appear before the whole
    // list is measured.
    setBatchSize(1000);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setBaseColour(this, Qt::white);
}

// Each word is taken as Latin-1 bytes, one QString per word. setStringList then replaces the whole
// list in a single model reset.
void WordListBox::setWords(const std::vector<std::string_view>& words) {
    QStringList items;
    items.reserve(static_cast<qsizetype>(words.size()));
    for (const std::string_view word : words) {
        items << QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
    }
    m_model->setStringList(items);
}

void WordListBox::clear() {
    m_model->setStringList({});
}

QStringList WordListBox::words() const {
    return m_model->stringList();
}

int WordListBox::count() const {
    return static_cast<int>(m_model->rowCount());
}

void addLettersFrame(QWidget* window, int leftTwips, int widthTwips) {
    auto* frame = new QLabel(window);
    frame->setObjectName(QStringLiteral("Label1"));
    frame->setGeometry(twips::rect(leftTwips, 120, widthTwips, 480));
    setBackground(frame, Qt::white);
}

void styleLettersBox(QLineEdit* box, const char* name, int maxLength, int leftTwips, int widthTwips) {
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(maxLength);
    box->setAlignment(Qt::AlignCenter);
    box->setFrame(false);
    box->setFont(pointFont(box->parentWidget(), 12, true));
    // The text box is inset 60 twips on each side and 45 from the frame's top (165 against 120),
    // and is 390 high inside the 480-high frame.
    box->setGeometry(twips::rect(leftTwips + 60, 165, widthTwips - 120, 390));
    setBaseColour(box, Qt::white);
}

std::string searchTextOf(const QString& text) {
    return WordSearch::searchText(text.toStdString());
}

// Each QChar is mapped on its own, so every character becomes exactly one character and the length
// never changes.
QString upperCase(const QString& text) {
    QString upper = text;
    for (QChar& c : upper) {
        c = c.toUpper();
    }
    return upper;
}

// Every message built here carries a single Ok button.
Message toolMessage(const QString& text, MessageIcon icon, const char* title) {
    Message message;
    message.text = text.toStdString();
    message.title = title;
    message.icon = icon;
    message.buttons = MessageButtons::Ok;
    return message;
}

WaitCursor::WaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    QApplication::restoreOverrideCursor();
}

} // namespace lettrix::wordtools

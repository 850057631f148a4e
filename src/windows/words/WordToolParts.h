#pragma once

#include "engine/records/Message.h"
#include "windows/base/WindowParts.h"

#include <QColor>
#include <QLineEdit>
#include <QListView>
#include <QRect>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QPushButton;
class QStringListModel;
class QWidget;

namespace lettrix {

class Program;

// The pieces the four word-tool windows share.
namespace wordtools {

// Where their failures are reported from.
inline constexpr const char* kAllWordsDriver = "118";
// "All possible words": the search of the words as long as the letters, 2 to 9.
const char* allWordsSameLengthCode(int length); // "119".."126"
inline constexpr const char* kPatternSearchTimer = "130";
inline constexpr const char* kPatternSearchStep = "131";
inline constexpr const char* kPatternSearchButton = "132";

inline constexpr std::uint32_t kGrey = 0xC0C0C0;
inline constexpr std::uint32_t kDarkRed = 0x000080;
inline constexpr std::uint32_t kYellow = 0x00FFFF;
inline constexpr std::uint32_t kHeaderGrey = 0x808080;

// A tool window of its own (never a child of the game window, which a new game
// closes): fixed size in twips, title and close box, minimise box, no maximise box.
void setUpToolWindow(QWidget* window, const char* name, const QString& caption, int widthTwips,
                     int heightTwips, std::uint32_t background = kGrey);

// Enter anywhere in the window presses `button` when it is enabled, as a dialog's default
// button does: in the text box, in a list, on the focus sink. A command button that holds
// the focus (Info, Fermer) is pressed itself, as on any dialog.
void makeDefaultButton(QWidget* window, QPushButton* button);

// The general pieces (pointFont, fittingFont, setBackground, setTextColour, addLabel,
// addButton, setBaseColour...) are shared by every window, in ui/WindowParts.h.
// The out-of-sight button that takes the focus so that no button keeps a focus frame.
QPushButton* addFocusSink(QWidget* parent, const QString& name, int widthTwips);

// A text box that selects its whole text when it gets the focus, so that the
// next keystroke replaces it.
class SelectingLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // Gives it the focus and selects its text (also when its window is not active).
    void focusAndSelect();

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A list box of words, in the order given. It holds tens of thousands of
// words without delay (a whole band of the word list).
class WordListBox : public QListView {
    Q_OBJECT
public:
    explicit WordListBox(QWidget* parent);
    void setWords(const std::vector<std::string_view>& words);
    void clear();
    QStringList words() const;
    int count() const;

private:
    QStringListModel* m_model;
};

// The box at the top of the search panel where the player types: a white frame (Label1)
// `widthTwips` wide from `leftTwips`, and in it a frameless text box, 12 points bold,
// centred, that takes at most `maxLength` characters.
void addLettersFrame(QWidget* window, int leftTwips, int widthTwips);
void styleLettersBox(QLineEdit* box, const char* name, int maxLength, int leftTwips, int widthTwips);
template <class Box>
Box* addLettersBox(QWidget* window, const char* name, int maxLength, int leftTwips, int widthTwips) {
    addLettersFrame(window, leftTwips, widthTwips);
    auto* box = new Box(window);
    styleLettersBox(box, name, maxLength, leftTwips, widthTwips);
    return box;
}

// The text as the searches compare it (see WordSearch::searchText).
std::string searchTextOf(const QString& text);
// Upper case character by character, as the program shows a looked-up word.
QString upperCase(const QString& text);

Message toolMessage(const QString& text, MessageIcon icon, const char* title = kProgramTitle);

// The hourglass over the program while a search runs.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace wordtools
} // namespace lettrix

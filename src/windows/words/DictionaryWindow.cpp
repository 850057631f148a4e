/*
 * Builds the dictionary window, where a box of up to nine characters, a "Rechercher" button and
 * four hidden labels form a single check of one word against the program's word list. Any edit
 * hides the last verdict and enables the button only for non-empty text. lookUp passes the typed
 * word through upperCase, asks the list through searchTextOf, colours the word by the answer and
 * shows the labels. Closing only hides the window, so it keeps its word and verdict for the next
 * showing.
 */
#include "windows/words/DictionaryWindow.h"

#include "engine/records/Text.h"
#include "windows/base/Colours.h"
#include "windows/base/Program.h"
#include "windows/base/ProgramState.h"
#include "windows/base/Twips.h"
#include "windows/words/WordToolParts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace lettrix {
namespace {

using namespace wordtools;

constexpr int kWidth = 3615;
constexpr int kHeight = 4215;
constexpr int kMargin = 240;
// kInner = 3615 − 2 × 240 = 3135 twips, the width shared by the box, the search button and the
// result labels.
constexpr int kInner = kWidth - 2 * kMargin;
constexpr int kResultTop = 1110;
// The four result labels stack 255 twips apart from 1110: at 1110, 1365, 1620 and 1875, ending
// before the note at 2220.
constexpr int kResultLine = 255;
constexpr int kNoteTop = 2220;
constexpr int kNoteLine = 210;

constexpr std::uint32_t kFoundBlue = 0xFF0000;
constexpr std::uint32_t kMissingRed = 0x0000FF;

const char* const kUnavailable = "Impossible de faire une recherche dans le dictionnaire.";

// The note under the result: "Information:" and the first line share a line.
const char* const kNoteLines[] = {
    "ne  sont  admis  au  motrelle  que",
    "les  mots  repris  dans   l ' Officiel  du  Motrelle.",
    "Les  flexions  de  ces  mots  ( féminins,  pluriels,",
    "formes verbales )  sont  admises  si  l' O.D.M les",
    "valide   explicitement  ou  implicitement. L' O.D.M",
    "ne peut être consulté qu'en cas de contestation.",
};

QString informationText() {
    const QString nl = QString::fromLatin1(text::kCrLf);
    // The word list is the program's own, made from a free French lexicon: it is not
    // the list the clubs play with, and the player must not be led to think so.
    return QStringLiteral("Ce dictionnaire est la liste de mots de Motrellographe : des mots       ") + nl +
           QStringLiteral("français de 2 à 9 lettres, tirés du dictionnaire libre de") + nl +
           QStringLiteral("Grammalecte (licence MPL-2.0). Ce n'est pas la liste officielle") + nl +
           QStringLiteral("des clubs : un mot accepté ici peut être refusé en compétition.");
}

} // namespace

DictionaryWindow::DictionaryWindow(Program& program) : QWidget(nullptr), m_program(program) {
    setUpToolWindow(this, "FrmDic", QStringLiteral("Dictionnaire"), kWidth, kHeight);

    m_wordInput = new SelectingLineEdit(this);
    m_wordInput->setObjectName(QStringLiteral("TxtRech"));
    m_wordInput->setMaxLength(9);
    m_wordInput->setAlignment(Qt::AlignCenter);
    m_wordInput->setFont(pointFont(this, 12, true));
    m_wordInput->setGeometry(twips::rect(kMargin, 150, kInner, 390));

    m_searchButton = addButton(this, QStringLiteral("CmdRech"), QStringLiteral("Rechercher"),
                               twips::rect(kMargin, 630, kInner, 375));
    makeDefaultButton(this, m_searchButton);
    // Starts disabled; textChanged enables it as soon as the box holds any text.
    m_searchButton->setEnabled(false);

    const char* const resultNames[] = {"Lbl(0)", "LblRes1", "LblRes2", "Lbl(1)"};
    const char* const resultTexts[] = {"Le mot ", "", "existe", "le dictionnaire"};
    for (std::size_t k = 0; k < m_result.size(); ++k) {
        m_result[k] = addLabel(
            this, QString::fromLatin1(resultNames[k]), QString::fromUtf8(resultTexts[k]),
            twips::rect(kMargin, kResultTop + static_cast<int>(k) * kResultLine, kInner, kResultLine),
            Qt::AlignCenter);
        // Hidden until a lookup; the four labels then read top to bottom as one sentence, "Le
        // mot", the quoted word, the verdict, "le dictionnaire".
        m_result[k]->hide();
    }
    m_resultWord = m_result[1];
    m_resultWord->setFont(pointFont(this, 9.75, true));
    m_resultVerdict = m_result[2];

    QStringList noteLines;
    for (const char* line : kNoteLines) {
        noteLines << QString::fromUtf8(line);
    }
    // The heading and the first line share a line.
    QStringList widest = noteLines;
    widest[0] = QStringLiteral("Information:  ") + widest[0];
    // The font is fitted to the window width less 120 twips on each side, less 4 pixels more.
    const QFont noteFont = fittingFont(this, 7, widest, twips::px(kWidth - 240) - 4);
    auto* heading = addLabel(this, QStringLiteral("Lbl(2)"), QStringLiteral("Information:"),
                             twips::rect(120, kNoteTop, 900, kNoteLine));
    heading->setFont([&] {
        QFont f = noteFont;
        f.setUnderline(true);
        return f;
    }());
    // Sized to its text so that its width can place the first note line just after it.
    heading->adjustSize();
    setTextColour(heading, bgr(kDarkRed));
    for (int k = 0; k < 6; ++k) {
        // The first line starts 45 twips after the heading's right edge; the other five start at
        // the heading's left edge, 120; each runs to 120 twips from the right border.
        const int left = k == 0 ? 120 + twips::fromPx(heading->width()) + 45 : 120;
        auto* line = addLabel(this, QStringLiteral("Lbl(%1)").arg(k + 3), noteLines[k],
                              twips::rect(left, kNoteTop + k * kNoteLine, kWidth - 120 - left, kNoteLine));
        line->setFont(noteFont);
    }

    auto* info = addButton(this, QStringLiteral("CmdInfo"), QStringLiteral("Info"),
                           twips::rect(kMargin, 3660, 1500, 375));
    auto* ferme = addButton(this, QStringLiteral("CmdFerme"), QStringLiteral("Fermer"),
                            twips::rect(kWidth - kMargin - 1500, 3660, 1500, 375));
    m_focusSink = addFocusSink(this, QStringLiteral("Foc"), kWidth);

    connect(m_wordInput, &QLineEdit::textChanged, this, &DictionaryWindow::textChanged);
    connect(m_searchButton, &QPushButton::clicked, this, &DictionaryWindow::lookUp);
    connect(info, &QPushButton::clicked, this, &DictionaryWindow::showInformation);
    connect(ferme, &QPushButton::clicked, this, [this] {
        // Selecting the word before closing leaves it selected when the same window is shown
        // again.
        m_wordInput->focusAndSelect();
        close();
    });
}

void DictionaryWindow::textChanged(const QString& text) {
    // Any edit hides the verdict, so no verdict stays beside a word it was not given for.
    showResult(false);
    m_searchButton->setEnabled(!text.isEmpty());
}

void DictionaryWindow::showResult(bool shown) {
    for (QLabel* label : m_result) {
        label->setVisible(shown);
    }
}

void DictionaryWindow::lookUp() {
    // Focus leaves the box during the lookup and returns to it at the end on both branches.
    m_focusSink->setFocus();
    const ProgramState& state = m_program.state();
    // When the list cannot be searched only an error message appears, and the result labels keep
    // their current visibility.
    if (state.words.dictionaryUnavailable()) {
        m_program.prompter().message(this,
                                     toolMessage(QString::fromUtf8(kUnavailable), MessageIcon::Critical));
    } else {
        const WaitCursor hourglass;
        m_resultWord->clear();
        const QString word = upperCase(m_wordInput->text());
        // The label below shows word itself, not the form searchTextOf gives for the lookup.
        const bool found = state.words.contains(searchTextOf(word));
        m_resultWord->setText(QStringLiteral("'' ") + word + QStringLiteral(" ''"));
        // Both the word's colour and the verdict text follow the same found flag.
        setTextColour(m_resultWord, bgr(found ? kFoundBlue : kMissingRed));
        m_resultVerdict->setText(found ? QStringLiteral("existe dans") : QStringLiteral("n'existe pas dans"));
        showResult(true);
    }
    m_wordInput->focusAndSelect();
}

void DictionaryWindow::showInformation() {
    m_wordInput->focusAndSelect();
    m_program.prompter().message(this,
                                 toolMessage(informationText(), MessageIcon::Information, "Dictionnaire"));
}

void DictionaryWindow::closeEvent(QCloseEvent* event) {
    // The close is refused and the window only hidden, so the same widget keeps its word and
    // verdict; the program is still told that a window closed.
    event->ignore();
    hide();
    m_program.noteWindowClosed();
}

} // namespace lettrix

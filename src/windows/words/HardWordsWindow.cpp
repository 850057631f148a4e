/*
 * Builds the hard-letters window and lists the words that WordSearch returns for a letter and a
 * length picked in two drop-down boxes. Both boxes start with nothing chosen; each choice, or the
 * clicked signal of the out-of-sight "GO" button, calls listWords, which searches only once both
 * have a value. The words fill a read-only text box one per line, with a count under the choices.
 * Closing deletes the window and empties the program's kept slot when it refers to this window, so
 * the next opening starts with no choice.
 */
#include "windows/words/HardWordsWindow.h"

#include "engine/words/WordSearch.h"
#include "windows/base/Colours.h"
#include "windows/base/Program.h"
#include "windows/base/ProgramState.h"
#include "windows/base/Twips.h"
#include "windows/words/WordToolParts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lettrix {

using namespace wordtools;

namespace {

constexpr int kWidth = 4305;
constexpr int kHeight = 3315;
constexpr int kListWidth = 1095;
// kRight = 120 + 1095 + 120 = 1335 twips, the list's left margin, its width and a gap; kRightWidth
// = 4305 − 1335 − 90 = 2880.
constexpr int kRight = 120 + kListWidth + 120; // where the right side begins
constexpr int kRightWidth = kWidth - kRight - 90;
constexpr std::uint32_t kInfoColour = 0x0040C0;

QComboBox* addChoice(QWidget* parent, const char* name, const QStringList& items, const QRect& place) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    // Index −1 shows no choice; listWords treats −1 as a missing choice.
    box->setCurrentIndex(-1);
    box->setGeometry(place);
    box->setFont(pointFont(parent, 8.25, true));
    return box;
}

} // namespace

HardWordsWindow::HardWordsWindow(Program& program) : QWidget(nullptr), m_program(program) {
    setUpToolWindow(this, "FrmDures", QStringLiteral("Les \"dures\" du motrelle"), kWidth, kHeight);
    // Closing deletes the widget, so each opening builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);

    m_wordsText = new QPlainTextEdit(this);
    m_wordsText->setObjectName(QStringLiteral("T1"));
    m_wordsText->setReadOnly(true);
    m_wordsText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_wordsText->setFont(pointFont(this, 8.25, true));
    m_wordsText->setGeometry(twips::rect(120, 120, kListWidth, kHeight - 240));
    setBaseColour(m_wordsText, Qt::white);

    const QStringList intro = {
        QStringLiteral("Cette  fenêtre  vous  permet d' afficher"),
        QStringLiteral("tous  les  mots de  deux à cinq  lettres contenant"),
        QStringLiteral("contenant des lettres difficiles à placer."),
    };
    // The three intro lines share this rectangle, moved down 195 twips per line, and one font
    // fitted to its width less 4 pixels.
    const QRect introPlace = twips::rect(kRight - 60, 150, kWidth - kRight + 30, 195);
    const QFont introFont = fittingFont(this, 7, intro, introPlace.width() - 4);
    for (int k = 0; k < 3; ++k) {
        auto* line = addLabel(this, QStringLiteral("Lbl(%1)").arg(k + 2), intro[k],
                              introPlace.translated(0, k * twips::px(195)), Qt::AlignCenter);
        line->setFont(introFont);
    }

    QStringList letters;
    for (const char letter : WordSearch::kHardLetters) {
        // Each hard letter becomes a one-character item, in the order WordSearch::kHardLetters
        // holds them.
        letters << QString(QLatin1Char(letter));
    }
    m_letterChoice = addChoice(this, "CboLet", letters, twips::rect(kRight + 120, 1020, 735, 330));
    m_lengthChoice = addChoice(
        this, "CboLong", {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")},
        twips::rect(kRight + 120, 1500, 735, 330));
    addLabel(this, QStringLiteral("Lbl(0)"), QStringLiteral("Lettre à rechercher."),
             twips::rect(kRight + 960, 1020, kRightWidth - 960, 330));
    addLabel(this, QStringLiteral("Lbl(1)"), QStringLiteral("Longueur du mot."),
             twips::rect(kRight + 960, 1500, kRightWidth - 960, 330));

    m_searchInfo = addLabel(this, QStringLiteral("LblInfo"), QString(),
                            twips::rect(kRight, 2070, kRightWidth, 285), Qt::AlignCenter);
    m_searchInfo->setFont(pointFont(this, 8.25, true));
    setTextColour(m_searchInfo, bgr(kInfoColour));

    auto* ferme = addButton(this, QStringLiteral("CmdFerme"), QStringLiteral("Fermer"),
                            twips::rect(kRight + (kRightWidth - 1335) / 2, 2640, 1335, 375));
    // x = 4305 + 600 lies beyond the window's width, so this button and the focus line edit below
    // are out of sight; the button's clicked signal still calls listWords and the line edit takes
    // the focus after each listing.
    auto* go = addButton(this, QStringLiteral("CmdGO"), QStringLiteral("GO"),
                         twips::rect(kWidth + 600, 600, 600, 300));
    m_focusSink = new QLineEdit(QStringLiteral("Foc"), this);
    m_focusSink->setObjectName(QStringLiteral("Foc"));
    m_focusSink->setGeometry(twips::rect(kWidth + 600, 1200, 600, 300));

    // The guard keeps an index of −1, which means no choice, from starting a listing.
    const auto choose = [this](int index) {
        if (index >= 0) {
            listWords();
        }
    };
    connect(m_letterChoice, &QComboBox::currentIndexChanged, this, choose);
    connect(m_lengthChoice, &QComboBox::currentIndexChanged, this, choose);
    connect(go, &QPushButton::clicked, this, &HardWordsWindow::listWords);
    connect(ferme, &QPushButton::clicked, this, &QWidget::close);
}

void HardWordsWindow::listWords() {
    if (m_letterChoice->currentIndex() >= 0 && m_lengthChoice->currentIndex() >= 0) {
        // The cursor lasts to the end of the block, and the whole window is disabled so neither
        // choice changes during the search.
        const WaitCursor hourglass;
        setEnabled(false);
        m_wordsText->clear();
        m_searchInfo->setText(QStringLiteral("Recherche en cours..."));
        // The letter is the first Latin-1 byte of the chosen item; the length is the item's
        // number, 2 to 5.
        const char letter = m_letterChoice->currentText().toLatin1().at(0);
        const int length = m_lengthChoice->currentText().toInt();
        const std::vector<std::string_view> words =
            WordSearch(m_program.state().words).hardLetterWords(letter, length);
        QStringList lines;
        lines.reserve(static_cast<qsizetype>(words.size()));
        for (const std::string_view word : words) {
            lines << QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
        }
        // One word per line; the count then reads, for example, "12 mots trouvés." or, with no
        // word, "Aucun mot n'a été trouvé."
        m_wordsText->setPlainText(lines.join(QLatin1Char('\n')));
        m_searchInfo->setText(words.empty() ? QStringLiteral("Aucun mot n'a été trouvé.")
                                            : QStringLiteral("%1 mots trouvés.").arg(words.size()));
    }
    // Runs on both paths, so a missing choice also leaves the window enabled and the focus on the
    // hidden line edit.
    setEnabled(true);
    m_focusSink->setFocus();
}

void HardWordsWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // Unloaded: the next opening starts with no choice and an empty list.
    QPointer<QWidget>& kept = m_program.kept().hardWords;
    // Cleared only while the slot still refers to this window; with WA_DeleteOnClose the widget is
    // then deleted.
    if (kept == this) {
        kept = nullptr;
    }
}

} // namespace lettrix

/*
 * Lets the player find words of 3 to 9 letters from a pattern of known letters and '*'. Each edit
 * updates the length box and enables "Rechercher" from 3 characters. A search runs in stages:
 * askSearch() checks the star count, swaps the list for the waiting frame, disables the window and
 * starts Timer3 (100 ms); timer3Step() starts Timer1 (200 ms); and runSearch() fills the list and
 * count under the hourglass, then makes the window usable again. Both timers are single-shot and
 * stopped on close. The window deletes itself on close and clears its kept pointer.
 */
#include "words/ui/FrmRMot.h"

#include "records/Text.h"
#include "ui/Colours.h"
#include "ui/Program.h"
#include "ui/ProgramState.h"
#include "ui/Twips.h"
#include "ui/WindowPlacement.h"
#include "words/WordSearch.h"
#include "words/ui/WordToolParts.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

namespace lettrix {

using namespace wordtools;

namespace {

constexpr int kWidth = 5490;
constexpr int kHeight = 3030;
constexpr int kLeftColumn = 120;
constexpr int kLeftWidth = 2340;
constexpr int kRightColumn = 2580;
// With the values above, the right column is 5490 - 2580 - 120 = 2790 twips wide.
constexpr int kRightWidth = kWidth - kRightColumn - 120;
constexpr int kMaxCharacters = 9;

const char* const kTooManyStars = "Le nombre de caractère '' * '' est trop important, Modifiez la recherche.";
const char* const kTitle = "Utilitaire de recherche de mots";

QString informationText() {
    const QString nl = QString::fromLatin1(text::kCrLf);
    return QStringLiteral(
               "Cet utilitaire permet de rechercher des mots dont on ne connaît que certaines lettres.") +
           nl + nl +
           QStringLiteral(
               "Pour faire une recherche, il faut saisir les lettres connues et remplacer les lettres "
               "à chercher par le caractère '' * ''.") +
           nl + QStringLiteral("Exemple:") + nl +
           QStringLiteral(
               "Imaginons un mot de sept lettres dont on ne connaît que la deuxième lettre '' B '', la "
               "cinquième lettre '' T '' et la sixième lettre '' R ''. Dans la zone de texte, il faudra "
               "saisir '' * B * * T R * ''. Le résultat de la recherche affichera une liste de mots "
               "contenant toutes les lettres connues, soit, pour l'exemple choisi, les mots "
               "''ABATTRA'', ''ABATTRE'', ''EBATTRA'' et ''EBATTRE''.") +
           nl +
           QStringLiteral(
               "La recherche peut s'effectuer sur des mots dont la longueur est comprise entre 3 et 9 "
               "lettres.");
}

} // namespace

// No parent, so the window is top-level, and WA_DeleteOnClose destroys it on close. With a game
// window it sits 200 twips right of and 500 below that window's position; otherwise it is centred.
FrmRMot::FrmRMot(Program& program, QWidget* game)
    : QWidget(nullptr), m_program(program), m_timer1(this), m_timer3(this) {
    setUpToolWindow(this, "FrmRMot", QString::fromUtf8(kTitle), kWidth, kHeight);
    setAttribute(Qt::WA_DeleteOnClose);
    buildWindow();
    if (game) {
        move(game->pos() + twips::point(200, 500));
    } else {
        centreOnScreen(this);
    }

    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer3.setObjectName(QStringLiteral("Timer3"));
    for (QTimer* timer : {&m_timer1, &m_timer3}) {
        timer->setSingleShot(true);
    }
    connect(&m_timer3, &QTimer::timeout, this, &FrmRMot::timer3Step);
    connect(&m_timer1, &QTimer::timeout, this, &FrmRMot::runSearch);
}

void FrmRMot::buildWindow() {
    auto* frame = new QLabel(this);
    frame->setObjectName(QStringLiteral("Label1"));
    frame->setGeometry(twips::rect(kLeftColumn, 120, kLeftWidth, 480));
    setBackground(frame, Qt::white);

    m_t1 = new SelectingLineEdit(this);
    m_t1->setObjectName(QStringLiteral("T1"));
    m_t1->setMaxLength(kMaxCharacters);
    m_t1->setAlignment(Qt::AlignCenter);
    m_t1->setFrame(false);
    m_t1->setFont(pointFont(this, 12, true));
    m_t1->setGeometry(twips::rect(kLeftColumn + 60, 165, kLeftWidth - 120, 390));
    QPalette white = m_t1->palette();
    white.setColor(QPalette::Base, Qt::white);
    m_t1->setPalette(white);

    m_t2 = new QLineEdit(this);
    m_t2->setObjectName(QStringLiteral("T2"));
    m_t2->setEnabled(false);
    m_t2->setAlignment(Qt::AlignCenter);
    m_t2->setFont(pointFont(this, 9.75, true));
    // Centred under the frame: 120 + (2340 - 735) / 2 = 120 + 802 = 922 twips from the left, using
    // integer division.
    m_t2->setGeometry(twips::rect(kLeftColumn + (kLeftWidth - 735) / 2, 690, 735, 330));
    QPalette grey = m_t2->palette();
    // T2 is always disabled, so the colours are set in every group; otherwise the disabled palette
    // would grey it out.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        grey.setColor(group, QPalette::Base, bgr(kHeaderGrey));
        grey.setColor(group, QPalette::Text, Qt::white);
    }
    m_t2->setPalette(grey);

    m_cmdRechercher = addButton(this, QStringLiteral("CmdRechercher"), QStringLiteral("Rechercher"),
                                twips::rect(kLeftColumn, 1170, kLeftWidth, 375));
    makeDefaultButton(this, m_cmdRechercher);
    // Stays disabled until textChanged() sees more than 2 characters.
    m_cmdRechercher->setEnabled(false);
    auto* info = addButton(this, QStringLiteral("CmdInfo"), QStringLiteral("Info"),
                           twips::rect(kLeftColumn, 1680, kLeftWidth, 375));
    auto* fermer = addButton(this, QStringLiteral("CmdFermer"), QStringLiteral("Fermer"),
                             twips::rect(kLeftColumn, 2190, kLeftWidth, 375));
    m_foc1 = addFocusSink(this, QStringLiteral("Foc1"), kWidth);

    auto* heading = addLabel(this, QStringLiteral("Label7"), QStringLiteral("  Résultat"),
                             twips::rect(kRightColumn, 120, kRightWidth, 300));
    heading->setFont(pointFont(this, 8.25, true));
    setTextColour(heading, bgr(kDarkRed));
    m_label3 = addLabel(this, QStringLiteral("Label3"), QStringLiteral("0"),
                        twips::rect(kRightColumn + kRightWidth - 1260, 120, 1260, 300), Qt::AlignCenter);
    m_label3->setFont(pointFont(this, 8.25, true));
    setBackground(m_label3, bgr(kHeaderGrey));
    setTextColour(m_label3, bgr(kYellow));

    m_list1 = new WordListBox(this);
    m_list1->setObjectName(QStringLiteral("List1"));
    // The list fills the column down to 120 twips above the bottom: 3030 - 450 - 120 = 2460 twips
    // high.
    m_list1->setGeometry(twips::rect(kRightColumn, 450, kRightWidth, kHeight - 450 - 120));
    m_list1->setFont(pointFont(this, 8.25));

    m_fra1 = new QFrame(this);
    m_fra1->setObjectName(QStringLiteral("Fra1"));
    m_fra1->setFrameShape(QFrame::Box);
    // The waiting frame lies over the list's area and is shown only while the list is hidden for a
    // search.
    m_fra1->setGeometry(twips::rect(kRightColumn + 120, 1050, kRightWidth - 240, 900));
    setBackground(m_fra1, bgr(kGrey));
    auto* waiting = addLabel(m_fra1, QStringLiteral("Lbl1"), QString(),
                             twips::rect(30, 30, kRightWidth - 300, 840), Qt::AlignCenter);
    waiting->setFont(pointFont(this, 9.75, true));
    // Readable while the window is disabled for the search.
    setTextColour(m_fra1, Qt::black);
    setTextColour(waiting, bgr(kDarkRed));
    waiting->setText(QStringLiteral("Recherche en cours.\nPatientez..."));
    m_fra1->hide();

    connect(m_t1, &QLineEdit::textChanged, this, &FrmRMot::textChanged);
    connect(m_cmdRechercher, &QPushButton::clicked, this, &FrmRMot::askSearch);
    connect(info, &QPushButton::clicked, this, &FrmRMot::showInformation);
    connect(fermer, &QPushButton::clicked, this, &QWidget::close);
}

// The count includes the stars: "*B**TR*" shows 7 and enables the button.
void FrmRMot::textChanged(const QString& text) {
    m_t2->setText(QString::number(text.size()));
    m_cmdRechercher->setEnabled(text.size() > 2);
}

void FrmRMot::refuseTooManyStars() {
    m_tooManyStars = 1;
    m_program.prompter().message(this, toolMessage(QString::fromUtf8(kTooManyStars), MessageIcon::Critical));
}

// The button is disabled first, so a second press cannot start another search. The length is kept
// in m_patternLength, so runSearch() reads the same prefix.
void FrmRMot::askSearch() {
    try {
        m_cmdRechercher->setEnabled(false);
        m_patternLength = static_cast<int>(m_t1->text().size());
        const int stars = static_cast<int>(m_t1->text().count(QLatin1Char('*')));
        // The allowed number of stars depends on the pattern's length, through
        // WordSearch::starLimit().
        if (stars > WordSearch::starLimit(m_patternLength)) {
            refuseTooManyStars();
        }
        if (m_tooManyStars == 1) {
            // Nothing is searched; "Rechercher" waits for the text to change.
            m_tooManyStars = 0;
            m_t1->focusAndSelect();
            return;
        }
        m_list1->hide();
        m_fra1->show();
        // Disabling the whole window blocks any input until runSearch() enables it again.
        setEnabled(false);
        m_timer3.start(100);
    } catch (const std::exception& failure) {
        m_program.reportError(kPatternSearchButton, failure);
        m_fra1->hide();
    }
}

void FrmRMot::timer3Step() {
    m_timer3.stop();
    startSearch();
    // The button is enabled again here, while the window itself stays disabled until the search
    // ends.
    m_cmdRechercher->setEnabled(true);
}

void FrmRMot::startSearch() {
    try {
        m_timer1.start(200);
    } catch (const std::exception& failure) {
        m_program.reportError(kPatternSearchStep, failure);
        m_fra1->hide();
    }
}

std::vector<std::string_view> FrmRMot::matchingWords(const std::string& pattern) const {
    return WordSearch(m_program.state().words).wordsMatching(pattern);
}

// Wrapping each step separately lets a failure in clearing, matching or filling still reach the
// steps that restore the window. After a failed match, `words` stays empty and the count shows "0
// mot".
void FrmRMot::runSearch() {
    // Each step goes on after a failure; this report does not count toward the
    // reports that end the program.
    const auto step = [this](auto&& work) {
        try {
            work();
        } catch (const std::exception& failure) {
            m_program.noteWindowClosed();
            m_program.reportError(kPatternSearchTimer, failure);
        }
    };
    const WaitCursor hourglass;
    std::vector<std::string_view> words;
    step([this] { m_list1->clear(); });
    step([&] {
        // Only the first m_patternLength characters are taken, the length recorded when the search
        // was asked for.
        const std::string pattern = WordSearch::patternOf(searchTextOf(m_t1->text().left(m_patternLength)));
        words = matchingWords(pattern);
    });
    step([&] { m_list1->setWords(words); });
    // Example: four matches show "4 mots".
    m_label3->setText(words.empty() ? QStringLiteral("0 mot") : QStringLiteral("%1 mots").arg(words.size()));
    m_list1->show();
    setEnabled(true);
    m_fra1->hide();
    m_t1->focusAndSelect();
    m_timer1.stop();
}

void FrmRMot::showInformation() {
    // Focus moves to the off-view sink, so no visible button keeps a focus frame behind the
    // message box.
    m_foc1->setFocus();
    m_program.prompter().message(this, toolMessage(informationText(), MessageIcon::Information, kTitle));
}

// Stopping both timers keeps a pending search step from running on a window being closed. The kept
// pointer is cleared only if it still refers to this window.
void FrmRMot::closeEvent(QCloseEvent* event) {
    event->accept();
    m_timer1.stop();
    m_timer3.stop();
    QPointer<QWidget>& kept = m_program.kept().patternSearch;
    if (kept == this) {
        kept = nullptr;
    }
}

} // namespace lettrix

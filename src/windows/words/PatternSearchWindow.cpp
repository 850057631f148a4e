/*
 * Builds the pattern search window and searches for words known only by some letters, '*' standing
 * for each unknown one. askSearch checks the star count against WordSearch::starLimit, disables
 * the window, shows a waiting frame and starts a 100 ms single-shot timer; its timeout calls
 * timer3Step, which arms a 200 ms timer whose timeout calls runSearch. runSearch turns the text
 * into a WordSearch pattern, fills the list and the count, and enables the window again.
 * m_patternLength and m_tooManyStars carry state from askSearch to the later steps, and closing
 * stops both timers and deletes the window.
 */
#include "windows/words/PatternSearchWindow.h"

#include "engine/records/Text.h"
#include "engine/words/WordSearch.h"
#include "windows/base/Colours.h"
#include "windows/base/Program.h"
#include "windows/base/ProgramState.h"
#include "windows/base/Twips.h"
#include "windows/base/WindowPlacement.h"
#include "windows/words/WordToolParts.h"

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
// kRightWidth = 5490 − 2580 − 120 = 2790 twips, shared by the result heading, the count and the
// list.
constexpr int kRightWidth = kWidth - kRightColumn - 120;
// Limit of the pattern box, stars included.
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

PatternSearchWindow::PatternSearchWindow(Program& program, QWidget* game)
    : QWidget(nullptr), m_program(program), m_searchTimer(this), m_startTimer(this) {
    setUpToolWindow(this, "FrmRMot", QString::fromUtf8(kTitle), kWidth, kHeight);
    setAttribute(Qt::WA_DeleteOnClose);
    buildWindow();
    if (game) {
        // Placed 200 twips right of and 500 below the game window's corner, or centred on the
        // screen when no game window is given.
        move(game->pos() + twips::point(200, 500));
    } else {
        centreOnScreen(this);
    }

    m_searchTimer.setObjectName(QStringLiteral("Timer1"));
    m_startTimer.setObjectName(QStringLiteral("Timer3"));
    for (QTimer* timer : {&m_searchTimer, &m_startTimer}) {
        // Single-shot, so each start gives one step of the search chain.
        timer->setSingleShot(true);
    }
    connect(&m_startTimer, &QTimer::timeout, this, &PatternSearchWindow::timer3Step);
    connect(&m_searchTimer, &QTimer::timeout, this, &PatternSearchWindow::runSearch);
}

void PatternSearchWindow::buildWindow() {
    m_patternInput = addLettersBox<SelectingLineEdit>(this, "T1", kMaxCharacters, kLeftColumn, kLeftWidth);

    m_patternSize = new QLineEdit(this);
    m_patternSize->setObjectName(QStringLiteral("T2"));
    m_patternSize->setEnabled(false);
    m_patternSize->setAlignment(Qt::AlignCenter);
    m_patternSize->setFont(pointFont(this, 9.75, true));
    m_patternSize->setGeometry(twips::rect(kLeftColumn + (kLeftWidth - 735) / 2, 690, 735, 330));
    QPalette grey = m_patternSize->palette();
    // The same colours in all three groups keep white text on the header grey even though the box
    // is always disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        grey.setColor(group, QPalette::Base, bgr(kHeaderGrey));
        grey.setColor(group, QPalette::Text, Qt::white);
    }
    m_patternSize->setPalette(grey);

    m_searchButton = addButton(this, QStringLiteral("CmdRechercher"), QStringLiteral("Rechercher"),
                               twips::rect(kLeftColumn, 1170, kLeftWidth, 375));
    makeDefaultButton(this, m_searchButton);
    m_searchButton->setEnabled(false);
    auto* info = addButton(this, QStringLiteral("CmdInfo"), QStringLiteral("Info"),
                           twips::rect(kLeftColumn, 1680, kLeftWidth, 375));
    auto* fermer = addButton(this, QStringLiteral("CmdFermer"), QStringLiteral("Fermer"),
                             twips::rect(kLeftColumn, 2190, kLeftWidth, 375));
    m_focusSink = addFocusSink(this, QStringLiteral("Foc1"), kWidth);

    auto* heading = addLabel(this, QStringLiteral("Label7"), QStringLiteral("  Résultat"),
                             twips::rect(kRightColumn, 120, kRightWidth, 300));
    heading->setFont(pointFont(this, 8.25, true));
    setTextColour(heading, bgr(kDarkRed));
    m_matchCount = addLabel(this, QStringLiteral("Label3"), QStringLiteral("0"),
                            twips::rect(kRightColumn + kRightWidth - 1260, 120, 1260, 300), Qt::AlignCenter);
    m_matchCount->setFont(pointFont(this, 8.25, true));
    setBackground(m_matchCount, bgr(kHeaderGrey));
    setTextColour(m_matchCount, bgr(kYellow));

    m_matches = new WordListBox(this);
    m_matches->setObjectName(QStringLiteral("List1"));
    m_matches->setGeometry(twips::rect(kRightColumn, 450, kRightWidth, kHeight - 450 - 120));
    m_matches->setFont(pointFont(this, 8.25));

    m_waitingFrame = new QFrame(this);
    m_waitingFrame->setObjectName(QStringLiteral("Fra1"));
    m_waitingFrame->setFrameShape(QFrame::Box);
    m_waitingFrame->setGeometry(twips::rect(kRightColumn + 120, 1050, kRightWidth - 240, 900));
    setBackground(m_waitingFrame, bgr(kGrey));
    auto* waiting = addLabel(m_waitingFrame, QStringLiteral("Lbl1"), QString(),
                             twips::rect(30, 30, kRightWidth - 300, 840), Qt::AlignCenter);
    waiting->setFont(pointFont(this, 9.75, true));
    // Readable while the window is disabled for the search.
    setTextColour(m_waitingFrame, Qt::black);
    setTextColour(waiting, bgr(kDarkRed));
    waiting->setText(QStringLiteral("Recherche en cours.\nPatientez..."));
    // Hidden until askSearch shows it in place of the list.
    m_waitingFrame->hide();

    connect(m_patternInput, &QLineEdit::textChanged, this, &PatternSearchWindow::textChanged);
    connect(m_searchButton, &QPushButton::clicked, this, &PatternSearchWindow::askSearch);
    connect(info, &QPushButton::clicked, this, &PatternSearchWindow::showInformation);
    connect(fermer, &QPushButton::clicked, this, &QWidget::close);
}

void PatternSearchWindow::textChanged(const QString& text) {
    m_patternSize->setText(QString::number(text.size()));
    // At least three characters are needed: "*B" leaves the button disabled, "*B*" enables it.
    m_searchButton->setEnabled(text.size() > 2);
}

void PatternSearchWindow::refuseTooManyStars() {
    m_tooManyStars = true;
    m_program.prompter().message(this, toolMessage(QString::fromUtf8(kTooManyStars), MessageIcon::Critical));
}

void PatternSearchWindow::askSearch() {
    try {
        // Disabled on each request; timer3Step enables it again, or, after a refusal, the next
        // text change does.
        m_searchButton->setEnabled(false);
        m_patternLength = static_cast<int>(m_patternInput->text().size());
        const int stars = static_cast<int>(m_patternInput->text().count(QLatin1Char('*')));
        // For "*B**TR*", m_patternLength is 7 and stars is 4; the search goes on only when
        // starLimit(7) is at least 4.
        if (stars > WordSearch::starLimit(m_patternLength)) {
            refuseTooManyStars();
        }
        // m_tooManyStars is set only by refuseTooManyStars, so this branch runs only right after a
        // refusal.
        if (m_tooManyStars) {
            // Nothing is searched; "Rechercher" waits for the text to change.
            m_tooManyStars = false;
            m_patternInput->focusAndSelect();
            return;
        }
        m_matches->hide();
        m_waitingFrame->show();
        setEnabled(false);
        // The delay gives the event loop a turn to draw the waiting frame and the disabled window
        // before the search runs.
        m_startTimer.start(100);
    } catch (const std::exception& failure) {
        // A failure here is reported under kPatternSearchButton and the waiting frame is hidden.
        m_program.reportError(kPatternSearchButton, failure);
        m_waitingFrame->hide();
    }
}

void PatternSearchWindow::timer3Step() {
    m_startTimer.stop();
    startSearch();
    // The button comes back while the window itself stays disabled until runSearch ends, so it
    // cannot be pressed in between.
    m_searchButton->setEnabled(true);
}

void PatternSearchWindow::startSearch() {
    try {
        // Second delay: runSearch runs when these 200 ms end.
        m_searchTimer.start(200);
    } catch (const std::exception& failure) {
        m_program.reportError(kPatternSearchStep, failure);
        m_waitingFrame->hide();
    }
}

std::vector<std::string_view> PatternSearchWindow::matchingWords(const std::string& pattern) const {
    return WordSearch(m_program.state().words).wordsMatching(pattern);
}

void PatternSearchWindow::runSearch() {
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
    // The steps share words, so when building the pattern fails it stays empty and the count reads
    // "0 mot".
    const WaitCursor hourglass;
    std::vector<std::string_view> words;
    step([this] { m_matches->clear(); });
    step([&] {
        const std::string pattern =
            WordSearch::patternOf(searchTextOf(m_patternInput->text().left(m_patternLength)));
        words = matchingWords(pattern);
    });
    step([&] { m_matches->setWords(words); });
    m_matchCount->setText(words.empty() ? QStringLiteral("0 mot")
                                        : QStringLiteral("%1 mots").arg(words.size()));
    // Whatever the steps did, the list returns, the window is enabled, the waiting frame hidden
    // and the pattern selected again.
    m_matches->show();
    setEnabled(true);
    m_waitingFrame->hide();
    m_patternInput->focusAndSelect();
    m_searchTimer.stop();
}

void PatternSearchWindow::showInformation() {
    m_focusSink->setFocus();
    // kTitle, the window title, also serves as the message caption.
    m_program.prompter().message(this, toolMessage(informationText(), MessageIcon::Information, kTitle));
}

void PatternSearchWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // Stops any pending step, so no part of the search chain runs after the window is closed.
    m_searchTimer.stop();
    m_startTimer.stop();
    QPointer<QWidget>& kept = m_program.kept().patternSearch;
    // Cleared only while the slot still refers to this window, so another window held there is
    // left as it is.
    if (kept == this) {
        kept = nullptr;
    }
}

} // namespace lettrix

/*
 * Lists every dictionary word of two to nine letters that can be formed from at most nine letters,
 * one list per length, with the list's count in its header. The constructor builds the eight lists
 * and the search panel, places the window over the game window and loads the rack of the player to
 * move. After startRackTimers, followRack reloads the letters at 100 ms and autoSearch runs search
 * at 300 ms. Closing the window stops both timers and releases the program's kept pointer.
 */
#include "windows/words/AllWordsWindow.h"

#include "engine/game/Placing.h"
#include "engine/game/Table.h"
#include "engine/words/WordSearch.h"
#include "windows/base/Colours.h"
#include "windows/base/GameModel.h"
#include "windows/base/GameView.h"
#include "windows/base/Guarded.h"
#include "windows/base/Program.h"
#include "windows/base/ProgramState.h"
#include "windows/base/Twips.h"
#include "windows/words/WordToolParts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lettrix {

using namespace wordtools;

namespace {

// Sizes and positions are in twips, turned into pixels by twips::rect and twips::px.
constexpr int kWidth = 10575;
constexpr int kHeight = 2595;
constexpr int kListsLeft = 60;
constexpr int kHeaderTop = 60;
constexpr int kHeaderHeight = 285;
constexpr int kListHeight = 2205;
// The lists run from 60 to 8100 (675 + 775 + … + 1275 for lengths 2 to 8, plus 1215 for length 9),
// so the panel starts 240 twips to their right.
constexpr int kPanelLeft = 8340;
constexpr int kPanelWidth = 2055;
constexpr int kMaxLetters = 9;

// Lst2 is the narrowest; each longer length gets 100 twips more, Lst9 a little less than Lst8.
constexpr int listWidth(int length) {
    // Length 2 gives 675, length 8 gives 675 + 6 × 100 = 1275, and length 9 gives 1215.
    return length == 9 ? 1215 : 675 + (length - 2) * 100;
}

const char* const kBlankQuestion = "Par quelle lettre voulez-vous remplacer le joker ?";
const char* const kBlankMissing = "Vous devez attribuer une lettre au joker.";
const char* const kTooLong = "La recherche n'est possible que sur les mots de neuf lettres maximum.";
const char* const kUnavailable = "Impossible de faire une recherche dans le dictionnaire.";
const char* const kInformation =
    "Utilisez cet utilitaire pour rechercher tous les mots pouvant être formés à "
    "partir des lettres d'un autre mot (de deux à neuf lettres).";

} // namespace

AllWordsWindow::AllWordsWindow(Program& program, GameView& game)
    : QWidget(nullptr), m_program(program), m_game(&game.widget()), m_whenShownTimer(this),
      m_autoSearchTimer(this) {
    const WaitCursor hourglass;
    setUpToolWindow(this, "FrmMLPL", QStringLiteral("Tous les mots possibles"), kWidth, kHeight);
    // Closing deletes the window, so closeEvent is the last point at which to stop the timers and
    // clear the program's pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    buildLists();
    buildSearchPanel();

    // Over the game window, 1000 twips higher, but never above the screen's top.
    const QWidget& window = game.widget();
    // If the game window is at y = px(700), top is negative, so the window goes to px(60) instead.
    int top = window.y() - twips::px(1000);
    if (top < 0) {
        top = twips::px(60);
    }
    move(window.x(), top);

    // Each start fires its handler once; starting the timer again before it fires only postpones
    // it.
    for (QTimer* timer : {&m_whenShownTimer, &m_autoSearchTimer}) {
        timer->setSingleShot(true);
    }
    m_whenShownTimer.setObjectName(QStringLiteral("TimSiFrmVisible"));
    m_autoSearchTimer.setObjectName(QStringLiteral("TimRechAuto"));
    connect(&m_whenShownTimer, &QTimer::timeout, this, &AllWordsWindow::followRack);
    connect(&m_autoSearchTimer, &QTimer::timeout, this, &AllWordsWindow::autoSearch);

    // If the rack has more than nine letters, they are cut to nine after a warning.
    setSearchText(rackLetters(program.model().table(), program.model().state()));
}

// followRack reads the rack only while m_game is set.
void AllWordsWindow::setGameWindow(GameView& game) {
    m_game = &game.widget();
}

// Builds eight header-and-list pairs, left to right for lengths 2 to 9, each placed where the
// previous one ends. m_counters and m_lists are indexed by length, so indices 0 and 1 stay unused.
void AllWordsWindow::buildLists() {
    int left = kListsLeft;
    for (int length = 2; length <= 9; ++length) {
        const int width = listWidth(length);
        auto* header = new QWidget(this);
        header->setObjectName(QStringLiteral("Pic%1").arg(length));
        header->setGeometry(twips::rect(left, kHeaderTop, width, kHeaderHeight));
        setBackground(header, bgr(kHeaderGrey));
        auto* title = addLabel(header, QStringLiteral("LblLong%1").arg(length), QString::number(length),
                               twips::rect(60, 0, 240, kHeaderHeight));
        title->setFont(pointFont(this, 9.75, true));
        setTextColour(title, bgr(kDarkRed));
        // The count fills the header to the right of the title, which spans 60 to 300, and ends 60
        // twips before the header's right edge.
        QLabel* counter =
            addLabel(header, QStringLiteral("Lb%1").arg(length), QStringLiteral("0"),
                     twips::rect(300, 0, width - 360, kHeaderHeight), Qt::AlignRight | Qt::AlignVCenter);
        counter->setFont(pointFont(this, 8.25, true));
        setTextColour(counter, bgr(kYellow));
        m_counters[static_cast<std::size_t>(length)] = counter;

        auto* list = new WordListBox(this);
        list->setObjectName(QStringLiteral("Lst%1").arg(length));
        list->setGeometry(twips::rect(left, kHeaderTop + kHeaderHeight, width, kListHeight));
        list->setFont(pointFont(this, 8.25));
        m_lists[static_cast<std::size_t>(length)] = list;
        left += width;
    }
}

void AllWordsWindow::buildSearchPanel() {
    m_lettersInput = addLettersBox<QLineEdit>(this, "TxtRech", kMaxLetters, kPanelLeft, kPanelWidth);

    m_lettersCount = addLabel(this, QStringLiteral("LblLen"), QString(),
                              twips::rect(kPanelLeft, 660, kPanelWidth, 285), Qt::AlignCenter);
    m_lettersCount->setFont(pointFont(this, 9.75, true));
    setBackground(m_lettersCount, bgr(kHeaderGrey));
    setTextColour(m_lettersCount, Qt::white);

    m_searchButton = addButton(this, QStringLiteral("CmdRech"), QStringLiteral("Rechercher"),
                               twips::rect(kPanelLeft, 1050, kPanelWidth, 375));
    makeDefaultButton(this, m_searchButton);
    auto* info = addButton(this, QStringLiteral("CmdInfo"), QStringLiteral("Info"),
                           twips::rect(kPanelLeft, 1515, kPanelWidth, 375));
    auto* ferme = addButton(this, QStringLiteral("CmdFerme"), QStringLiteral("Fermer"),
                            twips::rect(kPanelLeft, 1980, kPanelWidth, 375));
    m_focusSink = addFocusSink(this, QStringLiteral("Foc"), kWidth);

    // Every edit, whether typed or set by setSearchText, updates the search button and the letter
    // count.
    connect(m_lettersInput, &QLineEdit::textChanged, this, &AllWordsWindow::textChanged);
    connect(m_searchButton, &QPushButton::clicked, this, &AllWordsWindow::search);
    connect(info, &QPushButton::clicked, this, &AllWordsWindow::showInformation);
    connect(ferme, &QPushButton::clicked, this, &QWidget::close);
}

// Collects the letters of the tiles on the rack of the player to move, in tile-number order. A
// blank gives '?', which replaceBlanks later asks the player to name.
QString AllWordsWindow::rackLetters(const Table& table, const GameState& game) {
    const int rack = rackOfPlayerToMove(game);
    QString letters;
    for (int t = 1; t <= kTileCount; ++t) {
        if (place::slotByLeft(rack, table.tiles[t].place) != 0) {
            letters += QLatin1Char(isBlank(t) ? '?' : table.tiles[t].letter);
        }
    }
    return letters;
}

// The letters are reloaded first and searched 200 ms later, so the search sees the new rack.
void AllWordsWindow::startRackTimers() {
    m_whenShownTimer.start(100);
    m_autoSearchTimer.start(300);
}

void AllWordsWindow::followRack() {
    m_whenShownTimer.stop();
    const WaitCursor hourglass;
    if (isMinimized()) {
        showNormal();
    }
    if (m_game) {
        setSearchText(rackLetters(m_program.model().table(), m_program.model().state()));
    }
}

void AllWordsWindow::autoSearch() {
    m_autoSearchTimer.stop();
    search();
}

void AllWordsWindow::setSearchText(const QString& text) {
    // For example, ten letters enable the button and show kTooLong, and then the first nine are
    // set. If that changes the text, textChanged sets the button again from the new length.
    if (text.size() > kMaxLetters) {
        // Typing stops at nine; only the program can give more.
        m_searchButton->setEnabled(true);
        m_program.prompter().message(this, toolMessage(QString::fromUtf8(kTooLong), MessageIcon::Warning));
    }
    m_lettersInput->setText(text.left(kMaxLetters));
}

void AllWordsWindow::textChanged(const QString& text) {
    // At least two letters are needed: "A" disables the search and "AB" enables it.
    m_searchButton->setEnabled(text.size() > 1);
    m_lettersCount->setText(QString::number(text.size()));
}

void AllWordsWindow::clearLists() {
    for (int length = 2; length <= 9; ++length) {
        m_lists[static_cast<std::size_t>(length)]->clear();
        m_counters[static_cast<std::size_t>(length)]->setText(QStringLiteral("0"));
    }
}

void AllWordsWindow::fillList(int length, const std::vector<std::string_view>& words) {
    m_lists[static_cast<std::size_t>(length)]->setWords(words);
    m_counters[static_cast<std::size_t>(length)]->setText(QString::number(words.size()));
}

// Names at most two blanks, leftmost first, using the upper-cased first character of each answer.
// A cancel, an empty answer or a character outside A–Z shows a warning and returns false, which
// stops the search.
bool AllWordsWindow::replaceBlanks(QString& letters) {
    Prompter& prompter = m_program.prompter();
    for (int asked = 0; asked < 2 && letters.contains(QLatin1Char('?')); ++asked) {
        const std::optional<QString> answer = prompter.input(this, QString::fromUtf8(kBlankQuestion),
                                                             QString::fromUtf8(kProgramTitle), QString(), {});
        if (!answer || answer->isEmpty()) {
            prompter.message(this, toolMessage(QString::fromUtf8(kBlankMissing), MessageIcon::Warning));
            return false;
        }
        const QChar letter = answer->at(0).toUpper();
        if (letter < QLatin1Char('A') || letter > QLatin1Char('Z')) {
            prompter.message(this, toolMessage(QStringLiteral("La valeur '' ") + letter +
                                                   QStringLiteral(" '' n'est pas valide"),
                                               MessageIcon::Warning));
            return false;
        }
        letters[letters.indexOf(QLatin1Char('?'))] = letter;
        setSearchText(letters);
    }
    return true;
}

std::vector<std::string_view> AllWordsWindow::formableWords(const std::string& letters, int length) const {
    return WordSearch(m_program.state().words).wordsFromLetters(letters, length);
}

void AllWordsWindow::search() {
    const WaitCursor hourglass;
    // Each step runs under guarded with a location code, so a failure in one step is reported and
    // the steps after it still run.
    guarded(m_program, kAllWordsDriver, [this] { clearLists(); });
    QString letters = upperCase(m_lettersInput->text());
    bool go = true;
    guarded(m_program, kAllWordsDriver, [&] { go = replaceBlanks(letters); });
    if (go && m_program.state().words.dictionaryUnavailable()) {
        m_program.prompter().message(this,
                                     toolMessage(QString::fromUtf8(kUnavailable), MessageIcon::Critical));
        go = false;
    }
    if (go) {
        const std::string key = searchTextOf(letters);
        // n counts the input's letters after the blanks are named. With n = 5 the loop fills
        // lengths 2 to 4 under kAllWordsDriver, then length 5 under allWordsSameLengthCode(5).
        // With n = 9 it fills lengths 2 to 8, then 9.
        const int n = static_cast<int>(m_lettersInput->text().size());
        // The shorter words, then those as long as the letters; each length
        // reported on its own so that a failure leaves the others searched.
        for (int length = 2; length <= 8 && length < n; ++length) {
            guarded(m_program, kAllWordsDriver, [&] { fillList(length, formableWords(key, length)); });
        }
        if (n >= 2 && n <= 9) {
            guarded(m_program, allWordsSameLengthCode(n), [&] { fillList(n, formableWords(key, n)); });
        }
    }
    m_lettersInput->setFocus();
}

void AllWordsWindow::showInformation() {
    m_focusSink->setFocus();
    m_program.prompter().message(this,
                                 toolMessage(QString::fromUtf8(kInformation), MessageIcon::Information));
}

void AllWordsWindow::closeEvent(QCloseEvent* event) {
    // The close is always accepted, and both timers stop so that neither handler runs on a window
    // that is being deleted.
    event->accept();
    m_whenShownTimer.stop();
    m_autoSearchTimer.stop();
    m_program.noteWindowClosed();
    QPointer<QWidget>& kept = m_program.kept().allWords;
    // The pointer is cleared only when it still points to this window, so a window stored there
    // since then is kept.
    if (kept == this) {
        kept = nullptr;
    }
}

} // namespace lettrix

/*
 * Builds and runs the main game window, a fixed-size window placed in twips that holds the board,
 * two racks of slots, the tiles, the score panel and the command buttons. It keeps them in step
 * with the shared GameModel through its change signals. Player actions go into the model through
 * m_model.change, either directly here or through GameTurns, ComputerOpponent and TopFlight, which
 * the constructor creates once the widgets exist. A start timer runs the game's set-up, then a
 * single-shot draw timer runs each draw, and the draw's outcome decides whether the window shows
 * and whether the remaining-letters step, the end of game or opening a saved game follows. Closing
 * either hands over to a new game, when newGame has flagged one, or asks about saving and
 * quitting.
 */
#include "windows/game/GameWindow.h"

#include "engine/game/DrawStep.h"
#include "engine/game/GameSetup.h"
#include "engine/game/Placing.h"
#include "engine/game/Strength.h"
#include "engine/players/LexiconIndex.h"
#include "engine/players/MoveGenerator.h"
#include "engine/records/Options.h"
#include "engine/records/RuntimeError.h"
#include "engine/records/Text.h"
#include "windows/base/Colours.h"
#include "windows/base/GameModel.h"
#include "windows/base/Guarded.h"
#include "windows/base/Program.h"
#include "windows/base/StillPicture.h"
#include "windows/base/Twips.h"
#include "windows/base/WindowParts.h"
#include "windows/base/WindowPlacement.h"
#include "windows/game/AnalysisWindow.h"
#include "windows/game/BestPlacementsWindow.h"
#include "windows/game/BoardWidget.h"
#include "windows/game/ComputerOpponent.h"
#include "windows/game/DisplaySizeControls.h"
#include "windows/game/GameTurns.h"
#include "windows/game/KeyboardPlay.h"
#include "windows/game/OpenManualDraw.h"
#include "windows/game/RemainingLettersWindow.h"
#include "windows/game/RunEndOfGame.h"
#include "windows/game/ScorePanel.h"
#include "windows/game/TileWidget.h"
#include "windows/game/TopFlight.h"
#include "windows/game/UnseenLettersWindow.h"
#include "windows/pictures/CommandIcons.h"
#include "windows/pictures/Pictures.h"
#include "windows/records/SavedGames.h"
#include "windows/records/ShowBestScores.h"
#include "windows/records/ShowOptionsWindow.h"
#include "windows/records/ShowPrintPreview.h"
#include "windows/words/WordTools.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

namespace lettrix {
namespace {

// Positions and sizes here are in twips and go through the twips helpers before reaching Qt;
// kRightLeft and kRightWidth bound the column that holds the logo, the message, the scores and
// every command.
constexpr int kWindowWidth = place::kGameWindowWidth;
constexpr int kWindowHeight = place::kGameWindowHeight;
constexpr int kRightLeft = 8010;
constexpr int kRightWidth = 3720;
constexpr int kToolsTop = 5940; // the groups of picture buttons

// Shared by newGame, which offers Yes and No, and closeEvent, which adds Cancel.
const QString kLeaveQuestion = QStringLiteral("Voulez-vous enregistrer la partie avant de quitter ?      ");

// A black frame on a pale yellow face: seen at once against the grey buttons and
// every colour the board may take.
const QString kFocusFrame = QStringLiteral(
    "QPushButton:focus { border: 3px solid #000000; border-radius: 3px; background-color: #FFFF99; "
    "color: #000000; }");

// Maps the options' board colour to a colour for the window (frame false) or for the board's
// background (frame true). Codes 1 to 4 give the same colour to both; any other code, such as 0 or
// 7, falls to the default, the only case where the two differ.
QColor boardColourOf(int boardColour, bool frame) {
    switch (boardColour) {
    case 1:
        return bgr(0x808000);
    case 2:
        return bgr(0x808080);
    case 3:
        return bgr(0x008000);
    case 4:
        return bgr(0xC00000);
    default:
        return frame ? bgr(0x008000) : bgr(0x808000);
    }
}

// The keys of the player's aids, for their buttons and their menu entries alike.
QKeySequence aidKey(Command aid) {
    // Undo and Hint have their own keys; every other command, Unseen included, gets Ctrl+L.
    // Buttons, shortcuts and menu entries all take their key from here, so they stay in agreement.
    switch (aid) {
    case Command::Undo:
        return QKeySequence(Qt::CTRL | Qt::Key_Z);
    case Command::Hint:
        return QKeySequence(Qt::CTRL | Qt::Key_I);
    default:
        return QKeySequence(Qt::CTRL | Qt::Key_L);
    }
}

} // namespace

GameWindow::GameWindow(Program& program)
    // Minimise and close only: without CustomizeWindowHint the desktop would add a
    // maximise button to this fixed-size window.
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_program(program), m_model(program.model()) {
    setObjectName(QStringLiteral("FrmMotrel"));
    // An accepted close destroys the window; closeEvent accepts only on the new-game path.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Motrellographe"));
    // The game is built in the model before any widget, and the window is built before the focus
    // style loops over m_commands, because buildCommands is what fills that array.
    guarded(m_program, location::kBuildGameWindow,
            [this] { m_model.change([](Game& game) { game.build(); }); });
    guarded(m_program, location::kBuildGameWindow, [this] { buildWindow(); });
    // The button that has the keyboard focus wears a clear frame, on every board colour.
    for (QPushButton* button : m_commands) {
        if (button != nullptr) {
            button->setStyleSheet(kFocusFrame);
        }
    }
    // Board colour needs m_board, m_scores and m_info, all made by buildWindow.
    guarded(m_program, location::kBuildGameWindow, [this] { applyBoardColour(); });
    guarded(m_program, location::kBuildGameWindow, [this] { loadSquares(); });
    guarded(m_program, location::kBuildGameWindow, [this] { loadPictures(); });
    // This first refresh runs before m_turns and m_computer exist. refreshTiles, undoAvailable and
    // hintAvailable test m_computer for null, so this pass treats the game as having no computer
    // opponent.
    refresh();
    addDisplaySizeControls(*this, *m_board, m_program);
    // A new display scale reloads the rack and tile pictures at the new pixel size, then redraws
    // every part.
    connect(&m_program, &Program::displayScaleChanged, this, [this] {
        loadPictures();
        refresh();
    });
    // From here on each model signal redraws only its own part: tiles, racks, scores (also on each
    // clock change), controls or caption.
    connect(&m_model, &GameModel::tilesChanged, this, &GameWindow::refreshTiles);
    connect(&m_model, &GameModel::racksChanged, this, &GameWindow::refreshRacks);
    connect(&m_model, &GameModel::scoresChanged, this, &GameWindow::refreshScores);
    connect(&m_model, &GameModel::clockChanged, this, &GameWindow::refreshScores);
    connect(&m_model, &GameModel::controlsChanged, this, &GameWindow::refreshControls);
    // Taking back and the hint depend on whose turn it is and where it stands.
    connect(&m_model, &GameModel::turnChanged, this, &GameWindow::refreshControls);
    // The computer given a player (or none) changes the caption.
    connect(&m_model, &GameModel::turnChanged, this, &GameWindow::refreshCaption);
    connect(&m_model, &GameModel::captionChanged, this, &GameWindow::refreshCaption);
    // The signal names which look changed, so only that part is reloaded. The tiles case also
    // redraws the tiles, through loadTiles.
    connect(&m_model, &GameModel::appearanceChanged, this, [this](GameModel::Look what) {
        switch (what) {
        case GameModel::Look::Tiles:
            loadTiles();
            break;
        case GameModel::Look::BoardColour:
            applyBoardColour();
            break;
        case GameModel::Look::Squares:
            loadSquares();
            break;
        }
    });

    // GameTurns is created after buildCommands, so the Count, Pass and Exchange buttons exist when
    // their clicks are wired to it.
    m_turns = new GameTurns(*this, m_program);
    connect(command(Command::Count), &QPushButton::clicked, m_turns, &GameTurns::countPoints);
    connect(command(Command::Pass), &QPushButton::clicked, m_turns, &GameTurns::pass);
    connect(command(Command::Exchange), &QPushButton::clicked, m_turns, &GameTurns::exchange);
    m_computer = new ComputerOpponent(*this, m_program);
    m_topFlight = new TopFlight(*this, m_program);
    // Against the top, the best placements wait for the draw's move (see refreshControls).
    connect(&m_model, &GameModel::turnChanged, this, &GameWindow::refreshControls);

    // A one-second repeating timer drives GameTurns::everySecond for the whole life of the window.
    m_secondTimer.setObjectName(QStringLiteral("TimerEpie"));
    m_secondTimer.setInterval(1000);
    connect(&m_secondTimer, &QTimer::timeout, m_turns, &GameTurns::everySecond);
    m_secondTimer.start();

    // The draw timer is single-shot: setUpStep and startDraw start it with a 100 ms delay, and
    // drawStep stops it first.
    m_drawTimer.setObjectName(QStringLiteral("TimJeton"));
    m_drawTimer.setSingleShot(true);
    connect(&m_drawTimer, &QTimer::timeout, this, &GameWindow::drawStep);

    // Half a second after construction, setUpStep begins the game. It in turn starts the draw
    // timer, so set-up always comes before the first draw.
    m_startTimer.setObjectName(QStringLiteral("TimDeb"));
    m_startTimer.setSingleShot(true);
    connect(&m_startTimer, &QTimer::timeout, this, &GameWindow::setUpStep);
    m_startTimer.start(500);

    new KeyboardPlay(*this, m_model);
}

GameWindow::~GameWindow() = default;

// Creates every child widget at its twips position. The slots and tiles start hidden and are
// filled and shown by the later load and refresh calls.
void GameWindow::buildWindow() {
    setFixedSize(twips::size(kWindowWidth, kWindowHeight));
    centreOnScreen(this);
    setAutoFillBackground(true);

    m_board = new BoardWidget(this);

    auto* logo = new QLabel(QStringLiteral("Motrellographe"), this);
    logo->setObjectName(QStringLiteral("LblLogo"));
    QFont logoFont = logo->font();
    logoFont.setPointSizeF(twips::points(18));
    logoFont.setBold(true);
    logoFont.setItalic(true);
    logo->setFont(logoFont);
    logo->setAlignment(Qt::AlignCenter);
    logo->setStyleSheet(QStringLiteral("color: white;"));
    logo->setGeometry(twips::rect(kRightLeft, 90, kRightWidth, 540));

    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("Info"));
    m_info->setAlignment(Qt::AlignCenter);
    m_info->setWordWrap(true);
    m_info->setAttribute(Qt::WA_TranslucentBackground);
    m_info->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // The message box is 3435 wide and centred in the column: (3720 - 3435) / 2 = 142 twips in,
    // with integer division dropping the half twip.
    m_info->setGeometry(twips::rect(kRightLeft + (kRightWidth - 3435) / 2, 720, 3435, 975));

    // Slots are indexed from 1 for both player and position, matching place::slot. They stay
    // hidden until refreshRacks shows a rack.
    for (int player = 1; player <= 2; ++player) {
        for (int k = 1; k <= kRackSize; ++k) {
            auto* slot = new StillPicture(this);
            slot->setObjectName(QStringLiteral("Boite%1(%2)").arg(player).arg(k));
            const Place at = place::slot(player, k);
            slot->setGeometry(twips::rect(at.left, at.top, place::kTileSize, place::kTileSize));
            slot->hide();
            m_slots[static_cast<std::size_t>(player)][static_cast<std::size_t>(k)] = slot;
        }
    }

    // Only the panel's top-left corner is set here; its size is the panel's own.
    m_scores = new ScorePanel(this);
    m_scores->move(twips::point(kRightLeft, 2450));

    buildCommands();

    // Tiles are numbered 1 to kTileCount and kept at the same index. Each reports its drops to
    // dropTile with the point in window pixels.
    for (int t = 1; t <= kTileCount; ++t) {
        auto* tile = new TileWidget(t, this);
        tile->hide();
        connect(tile, &TileWidget::dropped, this, &GameWindow::dropTile);
        m_tiles[static_cast<std::size_t>(t)] = tile;
    }

    // The focus sink, out of sight, so that no button keeps a focus frame.
    m_focusSink = new QPushButton(QStringLiteral("Focus"), this);
    m_focusSink->setObjectName(QStringLiteral("Foc"));
    m_focusSink->setGeometry(twips::rect(-3000, -3000, 300, 300));
    // Out of the Tab order: the window gives it the focus itself.
    m_focusSink->setFocusPolicy(Qt::NoFocus);

    // Working values kept out of sight: the move clock and the letters drawn onto each rack.
    for (const char* name : {"lblCommunication", "LblLJ1", "LblLJ2"}) {
        auto* hidden = new QLabel(this);
        hidden->setObjectName(QString::fromLatin1(name));
        hidden->setGeometry(twips::rect(-3000, -3000, 900, 300));
        m_hidden.push_back(hidden);
    }
}

// Registers the button under its Command in m_commands (at() throws for an index past the array)
// and gives it the common height of 390. With TabFocus a mouse click does not move the focus to
// it.
QPushButton* GameWindow::textButton(Command command, const char* name, const QString& caption,
                                    const QString& tip, int left, int top, int width) {
    auto* button = new QPushButton(caption, this);
    m_commands.at(static_cast<std::size_t>(command)) = button;
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    button->setGeometry(twips::rect(left, top, width, 390));
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// The geometry is relative to the group box: index 0 sits at 90 and each next one 480 further on.
// Index 3 spans 1530 to 1980, inside a four-button group 2100 wide.
QPushButton* GameWindow::pictureButton(Command command, const char* name, const QString& tip, QWidget* group,
                                       int index) {
    auto* button = new QPushButton(group);
    m_commands.at(static_cast<std::size_t>(command)) = button;
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    // A picture says nothing to a screen reader: the button is named by its purpose.
    button->setAccessibleName(tip);
    button->setIcon(commandIcon(button->objectName()));
    button->setIconSize(QSize(twips::pixels(22), twips::pixels(22)));
    button->setGeometry(twips::rect(90 + index * 480, 300, 450, 450));
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

void GameWindow::buildCommands() {
    // Two half-width columns with a 60 gap: half = (3720 - 60) / 2 = 1830 and right = kRightLeft +
    // 1890. Each row of two text buttons therefore ends at kRightLeft + 3720, the column's full
    // width.
    const int half = (kRightWidth - 60) / 2;
    const int right = kRightLeft + half + 60;
    QPushButton* point =
        textButton(Command::Count, "CmdPoint", QStringLiteral("Compter les points"),
                   QStringLiteral("Compter les points du mot réalisé"), kRightLeft, 4020, kRightWidth);
    QFont bold = point->font();
    bold.setBold(true);
    point->setFont(bold);
    textButton(Command::Tidy, "CmdRange", QStringLiteral("Ranger les jetons"),
               QStringLiteral("Ranger les jetons déplacés dans le chevalet"), kRightLeft, 4470, half);
    textButton(Command::Remaining, "CmdReste", QStringLiteral("Lettres restantes"),
               QStringLiteral("Lettres non encore tirées"), right, 4470, half);
    textButton(Command::Exchange, "CmdEchange", QStringLiteral("Echanger lettres"),
               QStringLiteral("Echanger une ou plusieurs lettres"), kRightLeft, 4920, half);
    textButton(Command::Pass, "CmdPasse", QStringLiteral("Passer son tour"),
               QStringLiteral("Le joueur passe son tour"), right, 4920, half);
    textButton(Command::History, "CmdRecap1", QStringLiteral("Historique"),
               QStringLiteral("Historique de la partie"), kRightLeft, 5370, half);
    QPushButton* newGame = textButton(Command::NewGame, "CmdNew", QStringLiteral("Nouvelle partie"),
                                      QStringLiteral("Débuter une nouvelle partie"), right, 5370, half);
    connect(newGame, &QPushButton::clicked, this, &GameWindow::newGame);
    connect(command(Command::Tidy), &QPushButton::clicked, this, &GameWindow::tidyRack);
    connect(command(Command::Remaining), &QPushButton::clicked, this, &GameWindow::remainingLetters);
    connect(command(Command::History), &QPushButton::clicked, this, [this] {
        m_focusSink->setFocus();
        m_program.showHistory();
    });

    struct Group {
        const char* title;
        int left, top, count;
    };
    struct Picture {
        Command command;
        const char* name;
        const char* tip;
        int group;
    };
    // A group is 180 wide plus 480 per button: 2100 for the four utilities and 1620 for the
    // others. The right-hand groups start at +2070 and end at +3690, inside kRightWidth.
    const Group groups[] = {{"Utilitaires", kRightLeft, kToolsTop, 4},
                            {"Parties", kRightLeft + 2070, kToolsTop, 3},
                            {"Aide-Impression", kRightLeft, 6990, 3},
                            {"Programme", kRightLeft + 2070, 6990, 3}};
    const Picture pictures[] = {
        {Command::AllWords, "CmdCherche", "Tous les mots possibles", 0},
        {Command::Dictionary, "CmdDico", "Dictionnaire", 0},
        {Command::PatternSearch, "CmdUtilit", "Utilitaire de recherche de mots", 0},
        {Command::HardWords, "CmdDures", "Les \"dures\" du motrelle", 0},
        {Command::Open, "CmdOuvre", "Ouvrir une partie enregistrée", 1},
        {Command::Save, "CmdEnreg", "Enregistrer une partie", 1},
        {Command::Delete, "CmdSupp", "Supprimer une partie enregistrée", 1},
        {Command::Help, "CmdAide", "Aide du programme", 2},
        {Command::About, "CmdAp", "A propos de Motrellographe", 2},
        {Command::Print, "CmdPrint", "Imprimer la grille", 2},
        {Command::BestScores, "CmdMeilleur", "Meilleurs scores", 3},
        {Command::Options, "CmdOp", "Options du programme", 3},
        {Command::Quit, "CmdQuitte", "Quitter le programme", 3},
    };
    QGroupBox* boxes[4]{};
    for (int g = 0; g < 4; ++g) {
        boxes[g] = new QGroupBox(QString::fromUtf8(groups[g].title), this);
        boxes[g]->setObjectName(QStringLiteral("Grp%1").arg(g + 1));
        boxes[g]->setGeometry(twips::rect(groups[g].left, groups[g].top, 180 + groups[g].count * 480, 870));
        boxes[g]->setStyleSheet(QStringLiteral("QGroupBox { color: white; }"));
    }
    // index counts the buttons placed in each group, so the order of the pictures within a group
    // sets their left-to-right order.
    int index[4] = {0, 0, 0, 0};
    for (const Picture& p : pictures) {
        pictureButton(p.command, p.name, QString::fromUtf8(p.tip), boxes[p.group], index[p.group]++);
    }
    // "Meilleurs placements" belongs with the utilities, but their group is full: its picture
    // button stands under the groups, where the window shows nothing else, with its name beside it.
    auto* top = new QPushButton(this);
    m_commands.at(static_cast<std::size_t>(Command::TopPlacements)) = top;
    top->setObjectName(QStringLiteral("CmdTop"));
    top->setToolTip(QString::fromUtf8(kTopPlacementsTip));
    top->setAccessibleName(QStringLiteral("Meilleurs placements"));
    top->setIcon(commandIcon(top->objectName()));
    top->setIconSize(QSize(twips::pixels(22), twips::pixels(22)));
    top->setGeometry(twips::rect(kRightLeft + 90, 7950, 450, 450));
    top->setFocusPolicy(Qt::TabFocus);
    auto* topCaption = new QLabel(QStringLiteral("Meilleurs placements"), this);
    topCaption->setObjectName(QStringLiteral("LblCmdTop"));
    topCaption->setStyleSheet(QStringLiteral("color: white;"));
    topCaption->setGeometry(twips::rect(kRightLeft + 630, 7950, 2400, 450));
    // When the word list cannot give placements, the button stays disabled for good.
    // m_topPlacementsAvailable keeps it off in refreshControls, which then leaves this explanatory
    // tooltip in place, and the same flag also keeps the hint off.
    if (const QString unavailable = topPlacementsUnavailable(m_program.state().words);
        !unavailable.isEmpty()) {
        m_topPlacementsAvailable = false;
        top->setEnabled(false);
        top->setToolTip(unavailable);
    }
    // The player's aids stand in the same row, after the name of the best placements, which
    // takes two lines so that the row holds them all; each aid has its key as well.
    topCaption->setWordWrap(true);
    // The caption wraps at its space, so it needs the width of its widest word: that width in
    // pixels, turned into twips, plus a 90 margin. The second setGeometry narrows the label to
    // that width.
    const QFontMetrics captionMetrics = topCaption->fontMetrics();
    int captionPx = 0;
    for (const QString& word : topCaption->text().split(QLatin1Char(' '))) {
        captionPx = std::max(captionPx, captionMetrics.horizontalAdvance(word));
    }
    const int captionWidth = twips::fromPx(captionPx) + 90;
    topCaption->setGeometry(twips::rect(kRightLeft + 630, 7950, captionWidth, 450));
    struct Aid {
        Command command;
        const char* name;
        const char* tip;
        void (GameWindow::*run)();
    };
    const Aid aids[] = {
        {Command::Undo, "CmdAnnulerCoup", "Annuler le coup", &GameWindow::undoMove},
        {Command::Hint, "CmdIndice", "Indice : le meilleur coup, pas à pas", &GameWindow::hint},
        {Command::Unseen, "CmdNonVues", "Lettres non vues", &GameWindow::showUnseenLetters},
    };
    // The aids start 90 past the caption and step 480 apart, each 450 wide, on the same row as the
    // best-placements button.
    int aidLeft = kRightLeft + 630 + captionWidth + 90;
    for (const Aid& aid : aids) {
        auto* button = new QPushButton(this);
        m_commands.at(static_cast<std::size_t>(aid.command)) = button;
        button->setObjectName(QString::fromLatin1(aid.name));
        button->setToolTip(QString::fromUtf8(aid.tip) + QStringLiteral(" (") +
                           aidKey(aid.command).toString(QKeySequence::NativeText) + QStringLiteral(")"));
        // A picture says nothing to a screen reader: the button is named by its purpose.
        button->setAccessibleName(QString::fromUtf8(aid.tip));
        button->setIcon(commandIcon(button->objectName()));
        button->setIconSize(QSize(twips::pixels(22), twips::pixels(22)));
        button->setGeometry(twips::rect(aidLeft, 7950, 450, 450));
        button->setFocusPolicy(Qt::TabFocus);
        aidLeft += 480;
        // The member pointer is copied so the lambdas hold it by value; the loop's reference
        // points into a local array that is gone once this method returns.
        const auto run = aid.run;
        connect(button, &QPushButton::clicked, this, [this, run] { (this->*run)(); });
        // Each aid also gets a window-wide key. Unlike addDesktopShortcuts, the key calls the
        // method directly; undoMove and hint check their own availability.
        auto* shortcut = new QShortcut(aidKey(aid.command), this);
        shortcut->setObjectName(QStringLiteral("Raccourci") + button->objectName());
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, run] { (this->*run)(); });
    }
    // The end-of-game button is never shown, but its click is wired below to runEndOfGame.
    auto* sco = new QPushButton(QStringLiteral("Fin de partie"), this);
    m_commands.at(static_cast<std::size_t>(Command::EndOfGame)) = sco;
    sco->setObjectName(QStringLiteral("CmdSco"));
    sco->hide();

    connect(command(Command::Quit), &QPushButton::clicked, this, &GameWindow::quit);
    // The picture buttons: each gives the focus to the sink first, then opens its tool.
    const auto opens = [this](Command c, auto open) {
        connect(command(c), &QPushButton::clicked, this, [this, open] {
            m_focusSink->setFocus();
            open();
        });
    };
    opens(Command::Help, [this] { m_program.showHelp(); });
    opens(Command::About, [this] { m_program.showAbout(); });
    opens(Command::AllWords, [this] { showAllWords(m_program, *this); });
    opens(Command::Dictionary, [this] { showWordLookup(m_program, this); });
    opens(Command::PatternSearch, [this] { showPatternSearch(m_program, this); });
    opens(Command::HardWords, [this] { showHardWords(m_program, this); });
    opens(Command::TopPlacements, [this] { showTopPlacements(m_program, *this); });
    opens(Command::Open, [this] { openSavedGame(m_program, *this); });
    opens(Command::Save, [this] { saveGame(m_program, *this); });
    opens(Command::Delete, [this] { deleteSavedGame(m_program, *this); });
    opens(Command::Print, [this] { showPrintPreview(m_program, *this); });
    opens(Command::BestScores, [this] { showBestScores(m_program, this); });
    opens(Command::Options, [this] { showOptionsWindow(m_program, *this); });
    connect(sco, &QPushButton::clicked, this, [this] { runEndOfGame(m_program, *this); });
    // Called once every button exists and has its tooltip, because each shortcut appends its key
    // to that tooltip.
    addDesktopShortcuts();
    // "Analyse de la partie" has its key and its menu entry, no button.
    auto* analysis = new QShortcut(analysisKey(), this);
    analysis->setObjectName(QStringLiteral("RaccourciAnalyse"));
    analysis->setContext(Qt::WindowShortcut);
    connect(analysis, &QShortcut::activated, this,
            [this] { showGameAnalysis(m_program, *this, m_analysis); });
}

void GameWindow::addDesktopShortcuts() {
    // The keys a desktop player expects, each doing what its button does (and only
    // when the button would take a click); its tooltip names the key.
    const struct {
        Command command;
        QKeySequence key;
    } keys[] = {
        {Command::Help, QKeySequence(Qt::Key_F1)},
        {Command::NewGame, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {Command::Open, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {Command::Save, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {Command::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {Command::Print, QKeySequence(Qt::CTRL | Qt::Key_P)},
    };
    for (const auto& k : keys) {
        QPushButton* target = command(k.command);
        target->setToolTip(
            QStringLiteral("%1 (%2)").arg(target->toolTip(), k.key.toString(QKeySequence::NativeText)));
        auto* shortcut = new QShortcut(k.key, this);
        shortcut->setObjectName(QStringLiteral("Raccourci") + target->objectName());
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, target, [target] {
            // The key does nothing while its button is disabled or hidden, so a shortcut never
            // does what a click could not. The connection's context is the button, so it goes when
            // the button does.
            if (target->isEnabled() && target->isVisibleTo(target->window())) {
                target->click();
            }
        });
    }
}

QMenu* GameWindow::gameMenu() {
    // Built afresh on each call, with the display-size entries first. Each entry's enabled state
    // is read at that moment from the window and the matching button, and nothing here updates it
    // afterwards.
    QMenu* menu = displaySizeMenu(m_program, this);
    // The player's aids, as their buttons offer them.
    menu->addSeparator();
    const struct {
        Command command;
        const char* name;
        const char* text;
        void (GameWindow::*run)();
    } aids[] = {
        {Command::Undo, "MnuAnnulerCoup", "Annuler le coup", &GameWindow::undoMove},
        {Command::Hint, "MnuIndice", "Indice", &GameWindow::hint},
        {Command::Unseen, "MnuNonVues", "Lettres non vues", &GameWindow::showUnseenLetters},
    };
    for (const auto& aid : aids) {
        QAction* action = menu->addAction(QString::fromUtf8(aid.text));
        action->setObjectName(QString::fromLatin1(aid.name));
        action->setShortcut(aidKey(aid.command));
        action->setShortcutVisibleInContextMenu(true);
        action->setEnabled(isEnabled() && command(aid.command)->isEnabled());
        const auto run = aid.run;
        connect(action, &QAction::triggered, this, [this, run] { (this->*run)(); });
    }
    QAction* analysis = menu->addAction(QStringLiteral("Analyse de la partie"));
    analysis->setObjectName(QStringLiteral("MnuAnalyse"));
    analysis->setShortcut(analysisKey());
    analysis->setShortcutVisibleInContextMenu(true);
    analysis->setEnabled(isEnabled());
    connect(analysis, &QAction::triggered, this, [this] { showGameAnalysis(m_program, *this, m_analysis); });
    // Resigning is offered in Classic games only and goes to GameTurns::resign.
    if (m_model.state().gameMode == GameMode::Classic) {
        menu->addSeparator();
        QAction* resign = menu->addAction(QStringLiteral("Abandonner la partie..."));
        resign->setObjectName(QStringLiteral("MnuAbandon"));
        resign->setToolTip(
            QStringLiteral("Le joueur qui a la main abandonne : son adversaire gagne la partie"));
        resign->setEnabled(isEnabled() && m_model.game().canResign());
        connect(resign, &QAction::triggered, m_turns, &GameTurns::resign);
    }
    return menu;
}

void GameWindow::contextMenuEvent(QContextMenuEvent* event) {
    // popup returns at once, so the menu frees itself through WA_DeleteOnClose when it closes.
    QMenu* menu = gameMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// The window's palette takes the colour without the frame flag and the board's background takes it
// with the flag. Both read the current options and settings, so calling this again after a change
// is enough.
void GameWindow::applyBoardColour() {
    const int colour = m_program.state().options.boardColour;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, boardColourOf(colour, false));
    setPalette(palette);
    m_board->setBackground(boardColourOf(colour, true));
    // "Contraste élevé": the message and the scores stand on black.
    const bool highContrast = m_program.state().settings.highContrast;
    m_scores->setHighContrast(highContrast);
    m_info->setStyleSheet(highContrast ? QStringLiteral("color: white; background: black;")
                                       : QStringLiteral("color: white; background: transparent;"));
}

void GameWindow::loadSquares() {
    m_board->loadSquares(m_program.state().options.squareColour);
}

void GameWindow::loadTiles() {
    const Options& o = m_program.state().options;
    // Patterns outside 1 to 3 fall back to 1. The same rack picture fills every slot of both
    // racks, then the tiles are redrawn over them.
    const int pattern = o.rackPattern >= 1 && o.rackPattern <= 3 ? o.rackPattern : 1;
    const QPixmap rack =
        Pictures::named(QStringLiteral("10%1CHEVALET").arg(pattern), twips::px(place::kTileSize));
    for (int player = 1; player <= 2; ++player) {
        for (int k = 1; k <= kRackSize; ++k) {
            m_slots[static_cast<std::size_t>(player)][static_cast<std::size_t>(k)]->setPixmap(rack);
        }
    }
    refreshTiles();
}

void GameWindow::loadPictures() {
    // The square tags are fixed by the board's layout; only the pictures remain to load.
    loadTiles();
}

// Redraws every part, each read afresh from the model; undoMove calls it after its change.
void GameWindow::refresh() {
    refreshCaption();
    refreshScores();
    refreshRacks();
    refreshTiles();
    refreshControls();
}

void GameWindow::refreshCaption() {
    QString caption = QString::fromStdString(m_model.table().caption);
    const GameState& g = m_model.state();
    // Against the computer the window says whom the player faces: its name and strength.
    const QString computer = g.computerPlayer != 0 && g.gameMode == GameMode::Classic
                                 ? QString::fromStdString(computerNameWithStrength(g.computerStrength))
                                 : QString();
    if (!computer.isEmpty()) {
        caption += QStringLiteral(" - ") + computer;
    }
    setWindowTitle(caption);
    for (int player = 1; player <= 2; ++player) {
        m_scores->setNameTip(player, player == g.computerPlayer ? computer : QString());
    }
}

void GameWindow::refreshScores() {
    const GameState& g = m_model.state();
    const Table& table = m_model.table();
    m_info->setText(withLineFeeds(QString::fromStdString(table.info)));
    m_scores->showScores(table, QString::fromStdString(g.playerName1), QString::fromStdString(g.playerName2),
                         table.drawShownDuringExchange.value_or(g.drawNumber), g.gameMode == GameMode::Top);
    // Matched by position to m_hidden as built in buildWindow; the loop runs over m_hidden's size,
    // three.
    const std::string* values[] = {&table.moveClock, &table.rackLetters1, &table.rackLetters2};
    for (std::size_t i = 0; i < m_hidden.size(); ++i) {
        m_hidden[i]->setText(QString::fromStdString(*values[i]));
    }
}

// Spans from kToolsTop to the bottom of the window across the right column, so the best-placements
// row under the groups lies inside it.
QRect GameWindow::toolsArea() const {
    // The four groups of picture buttons and "Meilleurs placements" under them.
    return twips::rect(kRightLeft, kToolsTop, kRightWidth, kWindowHeight - kToolsTop);
}

void GameWindow::startDraw() {
    // Against the top, the next draw waits for the top's tiles to land.
    m_topFlight->layTheTop([this] { m_drawTimer.start(100); });
}

void GameWindow::focusSink() {
    m_focusSink->setFocus();
}

void GameWindow::restartMoveClockSoon() {
    m_turns->restartClockSoon();
}

// Every tile is redrawn from the table. A tile the computer hides is hidden after showTile, so the
// hiding wins over what showTile did.
void GameWindow::refreshTiles() {
    const Options& o = m_program.state().options;
    m_board->showLetters(m_model.table().tiles);
    const int aspect = o.tileAspect >= 1 && o.tileAspect <= 3 ? o.tileAspect : 1;
    for (int t = 1; t <= kTileCount; ++t) {
        if (TileWidget* tile = m_tiles[static_cast<std::size_t>(t)]) {
            tile->setHighContrast(m_program.state().settings.highContrast);
            tile->showTile(m_model.table().tiles[t], aspect, o.boldValues == 1);
            if (m_computer != nullptr && m_computer->hidesTile(t)) {
                tile->hide(); // the computer's letters stay out of sight
            }
        }
    }
}

// Each slot's visibility follows the table's flag for its rack.
void GameWindow::refreshRacks() {
    for (int k = 1; k <= kRackSize; ++k) {
        m_slots[1][static_cast<std::size_t>(k)]->setVisible(m_model.table().rack1Shown);
        m_slots[2][static_cast<std::size_t>(k)]->setVisible(m_model.table().rack2Shown);
    }
}

void GameWindow::refreshControls() {
    const Controls& c = m_model.table().controls;
    // While the computer plays, the commands that act on the game or would show its
    // rack wait.
    const bool free = !c.computerPlays;
    command(Command::Count)->setEnabled(free && c.countEnabled);
    command(Command::Tidy)->setEnabled(free && c.tidyEnabled);
    command(Command::Exchange)->setEnabled(free && c.exchangeEnabled);
    command(Command::Pass)->setEnabled(free && c.passEnabled);
    command(Command::Save)->setEnabled(free && c.saveEnabled);
    command(Command::Remaining)->setEnabled(free && c.remainingEnabled);
    for (const Command other :
         {Command::Open, Command::Delete, Command::AllWords, Command::Print, Command::Options}) {
        command(other)->setEnabled(free);
    }
    // Against the top, the best placements of a draw being played would give its answer
    // away: they wait until the draw's move is validated (or the game is over), and a
    // window left open goes when the next draw begins.
    const GameState& g = m_model.state();
    // The answer is hidden in a Top game that is not over and whose phase is anything but Drawing.
    // So, against the top, the button can be enabled only while the phase is Drawing or once the
    // game is over.
    const bool answerHidden =
        g.gameMode == GameMode::Top && !g.gameOver && m_model.game().phase() != TurnPhase::Drawing;
    QPushButton* top = command(Command::TopPlacements);
    top->setEnabled(free && m_topPlacementsAvailable && !answerHidden);
    // When placements are unavailable, the tooltip from buildCommands, which says why, is kept.
    if (m_topPlacementsAvailable) {
        top->setToolTip(g.gameMode == GameMode::Top ? QString::fromUtf8(kTopPlacementsWaitTip)
                                                    : QString::fromUtf8(kTopPlacementsTip));
    }
    if (answerHidden) {
        if (QWidget* open = m_program.kept().bestPlacements; open != nullptr && open->isVisible()) {
            open->close();
        }
    }
    command(Command::Undo)->setEnabled(undoAvailable());
    command(Command::Hint)->setEnabled(hintAvailable());
}

bool GameWindow::undoAvailable() const {
    // Undo needs the game's consent, no computer move under way, no pending draw and, when a
    // computer opponent exists, that it is not busy.
    return m_model.game().canUndo() && !m_model.table().controls.computerPlays && !drawPending() &&
           (m_computer == nullptr || !m_computer->busy());
}

void GameWindow::undoMove() {
    // The focus goes to the sink even when nothing is undone. A key press can reach here while the
    // button is disabled, hence the check.
    m_focusSink->setFocus();
    if (!undoAvailable()) {
        return;
    }
    m_model.change([](Game& game) { game.undo(); });
    refresh();
}

bool GameWindow::hintAvailable() const {
    // The same conditions as undo, plus placements being available at all and the game offering a
    // hint.
    return m_topPlacementsAvailable && m_model.game().hintOffered() &&
           !m_model.table().controls.computerPlays && !drawPending() &&
           (m_computer == nullptr || !m_computer->busy());
}

void GameWindow::hint() {
    m_focusSink->setFocus();
    if (!hintAvailable()) {
        return;
    }
    // The board and the player's tiles stay the same through a turn: the top is
    // searched once a turn.
    if (!m_hintSearched || m_hintTurn != m_model.game().turnNumber()) {
        const Table& table = m_model.table();
        const std::shared_ptr<const LexiconIndex> index = m_program.index();
        m_hintTop = MoveGenerator(*index).best(BoardLetters::fixedTiles(table),
                                               playableRack(table, rackOfPlayerToMove(m_model.state())),
                                               GeneratorOptions{m_program.state().options.sevenTileBonus});
        m_hintTurn = m_model.game().turnNumber();
        m_hintSearched = true;
    }
    m_model.change([this](Game& game) { game.takeHint(m_hintTop); });
}

void GameWindow::showUnseenLetters() {
    m_focusSink->setFocus();
    // The window is placed only when it is first made; later requests reuse it where it stands.
    const bool made = !m_unseen;
    if (made) {
        m_unseen = new UnseenLettersWindow(m_program, this);
        // Beside the game window on the right when the screen has room, else over its right edge.
        const QScreen* screen = this->screen();
        const QRect area = screen != nullptr ? screen->availableGeometry() : QRect();
        const QRect game = frameGeometry();
        // Example: the game's frame ends at x = 1000, the window is 300 wide and the screen ends
        // at 1200. 1001 + 300 = 1301 passes 1200, so the window starts at 1000 - 300 = 700, over
        // the game's right edge. With no screen the area is empty and the window always goes to
        // the right.
        int left = game.right() + 1;
        if (!area.isEmpty() && left + m_unseen->width() > area.right()) {
            left = game.right() - m_unseen->width();
        }
        m_unseen->move(left, game.top());
    }
    // follow runs on every request, not only on creation; the window is then shown and raised.
    m_unseen->follow();
    m_unseen->show();
    m_unseen->raise();
}

void GameWindow::setUpStep() {
    // Stopping the single-shot timer first keeps this from running a second time. An announcement
    // returned by set-up is shown with no parent widget before the set-up is finished.
    m_startTimer.stop();
    std::optional<Message> announcement;
    guarded(m_program, location::kGameStartTimer, [this, &announcement] {
        announcement = m_model.change([](Game& game) { return game.setUp(); });
    });
    if (announcement) {
        m_program.prompter().message(nullptr, *announcement);
    }
    // The move clock starts only once the announcement is closed.
    guarded(m_program, location::kGameStartTimer,
            [this] { m_model.change([](Game& game) { game.finishSetUp(); }); });
    m_drawTimer.start(100);
}

void GameWindow::drawStep() {
    // The outcome's flags are acted on in a fixed order: show the window, run the
    // remaining-letters step, end the game, then open a saved game. More than one may be set.
    m_drawTimer.stop();
    DrawOutcome outcome;
    guarded(m_program, location::kDrawTiles,
            [this, &outcome] { outcome = m_model.change([](Game& game) { return game.draw(); }); });
    if (outcome.showWindow) {
        show();
    }
    if (outcome.remainingLettersStep) {
        runRemainingLettersStep();
    }
    if (outcome.endOfGame) {
        endOfGame();
    }
    if (outcome.openSavedGame) {
        openSavedGame(m_program, *this);
    }
}

void GameWindow::endOfGame() {
    runEndOfGame(m_program, *this);
}

void GameWindow::dropTile(int tile, QPoint windowPoint) {
    // The drop point is turned into twips and tested against the board first; squareUnder gives 0
    // off the board.
    const int x = twips::fromPx(windowPoint.x());
    const int y = twips::fromPx(windowPoint.y());
    if (const int square = place::squareUnder(x, y); square != 0) {
        const Drop drop =
            m_model.change([tile, square](Game& game) { return game.dropOnSquare(tile, square); });
        // A drop the game accepts may first need the blank's letter, which is asked for before
        // finishDrop. The tiles are redrawn whether or not the drop is kept.
        if (drop != Drop::Ignored) {
            if (drop == Drop::NeedsBlankLetter) {
                askBlankLetter(tile);
            }
            m_model.change([tile, square](Game& game) { game.finishDrop(tile, square); });
        }
        refreshTiles();
        return;
    }
    // Only the slots of the rack of the player to move are shown, so only they take a tile.
    const Table& table = m_model.table();
    // Rack 1 is taken when both flags are set. With neither shown, player is 0, slotUnder is never
    // called and the drop changes nothing.
    const int player = table.rack1Shown ? 1 : (table.rack2Shown ? 2 : 0);
    if (const int k = player != 0 ? place::slotUnder(player, x, y) : 0; k != 0) {
        m_model.change([tile, player, k](Game& game) { game.dropOnSlot(tile, player, k); });
    }
    // A refused drop leaves the game as it was: the tile goes back where it lies.
    refreshTiles();
}

void GameWindow::askBlankLetter(int tile) {
    // There is no way out but giving a letter.
    for (;;) {
        const std::optional<QString> answer =
            m_program.prompter().input(this, QString::fromUtf8(kBlankLetterPrompt),
                                       QString::fromUtf8(kProgramTitle), QString(), std::nullopt);
        // A cancelled input becomes an empty string and is checked like any other answer, so
        // cancelling only brings back the error and then the prompt.
        const BlankLetterAnswer checked = checkBlankLetter(answer.value_or(QString()).toStdString());
        if (checked.letter) {
            m_model.change(
                [tile, letter = *checked.letter](Game& game) { game.giveBlankLetter(tile, letter); });
            return;
        }
        m_program.prompter().message(this, *checked.error);
    }
}

void GameWindow::tidyRack() {
    m_focusSink->setFocus();
    // The focus leaves the Tidy button before the game puts the moved tiles back on the rack.
    guarded(m_program, location::kTidyRack, [this] { m_model.change([](Game& game) { game.tidyRack(); }); });
}

void GameWindow::remainingLetters() {
    m_focusSink->setFocus();
    runRemainingLettersStep(true);
}

// asked is true when the player pressed the button; drawStep calls this without it. When every
// letter has been drawn, only that message is shown and neither window opens.
void GameWindow::runRemainingLettersStep(bool asked) {
    const RemainingOutcome outcome =
        m_model.change([asked](Game& game) { return game.remainingLetters(asked); });
    if (outcome.allDrawn) {
        m_program.prompter().message(this, *outcome.allDrawn);
        return;
    }
    if (outcome.openLettersWindow) {
        // The letters window gets this window as parent; no pointer to it is kept.
        new RemainingLettersWindow(outcome.letters, this);
    }
    if (outcome.openManualDraw) {
        openManualDraw(m_program, *this, outcome);
    }
}

void GameWindow::newGame() {
    // With unsaved changes and Yes, a successful save or one the player cancelled drops the
    // unsaved flag and goes on, while a failed save returns and keeps the game. With No the flag
    // stays set.
    if (m_model.state().unsavedChanges) {
        m_focusSink->setFocus();
        const MessageAnswer answer =
            m_program.prompter().message(this, Message{kLeaveQuestion.toStdString(), kProgramTitle,
                                                       MessageIcon::Question, MessageButtons::YesNo});
        if (answer == MessageAnswer::Yes) {
            // A save that could not be written was reported: the game stays rather than being lost.
            if (!saveBeforeLeaving() && !m_model.turn().saveCancelled) {
                return;
            }
            m_model.change([](Game& game) { game.dropUnsavedChanges(); });
        }
    }
    // The new-game flag is set before close, so closeEvent takes its new-game branch, which
    // accepts without asking, instead of the quit question. The word tools and the best-scores
    // window close as well.
    m_program.showGameTypeWindow();
    m_model.change([](Game& game) { game.setNewGameRequested(true); });
    closeWordTools(m_program);
    m_program.closeKeptWindow(m_program.kept().bestScores);
    close();
}

void GameWindow::quit() {
    // Closing goes through closeEvent, which decides whether the program ends.
    m_focusSink->setFocus();
    close();
}

// Writes the options file and reports a RuntimeError to the player; writeOptionsQuietly writes the
// same file and drops the error.
void GameWindow::writeOptions() {
    try {
        lettrix::writeOptions(m_program.appFile(QString::fromLatin1(kOptionsFileName)).toStdString(),
                              m_program.state().options);
    } catch (const RuntimeError& failure) {
        m_program.prompter().message(this,
                                     Message{std::string("Impossible d'enregistrer le fichier Option.ret.") +
                                                 text::kCrLf + failure.what(),
                                             kProgramTitle, MessageIcon::Critical, MessageButtons::Ok});
    }
}

void GameWindow::writeOptionsQuietly() {
    try {
        lettrix::writeOptions(m_program.appFile(QString::fromLatin1(kOptionsFileName)).toStdString(),
                              m_program.state().options);
    } catch (const RuntimeError&) {
        // Nobody is left to be told.
    }
}

// True when saveGame reports the game saved; callers treat false as a failed or cancelled save.
bool GameWindow::saveBeforeLeaving() {
    return saveGame(m_program, *this);
}

void GameWindow::closeEvent(QCloseEvent* event) {
    // The options are written on every close attempt, even one later cancelled. Apart from the
    // new-game case the event is always ignored: the window does not close itself here, and the
    // program's end goes through endProgram.
    writeOptions();
    if (m_model.state().newGameRequested) {
        m_program.closeHistory();
        m_model.change([](Game& game) { game.leaveForNewGame(); });
        event->accept();
        return;
    }
    Prompter& prompter = m_program.prompter();
    // With unsaved changes, Cancel keeps everything, and Yes with a failed save keeps the game
    // with its changes marked unsaved. Yes with a save, or No, ends the program without the plain
    // quit question.
    if (m_model.state().unsavedChanges) {
        const MessageAnswer answer =
            prompter.message(this, Message{kLeaveQuestion.toStdString(), kProgramTitle, MessageIcon::Question,
                                           MessageButtons::YesNoCancel});
        if (answer == MessageAnswer::Cancel) {
            event->ignore();
            return;
        }
        if (answer == MessageAnswer::Yes && !saveBeforeLeaving()) {
            m_model.change([](Game& game) { game.keepUnsavedChanges(); });
            event->ignore();
            return;
        }
        event->ignore();
        m_program.endProgram();
        return;
    }
    // Without unsaved changes the player still confirms quitting; Cancel leaves the game running.
    const MessageAnswer answer =
        prompter.message(this, Message{"Quitter le programme ?            ", "", MessageIcon::Question,
                                       MessageButtons::OkCancel});
    event->ignore();
    if (answer == MessageAnswer::Ok) {
        m_program.endProgram();
    }
}

} // namespace lettrix

/*
 * Builds and runs the start window where the player chooses a kind of game: four radio options,
 * each revealing its own frame of name boxes with a Jouer button, plus Info, Quitter, opening a
 * saved game and the manual-draw box. Choosing a kind grows the window from 4560 to 6285 twips
 * high and puts that kind's frame where the description box stood. Jouer hands the typed names to
 * the rules; on success commonStart opens the game window and closes this one, and m_starting
 * tells closeEvent not to end the program. Names are filtered as they are typed, and the
 * computer-opponent choice is saved to the settings.
 */
#include "windows/game/GameTypeWindow.h"

#include "engine/game/GameSetup.h"
#include "engine/players/ComputerPlayer.h"
#include "engine/records/Text.h"
#include "windows/base/GameModel.h"
#include "windows/base/Program.h"
#include "windows/base/Twips.h"
#include "windows/base/WindowParts.h"
#include "windows/base/WindowPlacement.h"
#include "windows/pictures/CommandIcons.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

namespace lettrix {
namespace {

// Window sizes in twips: the width is fixed, and the height grows once a kind is chosen.
constexpr int kWidth = 5700;
constexpr int kHeightBefore = 4560;
constexpr int kHeightAfter = 6285;
constexpr int kLowerTop = 3240; // the description box and the three frames share this place

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}
std::string ss(const QString& s) {
    return s.toStdString();
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    return l;
}

} // namespace

// The window is deleted when closed (WA_DeleteOnClose), so its state lasts only until it closes.
GameTypeWindow::GameTypeWindow(Program& program)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_program(program) {
    setObjectName(QStringLiteral("FrmBDema"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("   "));
    // The title bar stays blank; a screen reader still names the window.
    setAccessibleName(QStringLiteral("Choix du type de partie"));
    // autoFillBackground makes the palette's Window colour, the grey set below, paint the
    // background.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(palette);
    setFixedSize(twips::size(kWidth, kHeightBefore));

    // buildChoice creates m_manualDraw and m_focusSink and buildFrames the name boxes, so both run
    // before the options are copied in; buildComputerChoice comes last as it reads m_classicName2,
    // m_frames and m_manualDraw.
    buildChoice();
    buildFrames();

    const Options& o = m_program.state().options;
    m_soloName->setText(qs(o.soloName));
    m_classicName1->setText(qs(o.classicName1));
    m_classicName2->setText(qs(o.classicName2));
    m_duplicateName1->setText(qs(o.duplicateName1));
    m_duplicateName2->setText(qs(o.duplicateName2));
    // manualDraw is stored as an int; only 1 ticks the box.
    m_manualDraw->setChecked(o.manualDraw == 1);
    // The one-player box always opens with this name; the remembered one is still written back.
    m_soloName->setText(QStringLiteral("Ilvan"));
    m_topName->setText(QStringLiteral("Ilvan"));
    buildComputerChoice();
    centreOnScreen(this);
}

void GameTypeWindow::buildChoice() {
    auto* title = label(this, "LblTitre", QStringLiteral("Motrellographe"), twips::rect(0, 90, kWidth, 540));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(twips::points(16));
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: #800000;"));

    auto* choose = label(this, "Lbl(5)", QStringLiteral("Sélectionnez un type de partie à jouer"),
                         twips::rect(240, 690, 5220, 300));
    QFont bold = choose->font();
    bold.setBold(true);
    choose->setFont(bold);

    struct Kind {
        const char* name;
        const char* caption;
        const char* tip;
        GameMode mode;
    };
    const Kind kinds[] = {
        {"Opt1", "Entraînement.", "Entraînement personnel au jeu de motrelle.", GameMode::Training},
        {"Opt2", "Classique", "Partie de motrelle classique à deux joueurs.", GameMode::Classic},
        {"Opt3", "Duplicate", "Partie de motrelle duplicate à deux joueurs.", GameMode::Duplicate},
    };
    // The first three options stack 360 twips apart: tops at 1080, 1440 and 1800. chooseKind
    // checks m_opt[i] when the mode's value equals i + 1, so this order must follow GameMode's
    // values.
    for (int i = 0; i < 3; ++i) {
        auto* opt = new QRadioButton(QString::fromUtf8(kinds[i].caption), this);
        opt->setObjectName(QString::fromLatin1(kinds[i].name));
        opt->setToolTip(QString::fromUtf8(kinds[i].tip));
        opt->setGeometry(twips::rect(420, 1080 + i * 360, 2700, 330));
        const GameMode mode = kinds[i].mode;
        // Clicking an option only shows its frame; nothing starts until Jouer.
        connect(opt, &QRadioButton::clicked, this, [this, mode] { chooseKind(mode); });
        m_opt[i] = opt;
    }
    // "Duplicate contre le top": the three options above and everything under them keep
    // their places, so the fourth takes the free strip right of "Duplicate", between
    // "Quitter" and the row that opens a saved game.
    auto* top = new QRadioButton(QStringLiteral("Duplicate contre le top"), this);
    top->setObjectName(QStringLiteral("Opt4"));
    top->setToolTip(
        QStringLiteral("Partie duplicate à un joueur contre le meilleur placement de chaque tirage."));
    top->setGeometry(twips::rect(3120, 1950, 2460, 300));
    connect(top, &QRadioButton::clicked, this, [this] { chooseKind(GameMode::Top); });
    m_opt[3] = top;

    auto* info = new QPushButton(QStringLiteral("Info"), this);
    info->setObjectName(QStringLiteral("CmdInfo"));
    info->setToolTip(QStringLiteral("Plus d'informations"));
    info->setGeometry(twips::rect(3900, 1080, 1440, 375));
    connect(info, &QPushButton::clicked, this, &GameTypeWindow::showInfo);

    auto* quit = new QPushButton(QStringLiteral("Quitter"), this);
    quit->setObjectName(QStringLiteral("CmdQuitter"));
    quit->setToolTip(QStringLiteral("Quitter le jeu"));
    quit->setGeometry(twips::rect(3900, 1530, 1440, 375));
    connect(quit, &QPushButton::clicked, this, [this] { m_program.endProgram(); });

    auto* open = new QPushButton(this);
    open->setObjectName(QStringLiteral("CmdOuvre"));
    open->setToolTip(QStringLiteral("Ouvrir une partie enregistrée"));
    open->setIcon(commandIcon(QStringLiteral("CmdOuvre")));
    open->setIconSize(QSize(twips::pixels(22), twips::pixels(22)));
    open->setGeometry(twips::rect(420, 2250, 480, 450));
    connect(open, &QPushButton::clicked, this, &GameTypeWindow::openSavedGame);
    label(this, "Lbl(6)", QStringLiteral("Ouvrir une partie enregistrée"),
          twips::rect(1020, 2310, 3000, 330));

    m_manualDraw = new QCheckBox(QStringLiteral("Tirage manuel des jetons"), this);
    m_manualDraw->setObjectName(QStringLiteral("Chk1"));
    m_manualDraw->setGeometry(twips::rect(420, 2790, 4000, 330));
    // Disabled (against the computer), its text must stay readable on the grey window.
    QPalette dimmed = m_manualDraw->palette();
    dimmed.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x70, 0x70, 0x70));
    dimmed.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x70, 0x70, 0x70));
    dimmed.setColor(QPalette::Disabled, QPalette::Text, QColor(0x70, 0x70, 0x70));
    m_manualDraw->setPalette(dimmed);
    // Each click writes the choice to the program's options as 1 or 0; the focus moves to the Foc
    // button only while the window is shown.
    connect(m_manualDraw, &QCheckBox::clicked, this, [this](bool checked) {
        m_program.state().options.manualDraw = checked ? 1 : 0;
        if (isVisible()) {
            m_focusSink->setFocus();
        }
    });

    // The description box shares kLowerTop with the frames; chooseKind hides it once a kind is
    // chosen, and nothing shows it again.
    m_description = new QFrame(this);
    m_description->setObjectName(QStringLiteral("Pic"));
    m_description->setFrameShape(QFrame::StyledPanel);
    m_description->setFrameShadow(QFrame::Sunken);
    m_description->setAutoFillBackground(true);
    QPalette white = m_description->palette();
    white.setColor(QPalette::Window, QColor(0xF4, 0xF1, 0xE6));
    m_description->setPalette(white);
    m_description->setGeometry(twips::rect(240, kLowerTop + 120, kWidth - 480, 960));
    const QString lines[2] = {
        QStringLiteral("Le Motrelle est un jeu de lettres qui consiste à former des mots"),
        QStringLiteral("entrecroisés sur une grille avec des lettres de valeurs différentes.")};
    for (int i = 0; i < 2; ++i) {
        QLabel* line = label(m_description, i == 0 ? "LblJeu(1)" : "LblJeu(2)", lines[i],
                             twips::rect(60, 180 + i * 300, kWidth - 600, 300));
        line->setAlignment(Qt::AlignCenter);
        // Each line's font comes from fittingFont, given the line's own text and the label's width
        // less 4.
        line->setFont(fittingFont(line, line->font().pointSizeF(), {lines[i]}, line->width() - 4));
    }

    m_focusSink = new QPushButton(QStringLiteral("Foc"), this);
    m_focusSink->setObjectName(QStringLiteral("Foc"));
    // Placed at -3000 twips, outside the window, so it is never seen yet can still take the
    // keyboard focus.
    m_focusSink->setGeometry(twips::rect(-3000, -3000, 300, 300));
    // Out of the Tab order: the window gives it the focus itself.
    m_focusSink->setFocusPolicy(Qt::NoFocus);
}

namespace {

const QString kCodePageExplanation =
    QStringLiteral("Ce caractère ne peut pas être enregistré dans les fichiers du jeu : il est refusé.");

// The text without the characters Windows-1252 cannot hold (they would become "?"
// in the files); the cursor moves back by those removed before it.
QString withinCodePage(const QString& typed, int& cursor) {
    // A character is kept only when converting it to Windows-1252 and back gives the same UTF-8.
    // The cursor counts UTF-16 units, so a dropped character outside the BMP moves it back by 2:
    // with "a", an emoji and "b", and the cursor at 3, the emoji goes and the cursor becomes 1,
    // still just before "b".
    QString kept;
    int index = 0;
    const int before = cursor;
    for (const char32_t c : typed.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        const std::string utf8 = one.toStdString();
        if (text::fromCp1252(text::toCp1252(utf8)) == utf8) {
            kept += one;
        } else if (index < before) {
            // Only characters before the cursor move it; index is compared with the cursor's value
            // at entry, not the updated one.
            cursor -= static_cast<int>(one.size());
        }
        index += static_cast<int>(one.size());
    }
    return kept;
}

} // namespace

// The caption sits at top and the box just under it at top + 285, both inside the given parent
// frame.
QLineEdit* GameTypeWindow::nameBox(QWidget* parent, const char* name, const QString& text, int top,
                                   const char* captionName) {
    label(parent, captionName, text, twips::rect(240, top, 2400, 285));
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(twips::rect(240, top + 285, 2600, 345));
    // The window filters the box's events so that eventFilter can select its text when it gets the
    // focus.
    box->installEventFilter(this);
    // A name is one line: a line break or a tab typed or pasted becomes a blank. The
    // game's files keep names in Windows-1252: a character it cannot hold is refused
    // as it is typed, and the player is told why, so that what is saved is what is shown.
    connect(box, &QLineEdit::textChanged, box, [box](const QString& typed) {
        QString clean = QString::fromStdString(text::withoutControls(typed.toStdString()));
        // The cursor is read before any change so that it stays at the same place within the
        // filtered text.
        int cursor = box->cursorPosition();
        const QString held = withinCodePage(clean, cursor);
        if (held != clean) {
            clean = held;
            // The tooltip stays set on the box after the popup, so hovering shows the reason again
            // later.
            box->setToolTip(kCodePageExplanation);
            QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), kCodePageExplanation, box);
        }
        // setText emits textChanged again; that second pass finds nothing to remove, so clean
        // equals typed and it stops.
        if (clean != typed) {
            box->setText(clean);
            // The cursor is clamped to the new length: a cursor at 5 in a text cut to 3 characters
            // goes to 3.
            box->setCursorPosition(std::min(cursor, static_cast<int>(clean.size())));
        }
    });
    return box;
}

void GameTypeWindow::buildFrames() {
    struct Frame {
        const char* name;
        const char* caption;
        const char* button;
        GameMode mode;
    };
    // Frames are listed in GameMode order so that m_frames[i] belongs to mode i + 1, as chooseKind
    // and play's table of boxes expect.
    const Frame frames[] = {
        {"Fra1", "Motrelle de type classique, un seul joueur ", "CmdJeu1", GameMode::Training},
        {"Fra2", "Motrelle de type classique, deux joueurs ", "CmdJeu2", GameMode::Classic},
        {"Fra3", "Motrelle de type duplicate, deux joueurs ", "CmdJeu3", GameMode::Duplicate},
        {"Fra4", "Motrelle de type duplicate, contre le top ", "CmdJeu4", GameMode::Top},
    };
    for (int i = 0; i < 4; ++i) {
        auto* frame = new QGroupBox(QString::fromUtf8(frames[i].caption), this);
        frame->setObjectName(QString::fromLatin1(frames[i].name));
        // All four frames overlap at kLowerTop, 2760 twips high; chooseKind shows one at a time.
        frame->setGeometry(twips::rect(240, kLowerTop, kWidth - 480, 2760));
        frame->hide();
        auto* playButton = new QPushButton(QStringLiteral("Jouer..."), frame);
        playButton->setObjectName(QString::fromLatin1(frames[i].button));
        playButton->setGeometry(twips::rect(3420, 1920, 1440, 420));
        const GameMode mode = frames[i].mode;
        // Each Jouer passes its frame's mode, so one play() serves every kind.
        connect(playButton, &QPushButton::clicked, this, [this, mode] { play(mode); });
        m_frames[i] = frame;
    }
    // The two one-player frames each have their own name box; play reads the one of the kind
    // chosen.
    m_soloName = nameBox(m_frames[0], "TxtJSeul", QStringLiteral("Quel est votre nom ?"), 420, "Lbl(2)");
    m_classicName1 = nameBox(m_frames[1], "TxtJ1", QStringLiteral("Nom du 1er joueur:"), 420);
    m_classicName2 = nameBox(m_frames[1], "TxtJ2", QStringLiteral("Nom du 2eme joueur:"), 1170);
    m_duplicateName1 = nameBox(m_frames[2], "TxtJBis1", QStringLiteral("Nom du 1er joueur:"), 420);
    m_duplicateName2 = nameBox(m_frames[2], "TxtJBis2", QStringLiteral("Nom du 2eme joueur:"), 1170);
    m_topName = nameBox(m_frames[3], "TxtJTop", QStringLiteral("Quel est votre nom ?"), 420);
    auto* rule = label(m_frames[3], "LblTop",
                       QStringLiteral("Après chaque tirage, le meilleur placement (le top) est joué sur la "
                                      "grille ; vous marquez les points de votre mot."),
                       twips::rect(240, 1170, 2900, 1170));
    rule->setWordWrap(true);
    rule->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void GameTypeWindow::buildComputerChoice() {
    // Under the two name boxes, left of "Jouer...": room the frame leaves free.
    QGroupBox* classic = m_frames[1];
    m_againstComputer = new QCheckBox(QStringLiteral("Jouer contre l'ordinateur"), classic);
    m_againstComputer->setObjectName(QStringLiteral("ChkOrdi"));
    m_againstComputer->setToolTip(
        QStringLiteral("Le second joueur est l'ordinateur, au niveau choisi dessous."));
    m_againstComputer->setGeometry(twips::rect(240, 1920, 3060, 330));
    m_strength = new QComboBox(classic);
    m_strength->setObjectName(QStringLiteral("CboNiveau"));
    m_strength->setToolTip(QStringLiteral("Niveau de jeu de l'ordinateur"));
    for (const std::string_view name : kComputerStrengthNames) {
        m_strength->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    m_strength->setGeometry(twips::rect(540, 2280, 1800, 360));

    const Settings& settings = m_program.state().settings;
    // The remembered strength is matched by its display name; when no item has that name, index 1
    // is used.
    const int remembered =
        m_strength->findText(QString::fromStdString(computerStrengthName(settings.computerStrength)));
    m_strength->setCurrentIndex(remembered >= 0 ? remembered : 1);
    // The typed name is taken before playAgainstComputer may put the computer's name in the box.
    m_typedName2 = m_classicName2->text();
    if (settings.playAgainstComputer) {
        playAgainstComputer(true);
    }
    showComputerChoice();
    // Each click both applies and saves the choice, so the settings follow the box at once.
    connect(m_againstComputer, &QCheckBox::clicked, this, [this](bool on) {
        playAgainstComputer(on);
        rememberComputerChoice();
        m_focusSink->setFocus();
    });
    // activated fires only on the user's choice, not on the setCurrentIndex above, so building the
    // window saves nothing.
    connect(m_strength, &QComboBox::activated, this, [this] { rememberComputerChoice(); });
}

void GameTypeWindow::playAgainstComputer(bool on) {
    // Read-only marks whether the computer holds the second box: the typed name is kept when
    // turning on and given back when turning off, and a repeated call with the same state changes
    // no text.
    const bool was = m_classicName2->isReadOnly();
    if (on && !was) {
        m_typedName2 = m_classicName2->text();
        m_classicName2->setText(QString::fromLatin1(kComputerName));
    } else if (!on && was) {
        m_classicName2->setText(m_typedName2);
    }
    m_classicName2->setReadOnly(on);
    // A box that cannot be typed in looks it: the window's grey instead of white.
    QPalette look = m_classicName1->palette();
    if (on) {
        look.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    }
    m_classicName2->setPalette(look);
    // setChecked does not emit clicked, so the constructor's call does not run the click handler.
    m_againstComputer->setChecked(on);
    showComputerChoice();
}

void GameTypeWindow::showComputerChoice() {
    const bool on = m_againstComputer->isChecked();
    m_strength->setEnabled(on);
    // The computer's letters are drawn for it: a game against it is drawn at random.
    const bool classicShown = !m_frames[1]->isHidden();
    // Manual draw is disabled only while the classic frame is shown with the computer on; in
    // another kind the box stays usable even if the computer box is still ticked.
    m_manualDraw->setEnabled(!(on && classicShown));
    m_manualDraw->setToolTip(
        on && classicShown ? QStringLiteral("Contre l'ordinateur, le tirage des jetons est automatique.")
                           : QString());
}

void GameTypeWindow::rememberComputerChoice() {
    Settings& settings = m_program.state().settings;
    settings.playAgainstComputer = m_againstComputer->isChecked();
    settings.computerStrength = m_strength->currentText().toStdString();
    // The settings are saved at once, with this window passed to saveSettings.
    m_program.saveSettings(this);
}

bool GameTypeWindow::eventFilter(QObject* watched, QEvent* event) {
    // Applies to every line edit this window filters, which are the name boxes.
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            // Selecting right away would be undone by the click that gave the focus.
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        }
    }
    // The event always goes on: the filter only adds the selection.
    return QWidget::eventFilter(watched, event);
}

void GameTypeWindow::chooseKind(GameMode mode) {
    // kHeightAfter leaves room for the frames: kLowerTop 3240 plus their 2760 twips reaches 6000,
    // below 6285.
    setFixedSize(twips::size(kWidth, kHeightAfter));
    m_description->hide();
    for (int i = 0; i < 4; ++i) {
        // Exactly one frame and one option match: for a mode of value 3, m_frames[2] is shown and
        // m_opt[2] checked, and all others are hidden or unchecked.
        m_frames[i]->setVisible(static_cast<int>(mode) == i + 1);
        m_opt[i]->setChecked(static_cast<int>(mode) == i + 1);
    }
    // Run after the frames change, since the manual-draw state depends on whether the classic
    // frame is shown.
    showComputerChoice();
    m_focusSink->setFocus();
}

void GameTypeWindow::showInfo() {
    m_focusSink->setFocus();
    const std::string nl = text::kCrLf;
    const std::string nbsp = "\u00A0";
    const std::string message =
        nl + "Ce programme vous propose de jouer au motrelle de trois façons différentes :  " + nl + nl +
        "ENTRAINEMENT" + nbsp + ": partie de motrelle, à un seul joueur, pour     " + nl +
        "un perfectionnement individuel." + nl + nl + "CLASSIQUE" + nbsp +
        ": partie de motrelle de type classique à deux" + nl + "joueurs." + nl + nl +
        "DUPLICATE: partie de motrelle de type duplicate à deux" + nl + "joueurs.      " + nl + nl +
        "Si vous cochez la case '' Tirage manuel des jetons '', les joueurs pourront" + nl +
        "sélectionner eux-même  leurs  lettres. Sinon le tirage des  jetons se fera" + nl +
        "de façon automatique.";
    // The text uses CRLF line breaks and a no-break space before some colons, and is shown with
    // the program's title and an information icon.
    m_program.prompter().message(this, Message{message, kProgramTitle, MessageIcon::Information});
}

void GameTypeWindow::play(GameMode mode) {
    // Only Classic uses the computer box; in other kinds a ticked box is ignored.
    const bool computer = mode == GameMode::Classic && m_againstComputer->isChecked();
    // Only the first 10 characters are compared, so a longer name that begins with the computer's
    // name is refused too.
    if (computer && text::leftChars(ss(m_classicName1->text()), 10) == kComputerName) {
        // Two players of one name could not be told apart, in the history or in a saved game.
        m_program.prompter().message(
            this, Message{"Choisissez un autre nom : l'ordinateur joue sous le nom « Ordinateur ».",
                          kProgramTitle, MessageIcon::Information, MessageButtons::Ok});
        m_classicName1->setFocus();
        return;
    }
    // The one player's name is the Training one, typed in the box of the kind chosen.
    QLineEdit* solo = mode == GameMode::Top ? m_topName : m_soloName;
    const NameBoxes names{ss(solo->text()), ss(m_classicName1->text()), ss(m_classicName2->text()),
                          ss(m_duplicateName1->text()), ss(m_duplicateName2->text())};
    // Zero means the game started; any other result is the 1-based index of the box to focus in
    // the chosen kind. One-player kinds list their single box twice, so 1 and 2 both reach it.
    const int emptyBox =
        m_program.model().change([mode, &names](Game& game) { return game.start(mode, names); });
    if (emptyBox != 0) {
        QLineEdit* boxes[4][2] = {{m_soloName, m_soloName},
                                  {m_classicName1, m_classicName2},
                                  {m_duplicateName1, m_duplicateName2},
                                  {m_topName, m_topName}};
        boxes[static_cast<int>(mode) - 1][emptyBox - 1]->setFocus();
        return;
    }
    if (computer) {
        // A strength name that is not recognised falls back to Amateur.
        const Strength strength = strengthFromName(ss(m_strength->currentText())).value_or(Strength::Amateur);
        m_program.model().change([this, strength](Game& game) {
            // Runs only after start succeeded, so it applies to the game just started.
            game.setComputerOpponent(2, strength);
            // The second box remembers the person who was typed there, not the computer.
            game.rememberClassicName2(ss(m_typedName2));
        });
        // setChecked emits no clicked, so the stored manualDraw option is not written here.
        m_manualDraw->setChecked(false);
    }
    commonStart();
}

// Opening a saved game needs no chosen kind: every box's text is handed over as it stands.
void GameTypeWindow::openSavedGame() {
    const NameBoxes names{ss(m_soloName->text()), ss(m_classicName1->text()), ss(m_classicName2->text()),
                          ss(m_duplicateName1->text()), ss(m_duplicateName2->text())};
    m_program.model().change([&names](Game& game) { game.startToOpenSaved(names); });
    m_manualDraw->setChecked(false);
    commonStart();
}

void GameTypeWindow::commonStart() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Set before close() so that closeEvent knows a game is starting and does not end the program.
    m_starting = true;
    m_program.openGameWindow();
    // The wait cursor covers only the opening of the game window.
    QApplication::restoreOverrideCursor();
    close();
}

void GameTypeWindow::closeEvent(QCloseEvent* event) {
    // Every close, by a start or by the desktop, clears the new-game request and tells the program
    // the window is gone.
    m_program.model().change([](Game& game) { game.setNewGameRequested(false); });
    m_program.noteWindowClosed();
    event->accept();
    if (!m_starting) {
        // Closed by the desktop rather than by a game starting: same as "Quitter".
        m_program.endProgram();
    }
}

} // namespace lettrix

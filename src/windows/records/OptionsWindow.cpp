/*
 * Edits the game options on three pages (word check, timing and sound, and look), switched by
 * three buttons whose captions turn bold for the page shown, above a command bar. Construction
 * builds every page, shows page 1 and calls load, which sets the controls from the program's
 * Options, clamping each value with nearestChoice, and starts a 200 ms timer. startStep then sets
 * the tile aspect and colours, shows the window and ends the loading phase. Some clicks write
 * their option at once and tell the model which look changed. The rack pattern, tile aspect, time
 * limit, timing, pass limit and bonus are written only by unload, which runs once at close and
 * then releases the game window.
 */
#include "windows/records/OptionsWindow.h"

#include "engine/game/Table.h"
#include "engine/records/Options.h"
#include "engine/records/Text.h"
#include "windows/base/Colours.h"
#include "windows/base/GameModel.h"
#include "windows/base/GameView.h"
#include "windows/base/Program.h"
#include "windows/base/Twips.h"
#include "windows/base/WindowParts.h"
#include "windows/base/WindowPlacement.h"
#include "windows/pictures/Pictures.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace lettrix {
namespace {

constexpr int kWidth = 6900;
constexpr int kMargin = 120;
constexpr int kPageTop = 600;
constexpr int kInnerWidth = kWidth - 2 * kMargin;
constexpr int kButtonHeight = 390;
constexpr int kLine = 240;

// White marks a value that can be changed, and grey marks the time values while timing is off.
const QColor kWhite = bgr(0xFFFFFF);
const QColor kGrey = bgr(0xE0E0E0);

// Reached with Tab only: a click leaves the focus where it was.
QPushButton* pushButton(QWidget* parent, const QString& name, const QString& caption, const QRect& place) {
    QPushButton* button = addButton(parent, name, caption, place);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, const QRect& place) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setFont(pointFont(parent, 8.25));
    return box;
}

QRadioButton* radio(QWidget* parent, const QString& name, const QString& caption, const QRect& place) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setFont(pointFont(parent, 8.25));
    return button;
}

QGroupBox* group(QWidget* parent, const QString& title, int top, int height) {
    auto* box = new QGroupBox(title, parent);
    box->setFont(pointFont(parent, 8.25, true));
    // Each group sits one margin inside its page and is 6420 twips wide, one margin short of the
    // page's right edge.
    box->setGeometry(twips::rect(kMargin, top, kInnerWidth - 2 * kMargin, height));
    return box;
}

// A small framed picture beside a choice of page 3.
QLabel* sample(QWidget* parent, const QString& pictureName, int left, int top) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(QStringLiteral("Img") + pictureName);
    picture->setPixmap(Pictures::named(pictureName, twips::pixels(33)));
    picture->setGeometry(twips::rect(left, top, 495, 495));
    return picture;
}

// A failure inside a time button is ignored: the value stays as it was.
template <class Step> void ignoringFailures(Step&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

} // namespace

OptionsWindow::OptionsWindow(Program& program, GameView& game)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      m_program(program), m_game(&game.widget()), m_view(&game), m_gameBlock(&game.widget()) {
    setObjectName(QStringLiteral("FrmOpt"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Options du jeu"));
    setFont(pointFont(this, 8.25));

    buildPageButtons();
    // Pages use slots 1 to 3 of m_pages, to match the page numbers that showPage and the page
    // buttons pass.
    for (int p = 1; p <= 3; ++p) {
        auto* page = new QFrame(this);
        page->setObjectName(QStringLiteral("Fra(%1)").arg(p));
        page->setFrameShape(QFrame::StyledPanel);
        page->setFrameShadow(QFrame::Sunken);
        m_pages[static_cast<std::size_t>(p)] = page;
    }
    buildWordPage(m_pages[1]);
    buildTimePage(m_pages[2]);
    buildLookPage(m_pages[3]);
    buildBar();

    // The focus sink, out of sight, so that no button keeps a focus frame.
    m_focusSink = new QPushButton(QStringLiteral("Foc"), this);
    m_focusSink->setObjectName(QStringLiteral("Foc"));
    m_focusSink->setGeometry(twips::rect(-3000, -3000, 300, 300));

    m_startTimer.setObjectName(QStringLiteral("TimDeb"));
    m_startTimer.setSingleShot(true);
    connect(&m_startTimer, &QTimer::timeout, this, &OptionsWindow::startStep);

    // Page 1 is chosen before load, so that the short height and the page frames have a size
    // before anything is shown.
    showPage(1);
    load();
}

OptionsWindow::~OptionsWindow() = default;

void OptionsWindow::buildPageButtons() {
    const char* captions[] = {"Contrôle des mots", "Chronométrage et son", "Apparence"};
    // With kInnerWidth at 6660 twips, each button is (6660 - 120) / 3 = 2180 twips wide, at lefts
    // 120, 2360 and 4600, and the last one ends at 6780, one margin from the right edge.
    const int width = (kInnerWidth - 2 * 60) / 3;
    for (int p = 1; p <= 3; ++p) {
        QPushButton* button =
            pushButton(this, QStringLiteral("Cmd(%1)").arg(p), QString::fromUtf8(captions[p - 1]),
                       twips::rect(kMargin + (p - 1) * (width + 60), 120, width, kButtonHeight));
        connect(button, &QPushButton::clicked, this, [this, p] { showPage(p); });
        m_pageButtons[static_cast<std::size_t>(p)] = button;
    }
}

void OptionsWindow::buildWordPage(QFrame* page) {
    m_noWordCheck =
        checkBox(page, QStringLiteral("ChkDico"), QStringLiteral("Supprimer le contrôle automatique"),
                 twips::rect(240, 240, 4800, 300));
    m_noWordCheck->setFont(pointFont(page, 8.25, true));
    // Connected to toggled, so a setChecked made by load or defaults also writes the option
    // whenever it changes the box.
    connect(m_noWordCheck, &QCheckBox::toggled, this, &OptionsWindow::wordCheckClicked);
    const char* lines[] = {
        "Chaque fois qu'un joueur propose un mot, le programme contrôle si",
        "ce mot existe dans le dictionnaire. Si le mot n'existe pas, le joueur en",
        "est informé. Pour supprimer ce contrôle, cochez la case ci - dessus.",
        "(les mots de plus de 9 lettres ne sont pas vérifiés par le programme)",
    };
    for (int i = 0; i < 4; ++i) {
        addLabel(page, QStringLiteral("LblDico(%1)").arg(i + 1), QString::fromUtf8(lines[i]),
                 twips::rect(240, 660 + i * kLine, kInnerWidth - 360, kLine));
    }

    auto* rule = new QFrame(page);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(twips::rect(240, 1860, kInnerWidth - 480, 30));

    QLabel* heading =
        addLabel(page, QStringLiteral("LblBonusTitre"), QStringLiteral("Bonus à appliquer pour un motrelle"),
                 twips::rect(240, 2160, 3300, 300));
    heading->setFont(pointFont(page, 8.25, true));
    auto* minus = pushButton(page, QStringLiteral("CmdBonus1"), QStringLiteral("-"),
                             twips::rect(3840, 2115, 390, kButtonHeight));
    m_bonusValue =
        addLabel(page, QStringLiteral("LblBonus"), QString(), twips::rect(4290, 2115, 720, kButtonHeight));
    m_bonusValue->setAlignment(Qt::AlignCenter);
    m_bonusValue->setFrameShape(QFrame::Box);
    m_bonusValue->setAutoFillBackground(true);
    m_bonusValue->setFont(pointFont(page, 9.75, true));
    setBackground(m_bonusValue, kWhite);
    auto* plus = pushButton(page, QStringLiteral("CmdBonus2"), QStringLiteral("+"),
                            twips::rect(5070, 2115, 390, kButtonHeight));
    addLabel(page, QString(), QStringLiteral("points"), twips::rect(5550, 2160, 900, 300));
    connect(minus, &QPushButton::clicked, this, [this] { changeBonus(false); });
    connect(plus, &QPushButton::clicked, this, [this] { changeBonus(true); });
}

void OptionsWindow::buildTimePage(QFrame* page) {
    m_timingOn = checkBox(page, QStringLiteral("Chk2"), QStringLiteral("Chronométrage en/hors service"),
                          twips::rect(240, 240, 4800, 300));
    m_timingOn->setFont(pointFont(page, 8.25, true));
    connect(m_timingOn, &QCheckBox::toggled, this, &OptionsWindow::timingClicked);

    addLabel(page, QString(), QStringLiteral("Temps limité à"), twips::rect(480, 780, 1380, 300));
    struct TimeButton {
        const char* name;
        const char* caption;
        int left;
        TimeLimitSetting (*step)(TimeLimitSetting);
    };
    // Each button steps the minutes or the seconds through a free function. The setting it returns
    // is kept only after that function has returned.
    const TimeButton buttons[] = {{"CmdA1moins", "-", 1860, &removeMinute},
                                  {"CmdA1plus", "+", 2820, &addMinute},
                                  {"CmdA2moins", "-", 3660, &removeSecond},
                                  {"CmdA2plus", "+", 4620, &addSecond}};
    for (std::size_t i = 0; i < 4; ++i) {
        QPushButton* button =
            pushButton(page, QString::fromLatin1(buttons[i].name), QString::fromLatin1(buttons[i].caption),
                       twips::rect(buttons[i].left, 735, 390, kButtonHeight));
        // The function pointer is copied into each lambda, so every button keeps its own step
        // after the loop ends.
        const auto step = buttons[i].step;
        connect(button, &QPushButton::clicked, this, [this, step] { changeLimit(step); });
        m_timeButtons[i] = button;
    }
    const auto value = [page](const char* name, int left) {
        QLabel* label =
            addLabel(page, QString::fromLatin1(name), QString(), twips::rect(left, 735, 540, kButtonHeight));
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        label->setAutoFillBackground(true);
        label->setFont(pointFont(page, 9.75, true));
        return label;
    };
    m_limitMinutes = value("LbA1", 2265);
    addLabel(page, QString(), QStringLiteral("mn"), twips::rect(3255, 780, 360, 300));
    m_limitSeconds = value("LbA2", 4065);
    addLabel(page, QString(), QStringLiteral("sec"), twips::rect(5055, 780, 480, 300));

    m_limitPasses = checkBox(page, QStringLiteral("Chk5"), QStringLiteral("Limitation de temps"),
                             twips::rect(480, 1290, 4200, 300));
    // It stays disabled until enableTimeButtons turns timing on, either from load or from a click
    // on Chk2.
    m_limitPasses->setEnabled(false);
    addLabel(page, QStringLiteral("LblLimite(1)"),
             QStringLiteral("En mode classique, si un joueur n'a pas joué à l'expiration du temps "),
             twips::rect(480, 1620, kInnerWidth - 600, kLine));
    addLabel(page, QStringLiteral("LblLimite(2)"), QStringLiteral("imparti, il passe son tour."),
             twips::rect(480, 1620 + kLine, 4200, kLine));

    auto* rule = new QFrame(page);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(twips::rect(240, 2340, kInnerWidth - 480, 30));

    m_soundOn = checkBox(page, QStringLiteral("Chk3"), QStringLiteral("Son en/hors service"),
                         twips::rect(240, 2580, 3600, 300));
    m_soundOn->setFont(pointFont(page, 8.25, true));
    connect(m_soundOn, &QCheckBox::toggled, this, &OptionsWindow::soundClicked);
    auto* listen = pushButton(page, QStringLiteral("CmdSon"), QStringLiteral("Ecouter"),
                              twips::rect(4200, 2535, 1335, kButtonHeight));
    connect(listen, &QPushButton::clicked, this, &OptionsWindow::playSample);
}

void OptionsWindow::buildLookPage(QFrame* page) {
    // Each of the four columns is (6660 - 480) / 4 = 1545 twips wide, and a button takes all of it
    // but 60 twips.
    const int column = (kInnerWidth - 4 * kMargin) / 4;
    QGroupBox* board = group(page, QStringLiteral("Couleur du plateau de jeu"), 120, 720);
    QGroupBox* squares = group(page, QStringLiteral("Couleur des cases du plateau de jeu"), 960, 720);
    const char* boardCaptions[] = {"Ardoise", "Gris", "Vert", "Bleu"};
    const char* squareCaptions[] = {"Unie", "Gris foncé", "Gris clair", "Texture"};
    // The radio buttons of each group are siblings, so each group is exclusive on its own. The
    // board colour i goes in slot i of m_colourChoices, and the square colour i goes in slot i +
    // 4.
    for (int i = 1; i <= 4; ++i) {
        const QRect at = twips::rect(240 + (i - 1) * column, 330, column - 60, 285);
        QRadioButton* colour =
            radio(board, QStringLiteral("Opt%1").arg(i), QString::fromUtf8(boardCaptions[i - 1]), at);
        QRadioButton* square =
            radio(squares, QStringLiteral("Opt%1").arg(i + 4), QString::fromUtf8(squareCaptions[i - 1]), at);
        // These react to clicked, which a setChecked call does not send, so load and defaults
        // apply their colours by explicit calls.
        connect(colour, &QRadioButton::clicked, this, [this, i] { boardColourChosen(i); });
        connect(square, &QRadioButton::clicked, this, [this, i] { squareColourChosen(i); });
        m_colourChoices[static_cast<std::size_t>(i)] = colour;
        m_colourChoices[static_cast<std::size_t>(i + 4)] = square;
    }

    // Each of the three columns is 6180 / 3 = 2060 twips, with its picture at the left and its
    // radio button 600 twips further right.
    const int third = (kInnerWidth - 4 * kMargin) / 3;
    QGroupBox* rack = group(page, QStringLiteral("Motif du chevalet"), 1800, 1080);
    QGroupBox* tiles = group(page, QStringLiteral("Aspect des jetons"), 3000, 1080);
    const char* rackCaptions[] = {"Pierre", "Bois", "Texture"};
    const char* aspectCaptions[] = {"Normal", "  3D", "Metal"};
    const char* rackNames[] = {"OptA", "OptB", "OptC"};
    for (int i = 1; i <= 3; ++i) {
        const int left = 240 + (i - 1) * third;
        sample(rack, QStringLiteral("10%1CHEVALET").arg(i), left, 360);
        sample(tiles, Pictures::tileName(i, 'M'), left, 360);
        const QRect at = twips::rect(left + 600, 465, third - 660, 285);
        m_rackPatterns[static_cast<std::size_t>(i)] =
            radio(rack, QString::fromLatin1(rackNames[i - 1]), QString::fromUtf8(rackCaptions[i - 1]), at);
        m_tileAspects[static_cast<std::size_t>(i)] =
            radio(tiles, QStringLiteral("Option%1").arg(i), QString::fromUtf8(aspectCaptions[i - 1]), at);
    }

    QGroupBox* values = group(page, QStringLiteral("Affichage de la valeur des jetons"), 4200, 720);
    m_boldValues = checkBox(values, QStringLiteral("Chk1"), QStringLiteral("Police de caractères en gras."),
                            twips::rect(240, 330, 4200, 285));
    connect(m_boldValues, &QCheckBox::toggled, this, &OptionsWindow::boldClicked);
    // Beside it, in the room the group leaves free: kept in the settings file, not in
    // option.ret, and left as it is by "Options par défaut".
    m_highContrast = checkBox(values, QStringLiteral("ChkContraste"), QStringLiteral("Contraste élevé"),
                              twips::rect(4500, 330, 1860, 285));
    m_highContrast->setToolTip(
        QStringLiteral("Textes et valeurs des jetons plus lisibles sur le fond de la fenêtre de jeu"));
    // Connected to clicked rather than toggled, so the setChecked made by load does not save the
    // settings again.
    connect(m_highContrast, &QCheckBox::clicked, this, &OptionsWindow::highContrastClicked);
}

void OptionsWindow::buildBar() {
    m_commandBar = new QFrame(this);
    m_commandBar->setObjectName(QStringLiteral("Frame2"));
    m_commandBar->setFrameShape(QFrame::StyledPanel);
    m_commandBar->setFrameShadow(QFrame::Raised);
    const int top = 135;
    auto* defaults =
        pushButton(m_commandBar, QStringLiteral("CmdDef"), QStringLiteral("Options  par  défaut"),
                   twips::rect(kMargin, top, 2400, kButtonHeight));
    auto* help = pushButton(m_commandBar, QStringLiteral("CmdAide"), QStringLiteral("Aide"),
                            twips::rect(kInnerWidth - 2 * 1335 - 2 * kMargin, top, 1335, kButtonHeight));
    auto* close = pushButton(m_commandBar, QStringLiteral("CmdFerme"), QStringLiteral("Fermer"),
                             twips::rect(kInnerWidth - 1335 - kMargin, top, 1335, kButtonHeight));
    connect(defaults, &QPushButton::clicked, this, &OptionsWindow::defaults);
    connect(help, &QPushButton::clicked, this, [this] {
        focusSink();
        m_program.showHelp();
    });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

void OptionsWindow::showPage(int page) {
    // A page outside 1 to 3 changes nothing, not even the focus.
    if (page < 1 || page > 3) {
        return;
    }
    focusSink();
    const bool tall = page == 3;
    // Only page 3 uses the tall height. The command bar moves to barTop, and every page frame
    // fills the space between kPageTop and one margin above the bar.
    const int height = tall ? kTallHeight : kShortHeight;
    const int barTop = tall ? kTallBarTop : kShortBarTop;
    setFixedSize(twips::size(kWidth, height));
    m_commandBar->setGeometry(twips::rect(kMargin, barTop, kInnerWidth, 660));
    for (int p = 1; p <= 3; ++p) {
        QPushButton* button = m_pageButtons[static_cast<std::size_t>(p)];
        QFont font = button->font();
        // The page buttons share a font, changed one at a time, so only the caption of the page
        // shown is bold.
        font.setBold(p == page);
        button->setFont(font);
        QFrame* frame = m_pages[static_cast<std::size_t>(p)];
        frame->setGeometry(twips::rect(kMargin, kPageTop, kInnerWidth, barTop - kPageTop - kMargin));
        frame->setVisible(p == page);
    }
    m_page = page;
}

void OptionsWindow::load() {
    // The short size is set again before centring, so the window is centred at the height of page
    // 1.
    setFixedSize(twips::size(kWidth, kShortHeight));
    centreOnScreen(this);
    // The flag holds until startStep, so the square colour chosen while loading is neither written
    // nor announced.
    m_loading = true;
    Options& o = m_program.state().options;
    m_rackPatterns[static_cast<std::size_t>(nearestChoice(o.rackPattern, 1, 3))]->setChecked(true);
    m_noWordCheck->setChecked(nearestChoice(o.wordCheck, 1, 2) == 2);
    // Checking the box sends toggled, which enables the time controls. When timing is off the box
    // is already unchecked, no signal comes, and the controls have to be disabled here.
    if (nearestChoice(o.timingOn, 0, 1) == 1) {
        m_timingOn->setChecked(true);
    } else {
        enableTimeButtons(false);
    }
    m_limitPasses->setChecked(nearestChoice(o.timeLimitPass, 0, 1) == 1);
    m_soundOn->setChecked(nearestChoice(o.soundOn, 0, 1) == 1);
    // The limit and the bonus are kept in members and only shown here; they reach Options from the
    // labels' texts in unload.
    m_limit = readTimeLimit(o.timeLimit);
    showLimit();
    m_bonus = shownBonus(o.sevenTileBonus);
    showBonus();
    m_boldValues->setChecked(nearestChoice(o.boldValues, 0, 1) == 1);
    m_highContrast->setChecked(m_program.state().settings.highContrast);
    // The tile aspect and colours are left to startStep, 200 ms later, which also shows the
    // window.
    m_startTimer.start(200);
}

void OptionsWindow::startStep() {
    m_startTimer.stop();
    const Options& o = m_program.state().options;
    m_tileAspects[static_cast<std::size_t>(nearestChoice(o.tileAspect, 1, 3))]->setChecked(true);
    const int colour = nearestChoice(o.boardColour, 1, 4);
    m_colourChoices[static_cast<std::size_t>(colour)]->setChecked(true);
    // A radio's setChecked sends no clicked, so the board colour is applied by hand. This writes
    // the clamped value back to Options and redraws the board.
    boardColourChosen(colour);
    const int squares = nearestChoice(o.squareColour, 1, 4);
    m_colourChoices[static_cast<std::size_t>(squares + 4)]->setChecked(true);
    // m_loading is still true here, so this call returns before writing or redrawing anything.
    squareColourChosen(squares);
    show();
    m_loading = false;
}

void OptionsWindow::wordCheckClicked(bool checked) {
    // 2 stands for the check being suppressed and 1 for it being active, which matches load's test
    // against 2.
    m_program.state().options.wordCheck = checked ? 2 : 1;
}

void OptionsWindow::timingClicked(bool checked) {
    enableTimeButtons(checked);
}

void OptionsWindow::enableTimeButtons(bool on) {
    m_limitPasses->setEnabled(on);
    for (QPushButton* button : m_timeButtons) {
        button->setEnabled(on);
    }
    setBackground(m_limitMinutes, on ? kWhite : kGrey);
    setBackground(m_limitSeconds, on ? kWhite : kGrey);
}

void OptionsWindow::soundClicked(bool checked) {
    m_program.state().options.soundOn = checked ? 1 : 0;
}

void OptionsWindow::boldClicked(bool checked) {
    m_program.state().options.boldValues = checked ? 1 : 0;
    // The tile values are drawn anew at once, in bold or plain.
    m_program.model().lookChanged(GameModel::Look::Tiles);
}

void OptionsWindow::highContrastClicked(bool checked) {
    m_program.state().settings.highContrast = checked;
    m_program.saveSettings(this);
    // The tiles' values and the window's texts are drawn anew.
    m_program.model().lookChanged(GameModel::Look::Tiles);
    m_program.model().lookChanged(GameModel::Look::BoardColour);
}

void OptionsWindow::boardColourChosen(int colour) {
    m_program.state().options.boardColour = static_cast<std::uint8_t>(colour);
    m_program.model().lookChanged(GameModel::Look::BoardColour);
}

void OptionsWindow::squareColourChosen(int colour) {
    if (m_loading) {
        return;
    }
    m_program.state().options.squareColour = static_cast<std::uint8_t>(colour);
    m_program.model().lookChanged(GameModel::Look::Squares);
}

void OptionsWindow::changeBonus(bool up) {
    focusSink();
    // Only the shown value changes here. unload reads it back from the label into sevenTileBonus.
    m_bonus = up ? raiseBonus(m_bonus) : lowerBonus(m_bonus);
    showBonus();
}

void OptionsWindow::changeLimit(TimeLimitSetting (*step)(TimeLimitSetting)) {
    focusSink();
    // The focus moves first, so even a step that fails leaves no focus frame on the button.
    ignoringFailures([this, step] {
        m_limit = step(m_limit);
        showLimit();
    });
}

void OptionsWindow::playSample() {
    focusSink();
    m_program.prompter().playSound(m_program.dataFile(QStringLiteral("coucou.wav")));
}

void OptionsWindow::defaults() {
    focusSink();
    Options& o = m_program.state().options;
    // The board colour is applied at once, just as a click would apply it.
    m_colourChoices[1]->setChecked(true);
    boardColourChosen(1);
    m_noWordCheck->setChecked(false);
    // The option is written here as well, because setChecked sends no toggled when the box is
    // already unchecked.
    o.wordCheck = 1;
    m_boldValues->setChecked(true);
    // If timing was on, the toggled signal disables the time controls. Options.timingOn itself is
    // written only at unload.
    m_timingOn->setChecked(false);
    m_soundOn->setChecked(true);
    o.soundOn = 1;
    // The default limit is 3 minutes and 0 seconds, and the bonus is 50. Both are only shown here
    // and are written by unload.
    m_limit = {3, 0};
    showLimit();
    m_bonus = 50;
    showBonus();
    // The tile aspect and rack pattern are only checked here; unload reads them back into Options.
    m_tileAspects[1]->setChecked(true);
    m_rackPatterns[1]->setChecked(true);
    m_colourChoices[5]->setChecked(true);
    // The radio's setChecked sends no clicked, so the square colour is written and redrawn by
    // hand, even while loading is unfinished.
    o.squareColour = 1;
    m_program.model().lookChanged(GameModel::Look::Squares);
}

void OptionsWindow::showLimit() {
    m_limitMinutes->setText(QString::fromStdString(text::twoDigits(m_limit.minutes)));
    m_limitSeconds->setText(QString::fromStdString(text::twoDigits(m_limit.seconds)));
}

void OptionsWindow::showBonus() {
    m_bonusValue->setText(QString::number(m_bonus));
}

void OptionsWindow::focusSink() {
    m_focusSink->setFocus();
}

void OptionsWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // The event is accepted, so the window is deleted after the options have been written.
    unload();
}

void OptionsWindow::unload() {
    // The flag makes the writes and the release of the game window happen only once, however many
    // times unload is reached.
    if (m_unloaded) {
        return;
    }
    m_unloaded = true;
    m_startTimer.stop();
    ProgramState& state = m_program.state();
    Options& o = state.options;
    // Of each exclusive set, only the checked button's number is stored. If none is checked, the
    // stored value is left as it was.
    for (int i = 1; i <= 3; ++i) {
        if (m_rackPatterns[static_cast<std::size_t>(i)]->isChecked()) {
            o.rackPattern = static_cast<std::uint8_t>(i);
        }
        if (m_tileAspects[static_cast<std::size_t>(i)]->isChecked()) {
            o.tileAspect = static_cast<std::uint8_t>(i);
        }
    }
    // The tiles are redrawn so the rack pattern and tile aspect just stored are applied.
    m_program.model().lookChanged(GameModel::Look::Tiles);
    // The limit is stored as the two shown labels joined by a colon, minutes first.
    o.timeLimit = m_limitMinutes->text().toStdString() + ":" + m_limitSeconds->text().toStdString();
    o.timingOn = m_timingOn->isChecked() ? 1 : 0;
    // The countdown and its heading show in their colours, or fade into the background.
    m_program.model().change([shown = m_timingOn->isChecked()](Game& game) { game.showTiming(shown); });
    o.timeLimitPass = m_limitPasses->isChecked() ? 1 : 0;
    o.soundOn = m_soundOn->isChecked() ? 1 : 0;
    m_program.model().change([](Game& game) { game.holdTimeLimit(false); });
    // The bonus is read back from its label, so a shown 50 is stored as 50.
    o.sevenTileBonus = static_cast<std::int16_t>(m_bonusValue->text().toInt());
    if (m_game) {
        // The view is reached only while m_game is still set, so the move clock is not restarted
        // on a game window that has gone.
        m_view->restartMoveClockSoon();
    }
    // Releasing the block is the last step, so the game window is enabled again only after every
    // option has been written.
    m_gameBlock.release();
}

} // namespace lettrix

#include "windows/records/ErrorWindow.h"

#include "lettrix/Version.h"
#include "windows/base/Colours.h"
#include "windows/base/GameModel.h"
#include "windows/base/Program.h"
#include "windows/base/Twips.h"
#include "windows/base/WindowParts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

namespace lettrix {

namespace {

constexpr int kWidth = 5325;
constexpr int kHeight = 5100;
// The damaged-file offer needs less room.
constexpr int kDamagedHeight = 5000;
constexpr int kMargin = 240;
constexpr int kInnerWidth = kWidth - 2 * kMargin;

// Where T1 and the frame that covers it lie.
constexpr int kReportTop = 1050;
constexpr int kReportHeight = 2925;

// The word list could not be read at start-up.
bool dictionaryUnavailable(const ProgramState& state) {
    return state.words.dictionaryUnavailable();
}

// Every step of the error window ignores its own failure: a failing error
// window must never raise a second error.
template <typename Step> void ignoringFailure(Step&& step) {
    try {
        step();
    } catch (...) {
    }
}

} // namespace

ErrorWindow::ErrorWindow(Program& program)
    : QWidget(nullptr), m_program(program), m_report(program.state().error), m_startTimer(this) {
    setObjectName(QStringLiteral("FrmErr"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Above every window, without taking the focus from the one in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral(" ERROR"));
    ignoringFailure([this] {
        setFixedSize(twips::size(kWidth, kHeight));
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.center() - rect().center());
        }
        buildTitle();
        buildReportPart();
        buildDamagedFileFrame();
    });

    m_startTimer.setObjectName(QStringLiteral("TimDeb"));
    m_startTimer.setSingleShot(true);
    connect(&m_startTimer, &QTimer::timeout, this, &ErrorWindow::startStep);
    m_startTimer.start(100);
}

void ErrorWindow::buildTitle() {
    addTitleStrip(this, QString::fromUtf8(kProgramTitle), twips::rect(0, 0, kWidth, 570));

    auto* heading = addLabel(this, QStringLiteral("LblErreur"), QStringLiteral("Erreur programme"),
                             twips::rect(kMargin, 660, kInnerWidth, 330), Qt::AlignCenter);
    heading->setFont(pointFont(this, 12, true));
    setLabelColour(heading, bgr(0x0000FF));
}

void ErrorWindow::buildReportPart() {
    m_reportText = new QPlainTextEdit(this);
    m_reportText->setObjectName(QStringLiteral("T1"));
    m_reportText->setReadOnly(true);
    m_reportText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_reportText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_reportText->setGeometry(twips::rect(kMargin, kReportTop, kInnerWidth, 1380));
    m_reportText->setFont(pointFont(this, 8.25, true));
    QPalette grey = m_reportText->palette();
    grey.setColor(QPalette::Text, bgr(0x404040));
    m_reportText->setPalette(grey);

    static const char* const kLines[] = {
        "Une erreur s'est produite dans le déroulement",
        "du  programme.  Si celle-ci se  renouvelle  trop",
        "fréquemment, et dans le but de faire évoluer le",
        "logiciel,  merci  d' en informer  les  auteurs.",
    };
    int top = 2520;
    int n = 1;
    for (const char* line : kLines) {
        m_textLines << addLabel(this, QStringLiteral("LblTexte%1").arg(n++), QString::fromUtf8(line),
                                twips::rect(kMargin, top, kInnerWidth, 240));
        top += 225;
    }

    // Without a project page of its own, the line sends the player to the help.
    const QString site = QString::fromUtf8(version::kWebPage).trimmed();
    auto* web = addLabel(this, QStringLiteral("LblWeb"),
                         site.isEmpty() ? QStringLiteral("Site : voir l'aide du programme")
                                        : QStringLiteral("Site : ") + site,
                         twips::rect(kMargin, 3510, kInnerWidth, 240));
    auto* contact =
        addLabel(this, QStringLiteral("LblContact"), QStringLiteral("Contact : voir la page du projet"),
                 twips::rect(kMargin, 3735, kInnerWidth, 240));
    for (QLabel* label : {web, contact}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        setLabelColour(label, bgr(0x800000));
        m_contacts << label;
    }

    m_copyButton = addButton(this, QStringLiteral("CmdCopier"),
                             QStringLiteral("Copier le message d'erreur dans le presse-papiers"),
                             twips::rect(kMargin, 4080, kInnerWidth, 390));
    m_closeButton = addButton(this, QStringLiteral("CmdFerme"), QStringLiteral("Fermer"),
                              twips::rect((kWidth - 1335) / 2, 4545, 1335, 390));
    // The focus sink lies beyond the right edge: it takes the focus after a copy.
    m_focusSink = addButton(this, QStringLiteral("Foc"), QStringLiteral("Foc"),
                            twips::rect(kWidth + 600, 4545, 600, 390));

    connect(m_copyButton, &QPushButton::clicked, this, &ErrorWindow::copyReport);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_focusSink, &QPushButton::clicked, this, &QWidget::close);
}

void ErrorWindow::buildDamagedFileFrame() {
    m_damagedFileOffer = new QFrame(this);
    m_damagedFileOffer->setObjectName(QStringLiteral("Fra1"));
    m_damagedFileOffer->setFrameShape(QFrame::StyledPanel);
    m_damagedFileOffer->setFrameShadow(QFrame::Raised);
    m_damagedFileOffer->setGeometry(twips::rect(kMargin, kReportTop, kInnerWidth, kReportHeight));
    m_damagedFileOffer->setAutoFillBackground(true);

    static const char* const kLines[] = {
        "Suite au téléchargement,  le fichier",  "'' vovuduv.ret '' est détérioré . Pour que le",
        "programme fonctionne correctement, ce", "fichier doit-être remplacé. Voulez - vous",
        "vous connecter à Internet pour télé -", "charger automatiquement le fichier ?",
    };
    int top = 180;
    int n = 1;
    for (const char* line : kLines) {
        addLabel(m_damagedFileOffer, QStringLiteral("LblTel%1").arg(n++), QString::fromUtf8(line),
                 twips::rect(0, top, kInnerWidth, 240), Qt::AlignCenter);
        top += 240;
    }

    m_downloadButton = addButton(m_damagedFileOffer, QStringLiteral("CmdTel"),
                                 QStringLiteral("Télécharger le fichier (recommandé)."),
                                 twips::rect(360, 1800, kInnerWidth - 720, 390));
    auto* annule = addButton(m_damagedFileOffer, QStringLiteral("CmdAnnule"),
                             QStringLiteral("Continuer sans le fichier"), twips::rect(360, 2310, 2250, 390));
    auto* quitte = addButton(m_damagedFileOffer, QStringLiteral("CmdQuitte"), QStringLiteral("Quitter"),
                             twips::rect(kInnerWidth - 360 - 1710, 2310, 1710, 390));

    connect(m_downloadButton, &QPushButton::clicked, this, &ErrorWindow::openDownloadPage);
    connect(annule, &QPushButton::clicked, this, &QWidget::close);
    connect(quitte, &QPushButton::clicked, this, [this] { m_program.endProgram(); });
    m_damagedFileOffer->hide();
}

void ErrorWindow::startStep() {
    m_startTimer.stop();
    ProgramState& state = m_program.state();

    ignoringFailure([this] { m_program.hideGameTypeWindow(); });
    ignoringFailure([this, &state] {
        if (dictionaryUnavailable(state) && m_program.model().state().beforeGameWindow == 1) {
            showDamagedFileOffer();
        }
    });

    bool third = false;
    ignoringFailure([this, &state, &third] { third = countReport(state.errorCounters, m_report); });
    if (third) {
        // Too many failures: the program stops here, before the text is shown; a game
        // in progress is first offered to be saved.
        ignoringFailure([this] { m_program.offerToSaveBeforeEnding(); });
        m_program.endProgram();
        return;
    }

    ignoringFailure([this] {
        m_reportText->setPlainText(withLineFeeds(QString::fromStdString(errorWindowText(m_report))));
    });
}

void ErrorWindow::showDamagedFileOffer() {
    m_damagedFileOffer->show();
    m_damagedFileOffer->raise();
    setFixedSize(width(), twips::px(kDamagedHeight));
    for (QLabel* line : m_textLines) {
        line->hide();
    }
    for (QLabel* contact : m_contacts) {
        contact->hide();
    }
    m_reportText->hide();
    m_downloadButton->setFocus();
}

void ErrorWindow::copyReport() {
    ignoringFailure([this] {
        m_focusSink->setFocus();
        // The text box holds its lines with LF; the report is copied with CR LF line ends,
        // as it was built, so that it pastes whole into any mail or text editor.
        QString text = m_reportText->toPlainText();
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        m_program.prompter().setClipboardText(text);
    });
}

void ErrorWindow::openDownloadPage() {
    m_closeButton->setFocus();
    // The download address set by the build, else the help section that tells how
    // to get the word list back; failures are not reported.
    ignoringFailure([this] {
        const QUrl address = m_program.wordListDownloadUrl();
        if (!address.isEmpty()) {
            m_program.prompter().openUrl(address);
        }
    });
}

void ErrorWindow::closeEvent(QCloseEvent* event) {
    // The player is still choosing a kind of game, or a game window built to open a
    // saved game went away with the failure: give the game-type window back, so that
    // a window is always on screen.
    bool otherWindowShown = false;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = top->windowType();
        otherWindowShown = otherWindowShown ||
                           (top != this && top->isVisible() && (type == Qt::Window || type == Qt::Dialog));
    }
    if (m_program.model().state().beforeGameWindow == 1 ||
        (!otherWindowShown && !m_program.hasGameWindow())) {
        ignoringFailure([this] { m_program.showGameTypeWindow(); });
    }
    event->accept();
}

} // namespace lettrix

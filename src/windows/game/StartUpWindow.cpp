#include "windows/game/StartUpWindow.h"

#include "engine/records/Options.h"
#include "engine/records/TextFile.h"
#include "windows/base/GameModel.h"
#include "windows/base/Program.h"
#include "windows/base/Twips.h"
#include "windows/base/WindowPlacement.h"
#include "windows/game/WordListLoading.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGraphicsDropShadowEffect>
#include <QLabel>

namespace lettrix {
namespace {

QLabel* whiteText(QWidget* parent, const QString& text, double points, bool bold) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSizeF(twips::points(points));
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    // White on light grey needs a soft shadow to stay readable.
    auto* shadow = new QGraphicsDropShadowEffect(label);
    shadow->setBlurRadius(4);
    shadow->setOffset(1, 1);
    shadow->setColor(QColor(60, 60, 60));
    label->setGraphicsEffect(shadow);
    return label;
}

} // namespace

StartUpWindow::StartUpWindow(Program& program)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_program(program) {
    setObjectName(QStringLiteral("FrmADem"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("   "));
    // The title bar stays blank; a screen reader still names the window.
    setAccessibleName(QStringLiteral("Motrellographe"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(palette);
    setFixedSize(twips::size(4980, 3660));
    centreOnScreen(this);

    QLabel* title = whiteText(this, QStringLiteral("Motrellographe"), 13.5, true);
    title->setObjectName(QStringLiteral("LblTitre"));
    title->setGeometry(twips::rect(0, 1000, 4980, 600));
    QLabel* loading = whiteText(this, QStringLiteral("Chargement du programme ..."), 12, false);
    loading->setObjectName(QStringLiteral("LblChargement"));
    loading->setGeometry(twips::rect(0, 1900, 4980, 500));

    ProgramState& state = m_program.state();
    if (state.appDir.empty()) {
        state.appDir = QDir::currentPath().toStdString();
    }
    m_program.model().change([&state](Game& game) { game.enterStartUp(state.appDir.string()); });
    QApplication::setOverrideCursor(Qt::WaitCursor);
    readOptions();
    m_program.loadSettings();
    // A write cut short by a crash leaves its temporary file behind: nothing else will remove it.
    removeStaleTemporaryFiles(state.appDir);

    m_startTimer.setObjectName(QStringLiteral("TimDeb"));
    m_startTimer.setSingleShot(true);
    connect(&m_startTimer, &QTimer::timeout, this, &StartUpWindow::loadingStep);
    m_startTimer.start(300);
}

void StartUpWindow::readOptions() {
    ProgramState& state = m_program.state();
    const bool read = lettrix::readOptions(
        m_program.appFile(QString::fromUtf8(kOptionsFileName)).toStdString(), state.options);
    // A folder made by this start holds no option file yet: a new player starts
    // with the defaults, without an error box; option.ret is written when the game
    // window closes, as always.
    if (!read && !state.appDirCreated) {
        QApplication::restoreOverrideCursor();
        m_program.prompter().message(
            this, Message{kOptionsLoadFailed, kProgramTitle, MessageIcon::Critical, MessageButtons::Ok});
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

void StartUpWindow::loadingStep() {
    m_startTimer.stop();
    loadWordListAtStartUp(m_program, this);
    QApplication::restoreOverrideCursor();
    m_program.showGameTypeWindow();
    close();
}

void StartUpWindow::closeEvent(QCloseEvent* event) {
    m_program.noteWindowClosed();
    event->accept();
}

} // namespace lettrix

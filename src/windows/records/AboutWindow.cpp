/*
 * Builds a fixed-size window laid out in twips: a title strip, the version, three lines on what
 * the program offers, a rule, two lines on the word list, a read-only field with the web page
 * address and a close button. The constructor blocks the game window through m_gameBlock. Closing
 * by the button, by Enter or by the title bar goes through closeEvent, which releases that block,
 * and the window then deletes itself.
 */
#include "windows/records/AboutWindow.h"

#include "engine/records/Message.h"
#include "lettrix/Version.h"
#include "windows/base/Colours.h"
#include "windows/base/Program.h"
#include "windows/base/Twips.h"
#include "windows/base/WindowParts.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace lettrix {

namespace {

constexpr int kWidth = 6600;
constexpr int kHeight = 3720;
constexpr int kMargin = 240;
// The width left for the centred lines: 6600 minus two 240-twip margins is 6120.
constexpr int kInnerWidth = kWidth - 2 * kMargin;

} // namespace

AboutWindow::AboutWindow(Program& program, QWidget* gameWindow)
    : QWidget(nullptr), m_program(program), m_gameWindow(gameWindow), m_gameBlock(gameWindow) {
    setObjectName(QStringLiteral("FrmAp"));
    // Closing destroys the window, so a pointer to it holds only until it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("  "));
    // The title bar stays blank; a screen reader still names the window.
    setAccessibleName(QStringLiteral("A propos de Motrellographe"));
    setFixedSize(twips::size(kWidth, kHeight));
    setBackground(this, bgr(0xE0E0E0));

    addTitleStrip(this, QString::fromUtf8(kProgramTitle), twips::rect(0, 0, kWidth, 570));

    addLabel(this, QStringLiteral("LblVersion"),
             QStringLiteral("Version ") + QString::fromUtf8(version::kVersion),
             twips::rect(kMargin, 690, kInnerWidth, 240), Qt::AlignCenter);

    static const char* const kOffer[] = {
        "Jeu  de  motrelle  pour un  ou  deux  joueurs",
        "Mode entraînement  - Classique  - Duplicate",
        "Outils de recherche - Enregistrement parties",
    };
    // Lines stack 240 twips apart from 1050: 1050, 1290 and 1530, ending just above the rule at
    // 1830.
    int top = 1050;
    int n = 1;
    for (const char* line : kOffer) {
        auto* label = addLabel(this, QStringLiteral("LblJeu%1").arg(n++), QString::fromUtf8(line),
                               twips::rect(kMargin, top, kInnerWidth, 240), Qt::AlignCenter);
        label->setFont(pointFont(this, 8.25, true));
        top += 240;
    }

    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(twips::rect(kMargin, 1830, kInnerWidth, 30));

    static const char* const kWordList[] = {
        "La liste de mots est tirée du dictionnaire libre de Grammalecte",
        "(MPL-2.0) ; ce n'est pas la liste officielle des clubs.",
    };
    top = 1950;
    n = 1;
    for (const char* line : kWordList) {
        addLabel(this, QStringLiteral("LblDico%1").arg(n++), QString::fromUtf8(line),
                 twips::rect(kMargin, top, kInnerWidth, 240), Qt::AlignLeft | Qt::AlignVCenter);
        top += 240;
    }

    // A read-only line edit lets the address be selected and copied; setCursorPosition(0) below
    // shows its start when it is wider than the field.
    auto* web = new QLineEdit(m_program.webPageUrl().toString(), this);
    web->setObjectName(QStringLiteral("TxtWeb"));
    web->setReadOnly(true);
    web->setAlignment(Qt::AlignCenter);
    web->setFont(pointFont(this, 8.25, false));
    web->setGeometry(twips::rect(kMargin, 2535, kInnerWidth, 315));
    web->setCursorPosition(0);

    auto* ferme = new QPushButton(QStringLiteral("Fermer"), this);
    m_close = ferme;
    ferme->setObjectName(QStringLiteral("CmdFerme"));
    ferme->setFont(pointFont(this, 8.25, false));
    ferme->setGeometry(twips::rect((kWidth - 1335) / 2, 3060, 1335, 390));
    // Default and focused, so Enter activates it; its click closes the window, which ends in
    // closeEvent.
    ferme->setDefault(true);
    ferme->setFocus();
    connect(ferme, &QPushButton::clicked, this, &QWidget::close);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Puts the window's centre on the centre of the primary screen's available area; with no
        // screen the position is left as it is.
        move(screen->availableGeometry().center() - rect().center());
    }
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    // Fermer is the default button: Enter closes the window wherever the focus is.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_close->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AboutWindow::closeEvent(QCloseEvent* event) {
    // The window is deleted on close, so the block is released here and the game window becomes
    // usable again.
    m_gameBlock.release();
    event->accept();
}

} // namespace lettrix

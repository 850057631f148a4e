/*
 * Builds the fixed-size notice shown when the reflection time has run out: a painted alarm clock,
 * two bold lines of text and a default "Fermer" button, all placed in twips. Constructing it
 * disables the game window it is given. The notice deletes itself on close, and closing hands
 * control back through the onClosed callback, which runs at most once.
 */
#include "windows/game/TimeLimitNotice.h"

#include "windows/base/Twips.h"
#include "windows/base/WindowPlacement.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace lettrix {
namespace {

// A small alarm clock, drawn for the notice.
QPixmap alarmClock(int side) {
    // The clock is painted at twice its side in pixels and tagged with a pixel ratio of 2, so it
    // lays out at `side` logical pixels and stays sharp on a double-density screen.
    const qreal ratio = 2.0;
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face(side * 0.14, side * 0.2, side * 0.72, side * 0.72);
    p.setPen(QPen(QColor(120, 20, 20), side * 0.05));
    p.setBrush(QColor(200, 40, 40));
    // The two bells are drawn before the face, so the face covers them where they overlap.
    p.drawEllipse(QRectF(side * 0.06, side * 0.06, side * 0.28, side * 0.22));
    p.drawEllipse(QRectF(side * 0.66, side * 0.06, side * 0.28, side * 0.22));
    p.setBrush(QColor(250, 248, 240));
    p.drawEllipse(face);
    p.setPen(QPen(QColor(40, 40, 40), side * 0.06, Qt::SolidLine, Qt::RoundCap));
    const QPointF centre = face.center();
    p.drawLine(centre, centre + QPointF(0, -side * 0.24));
    p.drawLine(centre, centre + QPointF(side * 0.17, side * 0.08));
    return pixmap;
}

} // namespace

// With no parent the notice is a top-level window kept above the others, rather than a child of
// the game window it disables.
TimeLimitNotice::TimeLimitNotice(QWidget* gameWindow, std::function<void()> onClosed)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      m_onClosed(std::move(onClosed)) {
    setObjectName(QStringLiteral("FrmRappel"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString(16, QLatin1Char(' ')) + QStringLiteral("Motrellographe"));
    setFixedSize(twips::size(4050, 2145));

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Pic"));
    picture->setPixmap(alarmClock(twips::pixels(40)));
    picture->setGeometry(twips::rect(240, 300, 600, 600));

    const char* lines[2] = {"Le temps de réflexion qui vous", "était imparti est écoulé."};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(QString::fromUtf8(lines[i]), this);
        label->setObjectName(QStringLiteral("Lbl(%1)").arg(i + 1));
        label->setGeometry(twips::rect(1020, 330 + i * 300, 2900, 285));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    auto* close = new QPushButton(QStringLiteral("Fermer"), this);
    close->setObjectName(QStringLiteral("CmdFerme"));
    close->setDefault(true);
    close->setGeometry(twips::rect(1350, 1320, 1335, 420));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    if (gameWindow) {
        gameWindow->setEnabled(false);
    }
    centreOnScreen(this);
}

void TimeLimitNotice::closeEvent(QCloseEvent* event) {
    event->accept();
    if (m_onClosed) {
        // The callback is moved out and cleared before it runs, so a second close event, or one
        // raised from inside the callback, finds it empty and does nothing.
        auto onClosed = std::move(m_onClosed);
        m_onClosed = nullptr;
        onClosed();
    }
}

} // namespace lettrix

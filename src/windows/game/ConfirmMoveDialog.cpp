/*
 * Builds the fixed-size confirmation window for a counted move: a sentence around the points
 * figure, an optional note below it, and the OUI and Annuler buttons. Each button stores its
 * answer in m_answer before it closes the dialog, so the caller reads answer() or dialogAnswer()
 * once the dialog has returned. A window closed by its close box leaves m_answer at 0, which
 * dialogAnswer() reports as 2.
 */
#include "windows/game/ConfirmMoveDialog.h"

#include "windows/base/Twips.h"
#include "windows/base/WindowParts.h"
#include "windows/base/WindowPlacement.h"

#include <QLabel>
#include <QPushButton>

namespace lettrix {
namespace {

// Creates a child label at an absolute rectangle with a fixed object name; the dialog has no
// layout, so every part is placed this way.
QLabel* line(QWidget* parent, const char* name, const QString& text, const QRect& at) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(at);
    return label;
}

} // namespace

ConfirmMoveDialog::ConfirmMoveDialog(const QString& points, const QString& longWordNote, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmDial1"));
    setWindowTitle(QStringLiteral("Motrellographe"));
    setFixedSize(twips::size(5205, 2505));

    line(this, "Lbl(1)", QStringLiteral("Le placement du mot rapporte"), twips::rect(360, 300, 2700, 285));
    // The points text is shown as given, bold and 30% larger than the label's default font, so 10
    // pt becomes 13 pt.
    QLabel* points_ = line(this, "LblA", points, twips::rect(3060, 240, 700, 345));
    QFont bold = points_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    points_->setFont(bold);
    points_->setAlignment(Qt::AlignCenter);
    points_->setStyleSheet(QStringLiteral("color: #800000;"));
    line(this, "Lbl(2)", QStringLiteral("points."), twips::rect(3780, 300, 1000, 285));
    line(this, "Lbl(3)", QStringLiteral("Voulez-vous le valider ?"), twips::rect(360, 720, 4500, 285))
        ->setAlignment(Qt::AlignCenter);

    // The note label is created even when longWordNote is empty, so the buttons keep the same
    // place with or without a note.
    QLabel* longNote = line(this, "LblPlusDe9", QString(), twips::rect(120, 1080, 4965, 540));
    longNote->setAlignment(Qt::AlignCenter);
    longNote->setWordWrap(true);
    longNote->setStyleSheet(QStringLiteral("color: #800000;"));
    longNote->setText(withLineFeeds(longWordNote));

    auto* yes = new QPushButton(QStringLiteral("OUI"), this);
    yes->setObjectName(QStringLiteral("CmdValide"));
    yes->setDefault(true);
    yes->setGeometry(twips::rect(960, 1800, 1335, 420));
    // OUI is the default button, so Enter also validates with answer 1.
    connect(yes, &QPushButton::clicked, this, [this] {
        m_answer = 1;
        accept();
    });
    auto* cancel = new QPushButton(QStringLiteral("Annuler"), this);
    cancel->setObjectName(QStringLiteral("CmdAnnuler"));
    cancel->setGeometry(twips::rect(2910, 1800, 1335, 420));
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_answer = 2;
        reject();
    });
    centreOnScreen(this);
}

} // namespace lettrix

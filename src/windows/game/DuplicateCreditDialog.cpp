/*
 * Builds the fixed-size Duplicate dialog that asks which player gets the points: two bold centred
 * lines of question and one button per player. Each button stores its player number, 1 or 2, in
 * m_answer and accepts. A close by the close box leaves m_answer at 0, which dialogAnswer()
 * reports as 2.
 */
#include "windows/game/DuplicateCreditDialog.h"

#include "windows/base/Twips.h"
#include "windows/base/WindowPlacement.h"

#include <QLabel>
#include <QPushButton>

namespace lettrix {

DuplicateCreditDialog::DuplicateCreditDialog(const QString& name1, const QString& name2, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmDial2"));
    setWindowTitle(QStringLiteral("Motrellographe"));
    setFixedSize(twips::size(5205, 2505));

    const char* lines[2] = {"A quel joueur les points doivent-ils être", "attribués ?"};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(QString::fromUtf8(lines[i]), this);
        label->setObjectName(QStringLiteral("Lbl(%1)").arg(i + 1));
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(twips::rect(120, 300 + i * 330, 4965, 300));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    // The buttons carry the first 10 characters of the players' names.
    const QString names[2] = {name1.left(10), name2.left(10)};
    const char* objectNames[2] = {"CmdJ1", "CmdJ2"};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(names[i], this);
        button->setObjectName(QString::fromLatin1(objectNames[i]));
        // The buttons sit 2250 twips apart: player 1 at left 600, player 2 at 2850.
        button->setGeometry(twips::rect(600 + i * 2250, 1500, 1755, 480));
        // A copy made in each pass, so each lambda captures its own player number and not the loop
        // index.
        const int player = i + 1;
        connect(button, &QPushButton::clicked, this, [this, player] {
            m_answer = player;
            accept();
        });
    }
    centreOnScreen(this);
}

} // namespace lettrix

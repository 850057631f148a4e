/*
 * Checks three game dialogs by their object names. runModal shows a dialog modally, queues one
 * action to run once it is up, and returns the answer the dialog gives. In the two answer tests,
 * closing by the close box must give the same answer as the second button, 2.
 */
#include "windows/game/ConfirmMoveDialog.h"
#include "windows/game/DuplicateCreditDialog.h"
#include "windows/game/TimeLimitNotice.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace lettrix {
namespace {

// Runs a dialog modally as the game does, acting on it once it shows.
template <class Dialog, class Act> int runModal(Dialog& dialog, Act act) {
    // The zero-delay timer fires only after exec() has started its loop, so the action reaches a
    // dialog that is already showing. With the dialog as the timer's context, the action is
    // dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [&dialog, act] { act(dialog); });
    dialog.exec();
    return dialog.dialogAnswer();
}

// The window must hold a push button with exactly this object name.
void click(QWidget& window, const char* name) {
    window.findChild<QPushButton*>(QString::fromLatin1(name))->click();
}

TEST(ConfirmMoveDialog, ShowsThePointsAndAnswersByItsButtonsOrItsCloseBox) {
    struct Case {
        const char* action;
        int answer;
    };
    // Closing by the close box is expected to answer 2, the same as cancelling.
    const Case cases[] = {{"CmdValide", 1}, {"CmdAnnuler", 2}, {"close", 2}};
    for (const Case& c : cases) {
        // A new dialog is built for each case, because the action in the case before has already
        // ended the old one's exec().
        ConfirmMoveDialog dialog(QStringLiteral("27"), QString());
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("LblA"))->text(), "27");
        EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("LblPlusDe9"))->text().isEmpty());
        const int answer = runModal(dialog, [&c](ConfirmMoveDialog& d) {
            if (std::string(c.action) == "close") {
                d.close();
            } else {
                click(d, c.action);
            }
        });
        EXPECT_EQ(answer, c.answer) << c.action;
    }
}

TEST(ConfirmMoveDialog, NamesALongWordThatWasNotChecked) {
    ConfirmMoveDialog dialog(
        QStringLiteral("12"),
        QStringLiteral("Le mot '' ANTICONSTITUTION '' que vous avez validé contient plus\r\n"
                       "de neuf lettres. Sa validité n'a donc pas été vérifié par le programme."));
    // The "\r\n" in the given text must show as a single "\n" in the label.
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("LblPlusDe9"))->text(),
              QStringLiteral("Le mot '' ANTICONSTITUTION '' que vous avez validé contient plus\n"
                             "de neuf lettres. Sa validité n'a donc pas été vérifié par le programme."));
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("CmdValide"))->isDefault());
}

TEST(DuplicateCreditDialog, ButtonsCarryTheNamesAndClosingCreditsPlayerTwo) {
    struct Case {
        const char* action;
        int answer;
    };
    const Case cases[] = {{"CmdJ1", 1}, {"CmdJ2", 2}, {"close", 2}};
    for (const Case& c : cases) {
        DuplicateCreditDialog dialog(QStringLiteral("Bartholoméus"), QStringLiteral("Soline"));
        // The twelve-letter name must appear cut to its first ten letters, while the six-letter
        // "Soline" appears whole.
        EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("CmdJ1"))->text(),
                  QStringLiteral("Bartholomé"));
        EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("CmdJ2"))->text(), QStringLiteral("Soline"));
        const int answer = runModal(dialog, [&c](DuplicateCreditDialog& d) {
            if (std::string(c.action) == "close") {
                d.close();
            } else {
                click(d, c.action);
            }
        });
        EXPECT_EQ(answer, c.answer) << c.action;
    }
}

TEST(TimeLimitNotice, DisablesTheGameWindowAndReportsItsClosing) {
    QWidget game;
    int closed = 0;
    auto* notice = new TimeLimitNotice(&game, [&closed] { ++closed; });
    EXPECT_FALSE(game.isEnabled());
    EXPECT_EQ(notice->windowTitle(), QStringLiteral("                Motrellographe"));
    click(*notice, "CmdFerme");
    // Closing by the button calls the given callback exactly once.
    EXPECT_EQ(closed, 1);
    // The game window stays disabled until the time-out step gives it back.
    EXPECT_FALSE(game.isEnabled());
}

} // namespace
} // namespace lettrix

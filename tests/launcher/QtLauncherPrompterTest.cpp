/*
 * Checks that the real prompter's warning is a modal message box. warning() blocks until the box
 * is closed, so a timer is queued first. Once the box's event loop runs, the timer looks for the
 * box, records what it shows and clicks its button, which lets warning() return.
 */
#include "QtLauncherPrompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace webopen::test {
namespace {

// found stays false if no visible box ever turned up.
struct SeenBox {
    bool found = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Looks for the open message box, notes what it shows and presses its button.
void answerBox(SeenBox& seen, int triesLeft) {
    // The box has no known parent, so every top-level widget is scanned for a visible QMessageBox.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box != nullptr && box->isVisible()) {
            seen = {true, box->text(), box->windowTitle(), box->icon(), {}};
            for (QAbstractButton* button : box->buttons()) {
                // A standard Ok button is recorded as "Ok" whatever text it shows. Any other
                // button is recorded by its text.
                seen.buttons << (box->standardButton(button) == QMessageBox::Ok ? QStringLiteral("Ok")
                                                                                : button->text());
            }
            // Clicking closes the box and ends the modal loop inside warning().
            box->buttons().first()->click();
            return;
        }
    }
    if (triesLeft > 0) {
        // Retries every 10 ms. With 500 tries the box is awaited for about 5 seconds before giving
        // up.
        QTimer::singleShot(10, [&seen, triesLeft] { answerBox(seen, triesLeft - 1); });
    }
}

TEST(QtLauncherPrompterTest, WarningIsAWarningBoxWithOneOkButton) {
    QtLauncherPrompter prompter;
    SeenBox seen;
    QTimer::singleShot(0, [&seen] { answerBox(seen, 500); });

    // Returns only after answerBox has clicked the button.
    prompter.warning(nullptr, QStringLiteral("Could not your Browser"), QStringLiteral("Browser Not Found"));

    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.text, "Could not your Browser");
    EXPECT_EQ(seen.title, "Browser Not Found");
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, QStringList{"Ok"});
}

} // namespace
} // namespace webopen::test

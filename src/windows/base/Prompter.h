#pragma once

#include "engine/records/Message.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QUrl>
#include <optional>

class QDialog;
class QWidget;

namespace lettrix {

// The one seam for everything that blocks the player or leaves the program:
// message boxes, input boxes, file dialogs, opening a document or an address,
// sound, the clipboard, printing and ending the program. The windows ask it;
// tests answer it.
class Prompter {
public:
    virtual ~Prompter() = default;

    // Shows a message box and returns the button chosen (closing the box gives
    // Cancel, or No when there is no Cancel, or Ok for a single button).
    virtual MessageAnswer message(QWidget* parent, const Message& message) = 0;

    // Runs one of the game's own modal dialogs (the move confirmation, the
    // Duplicate question) until it closes; the timers keep running meanwhile.
    // Returns the dialog's result code.
    virtual int runDialog(QDialog& dialog) = 0;

    // An input box; nullopt when it is cancelled.
    virtual std::optional<QString> input(QWidget* parent, const QString& prompt, const QString& title,
                                         const QString& defaultText, std::optional<QPoint> position) = 0;

    // File dialogs; an empty name when cancelled.
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter) = 0;

    // Opens a document or a web address with the desktop's default application.
    virtual bool openUrl(const QUrl& url) = 0;
    // Plays a sound file without waiting; a missing file or device is silent.
    virtual void playSound(const QString& path) = 0;
    virtual void setClipboardText(const QString& text) = 0;
    // Prints one page on the default printer; false when nothing was printed.
    virtual bool printPage(QWidget* parent, const QImage& page) = 0;

    // Ends the program: every event loop returns and main() ends normally, without
    // asking any window to close.
    virtual void endProgram() = 0;
};

} // namespace lettrix

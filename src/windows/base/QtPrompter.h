#pragma once

#include "windows/base/Prompter.h"

#include <memory>

class QSoundEffect;

namespace lettrix {

// The prompter of the real program: Qt's dialogs, the desktop services, sound,
// the clipboard and the default printer.
class QtPrompter : public Prompter {
public:
    QtPrompter();
    ~QtPrompter() override;

    MessageAnswer message(QWidget* parent, const Message& message) override;
    int runDialog(QDialog& dialog) override;
    std::optional<QString> input(QWidget* parent, const QString& prompt, const QString& title,
                                 const QString& defaultText, std::optional<QPoint> position) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter) override;
    bool openUrl(const QUrl& url) override;
    void playSound(const QString& path) override;
    void setClipboardText(const QString& text) override;
    bool printPage(QWidget* parent, const QImage& page) override;
    void endProgram() override;

    // Runs just before the program ends (releases the single-instance lock).

private:
    std::unique_ptr<QSoundEffect> m_sound;
};

// Message texts keep CR LF line breaks; Qt wants LF.
QString displayText(const std::string& text);

} // namespace lettrix

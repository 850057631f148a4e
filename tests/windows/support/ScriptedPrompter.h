#pragma once

#include "windows/base/Prompter.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <iosfwd>
#include <optional>
#include <vector>

namespace lettrix {

// What a window asked of the prompter.
enum class PromptKind {
    Message,
    Dialog,
    Input,
    OpenFile,
    SaveFile,
    OpenUrl,
    Sound,
    Clipboard,
    Print,
    EndProgram
};

// One recorded request, in the order the window made it. Only the fields that
// belong to its kind are filled.
struct PromptRecord {
    PromptKind kind = PromptKind::Message;
    QWidget* parent = nullptr;
    // Message: the text as given (CR LF kept). Dialog: the dialog's objectName. Input: the prompt. OpenUrl:
    // the address. Sound: the path. Clipboard: the text put on it.
    QString text;
    // Message, Input, OpenFile, SaveFile.
    QString title;
    // Message only.
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    std::optional<MessageAnswer> defaultButton;
    // Input: the default text. OpenFile, SaveFile: the initial folder.
    QString defaultText;
    // OpenFile, SaveFile: the filter. Input: the requested place, if any.
    QString filter;
    std::optional<QPoint> position;
    // Print: the page.
    QImage page;
    // The answer given back (message button as text, input text, file name...),
    // for readable failure output.
    QString answer;

    // The message box this record stands for (Message records only).
    Message message() const;
};

// Readable output of records in GoogleTest failures.
void PrintTo(const PromptRecord& record, std::ostream* os);
const char* kindName(PromptKind kind);

// The prompter of the window tests: it records every request in order and
// answers from queues filled by the test. When a queue is empty it answers as a
// player who presses Enter would: the default button of a message box (or its
// first button), a cancelled input box, a cancelled file dialog.
// Nothing blocks and nothing leaves the test: endProgram() is only recorded.
class ScriptedPrompter : public Prompter {
public:
    // --- Answers, used first in first out, one queue per kind of request.
    ScriptedPrompter& answerMessage(MessageAnswer answer);
    ScriptedPrompter& answerMessages(std::initializer_list<MessageAnswer> answers);
    // A dialog run by runDialog(): the button (by objectName) to click in it; an
    // empty name closes the dialog by its close box. With no answer queued the
    // dialog is closed by its close box.
    ScriptedPrompter& answerDialog(const QString& buttonName);
    // nullopt: the input box is cancelled.
    ScriptedPrompter& answerInput(std::optional<QString> text);
    // An empty name: the dialog is cancelled.
    ScriptedPrompter& answerOpenFile(const QString& path);
    ScriptedPrompter& answerSaveFile(const QString& path);
    // What openUrl() and printPage() report (true unless changed).
    void setOpenUrlResult(bool ok) { m_openUrlResult = ok; }
    void setPrintResult(bool ok) { m_printResult = ok; }
    // Called on every request after it is recorded, before it is answered: a test
    // can look at the windows while a box would be on screen.
    void setOnPrompt(std::function<void(const PromptRecord&)> onPrompt) { m_onPrompt = std::move(onPrompt); }

    // --- What happened.
    const std::vector<PromptRecord>& prompts() const { return m_prompts; }
    std::vector<PromptRecord> prompts(PromptKind kind) const;
    int count(PromptKind kind) const;
    // The message boxes shown, in order.
    std::vector<PromptRecord> messages() const { return prompts(PromptKind::Message); }
    // The last message box; fails the test (and returns an empty record) when none was shown.
    PromptRecord lastMessage() const;
    // Message texts as shown, with CR LF kept.
    QStringList messageTexts() const;
    QList<QUrl> openedUrls() const;
    QStringList playedSounds() const;
    std::vector<QImage> printedPages() const;
    // The clipboard as the last setClipboardText() left it.
    const QString& clipboardText() const { return m_clipboard; }
    bool programEnded() const { return count(PromptKind::EndProgram) > 0; }
    // Answers queued but not used yet; a test usually expects 0 at its end.
    int pendingAnswers() const;
    // Forgets the records (not the queues nor the clipboard).
    void clearRecords() { m_prompts.clear(); }

    // --- Prompter.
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

private:
    PromptRecord& record(PromptKind kind, QWidget* parent);

    std::vector<PromptRecord> m_prompts;
    std::deque<MessageAnswer> m_messageAnswers;
    std::deque<QString> m_dialogAnswers;
    std::deque<std::optional<QString>> m_inputAnswers;
    std::deque<QString> m_openFileAnswers;
    std::deque<QString> m_saveFileAnswers;
    bool m_openUrlResult = true;
    bool m_printResult = true;
    QString m_clipboard;
    std::function<void(const PromptRecord&)> m_onPrompt;
};

// The buttons of a message box in the order a box shows them.
std::vector<MessageAnswer> buttonsOf(MessageButtons buttons);
const char* answerName(MessageAnswer answer);

} // namespace lettrix

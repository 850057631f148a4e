/*
 * A fake Prompter for window tests: each request is appended to m_prompts as a PromptRecord,
 * offered to the optional m_onPrompt callback, then answered from the front of a per-kind deque
 * that the test filled through the chained answer...() methods. When a queue is empty a fixed
 * fallback answer is used, and the answer is written back into the record as text so that PrintTo
 * can show it in GoogleTest failures. The query methods only filter m_prompts, so the order of the
 * records is the order in which the window made its requests.
 */
#include "windows/support/ScriptedPrompter.h"

#include <QAbstractButton>
#include <QDialog>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

namespace lettrix {

// Maps a button set to the answers it offers, first button first; message() falls back to the
// first of these when no default button is given.
std::vector<MessageAnswer> buttonsOf(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return {MessageAnswer::Ok};
    case MessageButtons::OkCancel:
        return {MessageAnswer::Ok, MessageAnswer::Cancel};
    case MessageButtons::YesNo:
        return {MessageAnswer::Yes, MessageAnswer::No};
    case MessageButtons::YesNoCancel:
        return {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
    }
    // Reached only for a value outside the listed enumerators, which is treated as a plain Ok box.
    return {MessageAnswer::Ok};
}

// The names here become PromptRecord::answer for message boxes, so they are what failure output
// and answer-text checks compare against.
const char* answerName(MessageAnswer answer) {
    switch (answer) {
    case MessageAnswer::Ok:
        return "Ok";
    case MessageAnswer::Cancel:
        return "Cancel";
    case MessageAnswer::Yes:
        return "Yes";
    case MessageAnswer::No:
        return "No";
    }
    return "?";
}

const char* kindName(PromptKind kind) {
    switch (kind) {
    case PromptKind::Message:
        return "Message";
    case PromptKind::Dialog:
        return "Dialog";
    case PromptKind::Input:
        return "Input";
    case PromptKind::OpenFile:
        return "OpenFile";
    case PromptKind::SaveFile:
        return "SaveFile";
    case PromptKind::OpenUrl:
        return "OpenUrl";
    case PromptKind::Sound:
        return "Sound";
    case PromptKind::Clipboard:
        return "Clipboard";
    case PromptKind::Print:
        return "Print";
    case PromptKind::EndProgram:
        return "EndProgram";
    }
    return "?";
}

// Rebuilds the Message from the record, turning the QStrings back into std::string, so a test can
// compare a whole box with one EXPECT_EQ.
Message PromptRecord::message() const {
    return Message{text.toStdString(), title.toStdString(), icon, buttons, defaultButton};
}

// Prints the kind, then the title, text and answer only when each is non-empty, e.g. Message
// [Motrellographe] "a\r\nb" -> Ok.
void PrintTo(const PromptRecord& record, std::ostream* os) {
    *os << kindName(record.kind);
    if (!record.title.isEmpty()) {
        *os << " [" << record.title.toStdString() << "]";
    }
    if (!record.text.isEmpty()) {
        QString shown = record.text;
        // CR LF is written as the four visible characters \r\n so that one record stays on one
        // line of failure output.
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\\r\\n"));
        *os << " \"" << shown.toStdString() << "\"";
    }
    if (!record.answer.isEmpty()) {
        *os << " -> " << record.answer.toStdString();
    }
}

ScriptedPrompter& ScriptedPrompter::answerMessage(MessageAnswer answer) {
    m_messageAnswers.push_back(answer);
    return *this;
}

// Appends after any answers already queued, keeping first-in, first-out order across mixed calls.
ScriptedPrompter& ScriptedPrompter::answerMessages(std::initializer_list<MessageAnswer> answers) {
    m_messageAnswers.insert(m_messageAnswers.end(), answers.begin(), answers.end());
    return *this;
}

ScriptedPrompter& ScriptedPrompter::answerInput(std::optional<QString> text) {
    m_inputAnswers.push_back(std::move(text));
    return *this;
}

ScriptedPrompter& ScriptedPrompter::answerOpenFile(const QString& path) {
    m_openFileAnswers.push_back(path);
    return *this;
}

ScriptedPrompter& ScriptedPrompter::answerSaveFile(const QString& path) {
    m_saveFileAnswers.push_back(path);
    return *this;
}

// Returns copies, so the result stays valid after clearRecords() or after later requests grow
// m_prompts.
std::vector<PromptRecord> ScriptedPrompter::prompts(PromptKind kind) const {
    std::vector<PromptRecord> found;
    std::copy_if(m_prompts.begin(), m_prompts.end(), std::back_inserter(found),
                 [kind](const PromptRecord& r) { return r.kind == kind; });
    return found;
}

int ScriptedPrompter::count(PromptKind kind) const {
    return static_cast<int>(std::count_if(m_prompts.begin(), m_prompts.end(),
                                          [kind](const PromptRecord& r) { return r.kind == kind; }));
}

// Searches from the newest record backwards, so earlier message boxes are skipped.
PromptRecord ScriptedPrompter::lastMessage() const {
    for (auto it = m_prompts.rbegin(); it != m_prompts.rend(); ++it) {
        if (it->kind == PromptKind::Message) {
            return *it;
        }
    }
    ADD_FAILURE() << "no message box was shown";
    // A default-constructed record has kind Message and empty text, which lets a test carry on
    // after the failure it just reported.
    return {};
}

QStringList ScriptedPrompter::messageTexts() const {
    QStringList texts;
    for (const PromptRecord& r : m_prompts) {
        if (r.kind == PromptKind::Message) {
            texts << r.text;
        }
    }
    return texts;
}

// Rebuilds each QUrl from the string that openUrl() recorded.
QList<QUrl> ScriptedPrompter::openedUrls() const {
    QList<QUrl> urls;
    for (const PromptRecord& r : m_prompts) {
        if (r.kind == PromptKind::OpenUrl) {
            urls << QUrl(r.text);
        }
    }
    return urls;
}

QStringList ScriptedPrompter::playedSounds() const {
    QStringList sounds;
    for (const PromptRecord& r : m_prompts) {
        if (r.kind == PromptKind::Sound) {
            sounds << r.text;
        }
    }
    return sounds;
}

std::vector<QImage> ScriptedPrompter::printedPages() const {
    std::vector<QImage> pages;
    for (const PromptRecord& r : m_prompts) {
        if (r.kind == PromptKind::Print) {
            pages.push_back(r.page);
        }
    }
    return pages;
}

// Sums all five queues; the openUrl and print results are settings and are not counted.
int ScriptedPrompter::pendingAnswers() const {
    return static_cast<int>(m_messageAnswers.size() + m_inputAnswers.size() + m_openFileAnswers.size() +
                            m_saveFileAnswers.size() + m_dialogAnswers.size());
}

// The returned reference points into m_prompts and becomes invalid once another record is pushed,
// so callers keep the index instead.
PromptRecord& ScriptedPrompter::record(PromptKind kind, QWidget* parent) {
    PromptRecord r;
    r.kind = kind;
    r.parent = parent;
    m_prompts.push_back(std::move(r));
    return m_prompts.back();
}

MessageAnswer ScriptedPrompter::message(QWidget* parent, const Message& message) {
    // The index is taken before record() pushes, so it names the new record even if the callback
    // adds more records and the vector reallocates.
    const std::size_t index = m_prompts.size();
    {
        // The braces end the reference's scope before the callback, which may record further
        // prompts.
        PromptRecord& r = record(PromptKind::Message, parent);
        r.text = QString::fromStdString(message.text);
        r.title = QString::fromStdString(message.title);
        r.icon = message.icon;
        r.buttons = message.buttons;
        r.defaultButton = message.defaultButton;
    }
    if (m_onPrompt) {
        // The callback gets a copy, so it sees a stable snapshot even if it makes requests of its
        // own.
        m_onPrompt(PromptRecord(m_prompts[index]));
    }
    const std::vector<MessageAnswer> offered = buttonsOf(message.buttons);
    // Unscripted answer: the box's default button, otherwise its first button; a YesNoCancel box
    // with no default answers Yes.
    MessageAnswer answer = message.defaultButton.value_or(offered.front());
    if (!m_messageAnswers.empty()) {
        answer = m_messageAnswers.front();
        m_messageAnswers.pop_front();
        // An answer the box does not offer fails the test but is still returned, so the window's
        // reaction can be observed.
        if (std::find(offered.begin(), offered.end(), answer) == offered.end()) {
            ADD_FAILURE() << "scripted answer " << answerName(answer)
                          << " is not a button of the message box "
                          << ::testing::PrintToString(m_prompts[index]);
        }
    }
    // The answer is stored only after the callback has run, so the callback sees an empty answer.
    m_prompts[index].answer = QString::fromLatin1(answerName(answer));
    return answer;
}

std::optional<QString> ScriptedPrompter::input(QWidget* parent, const QString& prompt, const QString& title,
                                               const QString& defaultText, std::optional<QPoint> position) {
    const std::size_t index = m_prompts.size();
    {
        PromptRecord& r = record(PromptKind::Input, parent);
        r.text = prompt;
        r.title = title;
        r.defaultText = defaultText;
        r.position = position;
    }
    if (m_onPrompt) {
        m_onPrompt(PromptRecord(m_prompts[index]));
    }
    // An empty queue means a cancelled box. A queued empty string is not a cancel here and is
    // returned as empty text.
    std::optional<QString> answer;
    if (!m_inputAnswers.empty()) {
        answer = m_inputAnswers.front();
        m_inputAnswers.pop_front();
    }
    m_prompts[index].answer = answer ? *answer : QStringLiteral("(cancelled)");
    return answer;
}

QString ScriptedPrompter::openFileName(QWidget* parent, const QString& title, const QString& folder,
                                       const QString& filter) {
    const std::size_t index = m_prompts.size();
    {
        PromptRecord& r = record(PromptKind::OpenFile, parent);
        r.title = title;
        r.defaultText = folder;
        r.filter = filter;
    }
    if (m_onPrompt) {
        m_onPrompt(PromptRecord(m_prompts[index]));
    }
    QString answer;
    if (!m_openFileAnswers.empty()) {
        answer = m_openFileAnswers.front();
        m_openFileAnswers.pop_front();
    }
    // Unlike input(), an empty file name is itself the cancelled result, whether it was queued or
    // the queue was empty.
    m_prompts[index].answer = answer.isEmpty() ? QStringLiteral("(cancelled)") : answer;
    return answer;
}

QString ScriptedPrompter::saveFileName(QWidget* parent, const QString& title, const QString& folder,
                                       const QString& filter) {
    const std::size_t index = m_prompts.size();
    {
        PromptRecord& r = record(PromptKind::SaveFile, parent);
        r.title = title;
        r.defaultText = folder;
        r.filter = filter;
    }
    if (m_onPrompt) {
        m_onPrompt(PromptRecord(m_prompts[index]));
    }
    QString answer;
    if (!m_saveFileAnswers.empty()) {
        answer = m_saveFileAnswers.front();
        m_saveFileAnswers.pop_front();
    }
    m_prompts[index].answer = answer.isEmpty() ? QStringLiteral("(cancelled)") : answer;
    return answer;
}

bool ScriptedPrompter::openUrl(const QUrl& url) {
    const std::size_t index = m_prompts.size();
    record(PromptKind::OpenUrl, nullptr).text = url.toString();
    if (m_onPrompt) {
        m_onPrompt(PromptRecord(m_prompts[index]));
    }
    // The URL is not opened; the result is whatever setOpenUrlResult() last set.
    return m_openUrlResult;
}

void ScriptedPrompter::playSound(const QString& path) {
    const std::size_t index = m_prompts.size();
    record(PromptKind::Sound, nullptr).text = path;
    if (m_onPrompt) {
        m_onPrompt(PromptRecord(m_prompts[index]));
    }
}

void ScriptedPrompter::setClipboardText(const QString& text) {
    const std::size_t index = m_prompts.size();
    record(PromptKind::Clipboard, nullptr).text = text;
    // The clipboard is kept separately, so clearRecords() leaves clipboardText() unchanged.
    m_clipboard = text;
    if (m_onPrompt) {
        m_onPrompt(PromptRecord(m_prompts[index]));
    }
}

bool ScriptedPrompter::printPage(QWidget* parent, const QImage& page) {
    const std::size_t index = m_prompts.size();
    record(PromptKind::Print, parent).page = page;
    if (m_onPrompt) {
        m_onPrompt(PromptRecord(m_prompts[index]));
    }
    return m_printResult;
}

ScriptedPrompter& ScriptedPrompter::answerDialog(const QString& buttonName) {
    m_dialogAnswers.push_back(buttonName);
    return *this;
}

// Unlike the other requests, the answer is chosen and recorded before the callback, so the
// callback can see which button is going to be clicked.
int ScriptedPrompter::runDialog(QDialog& dialog) {
    const std::size_t index = m_prompts.size();
    // The reference is only used before the callback and the click, either of which may record
    // further prompts.
    PromptRecord& entry = record(PromptKind::Dialog, dialog.parentWidget());
    entry.text = dialog.objectName();
    entry.title = dialog.windowTitle();
    QString buttonName;
    if (!m_dialogAnswers.empty()) {
        buttonName = m_dialogAnswers.front();
        m_dialogAnswers.pop_front();
    }
    entry.answer = buttonName.isEmpty() ? QStringLiteral("(close box)") : buttonName;
    if (m_onPrompt) {
        m_onPrompt(PromptRecord(m_prompts[index]));
    }
    // The dialog is shown first so that the close or the click acts on a visible dialog, as it
    // would on screen.
    dialog.show();
    if (buttonName.isEmpty()) {
        // Closing a visible QDialog rejects it, so the close-box path gives a Rejected result.
        dialog.close();
    } else {
        // Looks the button up by objectName among all descendants; a missing button fails the test
        // and the dialog is closed instead.
        auto* button = dialog.findChild<QAbstractButton*>(buttonName);
        EXPECT_NE(button, nullptr) << "no button " << buttonName.toStdString() << " in "
                                   << dialog.objectName().toStdString();
        if (button != nullptr) {
            button->click();
        } else {
            dialog.close();
        }
    }
    // The result is whatever the click's handler or the close left in the dialog.
    return dialog.result();
}

// Only recorded; the test process keeps running, and programEnded() reports it.
void ScriptedPrompter::endProgram() {
    const std::size_t index = m_prompts.size();
    record(PromptKind::EndProgram, nullptr);
    if (m_onPrompt) {
        m_onPrompt(PromptRecord(m_prompts[index]));
    }
}

} // namespace lettrix

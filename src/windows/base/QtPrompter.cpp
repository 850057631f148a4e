#include "windows/base/QtPrompter.h"

#include "windows/base/FileDialog.h"
#include "windows/base/FrenchDesktop.h"
#include "windows/base/PrintedPage.h"
#include "windows/base/WindowParts.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSoundEffect>
#include <QStandardPaths>
#include <algorithm>

namespace lettrix {

QString displayText(const std::string& text) {
    return withLineFeeds(QString::fromStdString(text));
}

QtPrompter::QtPrompter() = default;
QtPrompter::~QtPrompter() = default;

namespace {

// A message box wraps its text at a width of its own choosing, which cuts the
// program's sentences in the middle, the more so at the larger display sizes: its
// text is given the width of its longest line, as far as the screen allows.
void keepLinesWhole(QMessageBox& box, const QString& text) {
    const QFontMetrics metrics(box.font());
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().width() * 3 / 4 : 800;
    box.setStyleSheet(
        QStringLiteral("QLabel#qt_msgbox_label { min-width: %1px; }").arg(std::min(widest, room)));
}

} // namespace

MessageAnswer QtPrompter::message(QWidget* parent, const Message& m) {
    QMessageBox box(parent);
    box.setWindowTitle(QString::fromStdString(m.title));
    box.setText(displayText(m.text));
    keepLinesWhole(box, box.text());
    switch (m.icon) {
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    struct Choice {
        MessageAnswer answer;
        QMessageBox::ButtonRole role;
        const char* caption;
    };
    std::vector<Choice> choices;
    switch (m.buttons) {
    case MessageButtons::Ok:
        choices = {{MessageAnswer::Ok, QMessageBox::AcceptRole, "OK"}};
        break;
    case MessageButtons::OkCancel:
        choices = {{MessageAnswer::Ok, QMessageBox::AcceptRole, "OK"},
                   {MessageAnswer::Cancel, QMessageBox::RejectRole, "Annuler"}};
        break;
    case MessageButtons::YesNo:
        choices = {{MessageAnswer::Yes, QMessageBox::YesRole, "Oui"},
                   {MessageAnswer::No, QMessageBox::NoRole, "Non"}};
        break;
    case MessageButtons::YesNoCancel:
        choices = {{MessageAnswer::Yes, QMessageBox::YesRole, "Oui"},
                   {MessageAnswer::No, QMessageBox::NoRole, "Non"},
                   {MessageAnswer::Cancel, QMessageBox::RejectRole, "Annuler"}};
        break;
    }
    std::vector<QPushButton*> buttons;
    for (const Choice& c : choices) {
        buttons.push_back(box.addButton(QString::fromUtf8(c.caption), c.role));
    }
    const MessageAnswer wanted = m.defaultButton.value_or(choices.front().answer);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].answer == wanted) {
            box.setDefaultButton(buttons[i]);
        }
    }
    // Closing the box answers Cancel, or No, or OK, as the buttons allow.
    box.setEscapeButton(buttons.back());
    showTitleAsGiven(&box);
    box.exec();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (box.clickedButton() == buttons[i]) {
            return choices[i].answer;
        }
    }
    return choices.back().answer;
}

int QtPrompter::runDialog(QDialog& dialog) {
    return dialog.exec();
}

std::optional<QString> QtPrompter::input(QWidget* parent, const QString& prompt, const QString& title,
                                         const QString& defaultText, std::optional<QPoint> position) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(withLineFeeds(prompt));
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annuler"));
    if (position) {
        dialog.move(*position);
    }
    showTitleAsGiven(&dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue();
}

namespace {

QString askFileName(QWidget* parent, const QString& title, const QString& folder, const QString& filter,
                    QFileDialog::AcceptMode mode, const QString& defaultSuffix = QString()) {
    const std::unique_ptr<QFileDialog> dialog(
        makeFileDialog(parent, title, folder, filter, mode, defaultSuffix));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog->selectedFiles().constFirst();
}

} // namespace

QString QtPrompter::openFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter) {
    return askFileName(parent, title, folder, filter, QFileDialog::AcceptOpen);
}

QString QtPrompter::saveFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter) {
    return askFileName(parent, title, folder, filter, QFileDialog::AcceptSave);
}

namespace {

// Whether a web page can be shown here: a program named in $BROWSER, the desktop's
// own choice for such pages when it is a window of its own (a handler that runs in
// a terminal, such as a text editor, does not count), or Debian's graphical browser.
bool webBrowserAvailable(const QUrl& url) {
    for (const QString& entry : qEnvironmentVariable("BROWSER").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString program = entry.trimmed().section(QLatin1Char(' '), 0, 0);
        if (!program.isEmpty() && !QStandardPaths::findExecutable(program).isEmpty()) {
            return true;
        }
    }
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (!xdgMime.isEmpty()) {
        QProcess query;
        query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                              url.isLocalFile() ? QStringLiteral("text/html")
                                                : QStringLiteral("x-scheme-handler/") + url.scheme()});
        if (query.waitForFinished(5000) && query.exitCode() == 0) {
            const QString entryName = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
            const QString entry =
                entryName.isEmpty() ? QString()
                                    : QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entryName);
            QFile desktopEntry(entry);
            if (!entry.isEmpty() && desktopEntry.open(QIODevice::ReadOnly) &&
                !desktopEntry.readAll().contains("\nTerminal=true")) {
                return true;
            }
        }
    }
    return !QStandardPaths::findExecutable(QStringLiteral("x-www-browser")).isEmpty();
}

bool isWebPage(const QUrl& url) {
    if (url.isLocalFile()) {
        const QString suffix = QFileInfo(url.toLocalFile()).suffix().toLower();
        return suffix == QLatin1String("html") || suffix == QLatin1String("htm");
    }
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

} // namespace

bool QtPrompter::openUrl(const QUrl& url) {
    // Without a browser the desktop would hand a page to whatever opens text,
    // a terminal editor at worst: the caller says so instead.
    if (isWebPage(url) && !webBrowserAvailable(url)) {
        return false;
    }
    return QDesktopServices::openUrl(url);
}

void QtPrompter::playSound(const QString& path) {
    if (!QFileInfo::exists(path)) {
        return;
    }
    if (!m_sound) {
        m_sound = std::make_unique<QSoundEffect>();
    }
    m_sound->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    m_sound->play();
}

void QtPrompter::setClipboardText(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(text);
    }
}

bool QtPrompter::printPage(QWidget* parent, const QImage& page) {
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    if (QPrinterInfo::defaultPrinter().isNull()) {
        Message offer{"Aucune imprimante n'est installée sur cet ordinateur.\r\n"
                      "Voulez-vous enregistrer la page dans un fichier PDF ?",
                      kProgramTitle, MessageIcon::Question, MessageButtons::YesNo};
        if (message(parent, offer) != MessageAnswer::Yes) {
            return false;
        }
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QDir(folder).exists()) {
            folder = QDir::homePath();
        }
        const QString file = withPdfSuffix(askFileName(
            parent, QStringLiteral("Enregistrer la page"),
            QDir(folder).filePath(QString::fromLatin1(kProposedPdfName)),
            QStringLiteral("Document PDF (*.pdf)"), QFileDialog::AcceptSave, QStringLiteral("pdf")));
        if (file.isEmpty()) {
            return false;
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(file);
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    // The painter's origin is the top-left corner of the printable area.
    const QRect printable(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    drawPageOnSheet(painter, printable, page);
    return painter.end();
}

void QtPrompter::endProgram() {
    // Every event loop returns (a dialog's too) and main() returns: the program and
    // its windows are destroyed in order, the single-instance lock is released and
    // the desktop keeps what the program put on the clipboard. No window is asked
    // to close: nothing more is asked or written.
    QCoreApplication::exit(0);
    // Asked before the event loop runs: it returns as soon as it starts.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace lettrix

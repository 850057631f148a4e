#pragma once

#include "engine/records/ErrorReport.h"

#include <QTimer>
#include <QWidget>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lettrix {

class Program;

// The error window: the number, the location code and the description of the
// last reported failure, with a button to copy them. When the word list was
// missing at start-up it offers to fetch a replacement instead.
// It stays above the other windows without taking the focus from them.
class ErrorWindow : public QWidget {
    Q_OBJECT
public:
    explicit ErrorWindow(Program& program);

    // The start timer's work, 100 ms after the window is loaded: hides the
    // game-type window, shows the damaged-file offer when it applies, counts the
    // report (the third counted one ends the program) and fills the text.
    void startStep();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildTitle();
    void buildReportPart();
    void buildDamagedFileFrame();
    void showDamagedFileOffer();
    void copyReport();
    void openDownloadPage();

    Program& m_program;
    // The report that opened the window: later reports do not change it.
    ErrorReport m_report;
    QTimer m_startTimer;

    QPlainTextEdit* m_reportText = nullptr;
    QList<QLabel*> m_textLines;
    QList<QLabel*> m_contacts;
    QPushButton* m_copyButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QPushButton* m_focusSink = nullptr;
    QFrame* m_damagedFileOffer = nullptr;
    QPushButton* m_downloadButton = nullptr;
};

} // namespace lettrix

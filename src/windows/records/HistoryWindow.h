#pragma once

#include <QWidget>
#include <vector>

class QLabel;
class QListWidget;

class QPushButton;

namespace lettrix {

class Program;

// The history of the game: one line per move, pass, exchange or time-out, in a
// fixed-pitch list, with the export to histori.txt. It stays loaded while hidden,
// so it shows the same lines when it comes back.
class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    explicit HistoryWindow(Program& program);

    // Shows the lines of the game's history.
    void refreshLines();
    // "Afficher dans un fichier texte": writes histori.txt and opens it.
    void exportToText();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Program& m_program;
    QListWidget* m_list = nullptr;
    QPushButton* m_focusSink = nullptr; // Foc, out of sight
    // The column headings: of most games, and of "Duplicate contre le top".
    std::vector<QLabel*> m_headings;
    std::vector<QLabel*> m_topHeadings;
};

} // namespace lettrix

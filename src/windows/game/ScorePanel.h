#pragma once

#include "engine/game/Table.h"

#include <QWidget>

class QLabel;

namespace lettrix {

// The two small score tables of the game window: names, points, averages and the
// countdown, then the draw number, the clocks and the totals of both players.
class ScorePanel : public QWidget {
    Q_OBJECT
public:
    explicit ScorePanel(QWidget* parent);

    // Redraws from the game's table and the players' names. Against the top, the
    // second line's last two columns show the share of the top and the négatif
    // instead of the average and the total of the two columns.
    void showScores(const Table& table, const QString& name1, const QString& name2, int drawNumber,
                    bool againstTheTop = false);
    // The bubble over a player's name (1 or 2): the computer's strength, or the plain
    // "Nom du joueur" when the text is empty.
    void setNameTip(int player, const QString& tip);

    // "Contraste élevé": the tables stand on black, where every colour of their
    // texts reads at least 4.5 to 1.
    void setHighContrast(bool on);

private:
    QLabel* add(const char* name, const QString& text, const QString& tip, int column, int top);

    QLabel* m_name[2]{};
    QLabel* m_total[2]{};
    QLabel* m_average[2]{};
    QLabel* m_chronoHeading = nullptr;
    QLabel* m_secondsLeft = nullptr;
    QLabel* m_headings2[4]{};
    QLabel* m_tirage = nullptr;
    QLabel* m_tps1 = nullptr;
    QLabel* m_tps2 = nullptr;
    QLabel* m_moyenne = nullptr;
    QLabel* m_grandTotal = nullptr;
    // "Duplicate contre le top": the share of the top and the négatif, with their headings.
    QLabel* m_shareHeading = nullptr;
    QLabel* m_negativeHeading = nullptr;
    QLabel* m_share = nullptr;
    QLabel* m_negative = nullptr;
};

} // namespace lettrix

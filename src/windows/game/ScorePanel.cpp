/*
 * Lays out score labels on a grid of four fixed twip columns: a heading row and two player rows on
 * top, then a second block of headings and values. add is the one factory that gives every label
 * its font, tip, alignment and column geometry. The constructor creates all labels, putting the
 * second block at a provisional top of 0 and hiding the against-the-top labels. showScores then
 * moves the second block under the player rows, fills in every text and sets which labels are
 * visible. setHighContrast changes the panel's own background, and showScores reads that
 * background to blend the countdown in.
 */
#include "windows/game/ScorePanel.h"

#include "windows/base/Colours.h"
#include "windows/base/Twips.h"

#include <QLabel>

namespace lettrix {
namespace {

// Each left edge is the previous left plus its width (0 + 1140, 1140 + 900, 2040 + 840), so the
// columns touch and span 3720 twips, the panel's width.
constexpr int kColumnLeft[] = {0, 1140, 2040, 2880};
constexpr int kColumnWidth[] = {1140, 900, 840, 840};
constexpr int kRowHeight = 270;
// The heading row is 270 high at top 0, so player 1 starts 20 twips below it and player 2 one full
// pitch of 290 lower.
constexpr int kPlayer1Top = 290;
constexpr int kPlayer2Top = 580;

// Headings green, plain values white, points yellow.
const QColor kHeading(0x00, 0xFF, 0x00);
const QColor kValue(Qt::white);
const QColor kPoints(0xFF, 0xFF, 0x00);

// Only the text colour changes; the background role is left alone.
void paint(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

ScorePanel::ScorePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ScorePanel"));
    const QString tipName = QStringLiteral("Nom du joueur");
    const QString tipPoints = QStringLiteral("Points de chaque joueur");
    const QString tipAverage = QStringLiteral("Moyenne du joueur");

    paint(add("Lbl(4)", QStringLiteral("Joueur"), tipName, 0, 0), kHeading);
    paint(add("Lbl(14)", QStringLiteral("Points"), tipPoints, 1, 0), kHeading);
    paint(add("Lbl(5)", QStringLiteral("Moyenne"), tipAverage, 2, 0), kHeading);
    // Left uncoloured here because showScores paints it according to whether timing is shown; it
    // reuses the average's tip.
    m_chronoHeading = add("Lbl(2)", QStringLiteral("Chrono"), tipAverage, 3, 0);

    const char* names[2] = {"LblNJ11", "LblNJ22"};
    const char* totals[2] = {"LblTotJ1", "LblTotJ2"};
    const char* averages[2] = {"LblMoyJ1", "LblMoyJ2"};
    for (int p = 0; p < 2; ++p) {
        const int top = p == 0 ? kPlayer1Top : kPlayer2Top;
        m_name[p] = add(names[p], QString(), tipName, 0, top);
        QFont bold = m_name[p]->font();
        bold.setBold(true);
        m_name[p]->setFont(bold);
        paint(m_name[p], kValue);
        m_total[p] = add(totals[p], QStringLiteral("0"), tipPoints, 1, top);
        paint(m_total[p], kPoints);
        m_average[p] = add(averages[p], QStringLiteral("0,00"), tipAverage, 2, top);
        paint(m_average[p], kValue);
    }
    // On player 1's row in the last column, with no tip; its colour is also set in showScores.
    m_secondsLeft = add("LblDecTps", QStringLiteral("000"), QString(), 3, kPlayer1Top);

    const char* headings[4] = {"Lbl(8)", "Lbl(1)", "Lbl(9)", "Lbl(10)"};
    const char* captions[4] = {"Tirage/durée", "Partie", "Moyen.", "Total"};
    const char* tips[4] = {"Numéro et durée de la partie en cours", "Durée totale de la partie",
                           "Moyenne des deux joueurs", "Points des deux joueurs réunis"};
    for (int c = 0; c < 4; ++c) {
        // Created at top 0 and moved under the player rows by showScores; fromUtf8 keeps the
        // accented captions and tips intact.
        m_headings2[c] = add(headings[c], QString::fromUtf8(captions[c]), QString::fromUtf8(tips[c]), c, 0);
        paint(m_headings2[c], kHeading);
    }
    // Both start in column 0; showScores narrows m_tirage to 420 twips and gives m_tps1 the
    // remaining 720.
    m_tirage = add("LblTirage", QStringLiteral("1"), QStringLiteral("Numéro du tirage"), 0, 0);
    m_tps1 = add("LblTps1", QStringLiteral("00:00"), QStringLiteral("Durée de la partie en cours"), 0, 0);
    m_tps2 = add("LblTps2", QStringLiteral("00:00:00"), QStringLiteral("Durée totale de la partie"), 1, 0);
    m_moyenne = add("LblMoyenne", QStringLiteral("0,00"), QStringLiteral("Moyenne des deux joueurs"), 2, 0);
    m_grandTotal =
        add("LblTotal", QStringLiteral("0"), QStringLiteral("Points des deux joueurs réunis"), 3, 0);
    for (QLabel* l : {m_tirage, m_tps1, m_tps2, m_moyenne}) {
        paint(l, kValue);
    }
    paint(m_grandTotal, kPoints);

    // Against the top, in the places of the average and the total of the two columns.
    m_shareHeading = add("LblPartTop", QStringLiteral("Part top"),
                         QStringLiteral("Vos points en pourcentage de ceux du top"), 2, 0);
    m_negativeHeading = add("LblNegTop", QStringLiteral("Négatif"),
                            QStringLiteral("Points perdus sur le top depuis le début de la partie"), 3, 0);
    m_share = add("LblPart", QStringLiteral("0,0 %"),
                  QStringLiteral("Vos points en pourcentage de ceux du top"), 2, 0);
    m_negative = add("LblNegatif", QStringLiteral("0"),
                     QStringLiteral("Points perdus sur le top depuis le début de la partie"), 3, 0);
    paint(m_shareHeading, kHeading);
    paint(m_negativeHeading, kHeading);
    paint(m_share, kValue);
    paint(m_negative, kPoints);
    for (QLabel* l : {m_shareHeading, m_negativeHeading, m_share, m_negative}) {
        l->hide();
    }
    // 3720 is the sum of the four column widths.
    resize(twips::size(3720, 1400));
}

// Only switching on sets the black palette; switching off just stops filling the background, so
// the black is no longer painted and showScores then takes the parent's colour.
void ScorePanel::setHighContrast(bool on) {
    if (on) {
        QPalette backing = palette();
        backing.setColor(QPalette::Window, Qt::black);
        setPalette(backing);
    }
    setAutoFillBackground(on);
}

// column must be 0 to 3, since it indexes both column tables; top is in twips.
QLabel* ScorePanel::add(const char* name, const QString& text, const QString& tip, int column, int top) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setToolTip(tip);
    label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    f.setPointSizeF(twips::points(8.25));
    label->setFont(f);
    label->setGeometry(twips::rect(kColumnLeft[column], top, kColumnWidth[column], kRowHeight));
    return label;
}

void ScorePanel::showScores(const Table& table, const QString& name1, const QString& name2, int drawNumber,
                            bool againstTheTop) {
    m_name[0]->setText(name1);
    m_name[1]->setText(name2);
    m_total[0]->setText(QString::number(table.scores.total1));
    m_total[1]->setText(QString::number(table.scores.total2));
    m_average[0]->setText(QString::fromStdString(table.scores.average1));
    m_average[1]->setText(QString::fromStdString(table.scores.average2));
    // Only player 2's labels depend on player2Shown; player 1's row always stays visible.
    for (QLabel* l : {m_name[1], m_total[1], m_average[1]}) {
        l->setVisible(table.player2Shown);
    }

    // The countdown vanishes into the background when timing is off.
    const QColor face = autoFillBackground() ? palette().color(QPalette::Window)
                        : parentWidget()     ? parentWidget()->palette().color(QPalette::Window)
                                             : QColor();
    // face is the colour behind the labels: the panel's own when it fills its background, else the
    // parent's, else an invalid QColor. Painting the chrono texts in it hides them while they keep
    // their text and place.
    paint(m_chronoHeading, table.timingShown ? kHeading : face);
    paint(m_secondsLeft, table.timingShown ? bgr(0xFFC0FF) : face);
    m_secondsLeft->setText(QString::fromStdString(table.secondsLeft));

    // The second block follows player 1's row plus the table's gap; with a gap of 310 the headings
    // go to 600 and the values to 870.
    const int headingsTop = kPlayer1Top + table.secondRowGap;
    const int valuesTop = headingsTop + kRowHeight;
    for (int c = 0; c < 4; ++c) {
        m_headings2[c]->move(twips::point(kColumnLeft[c], headingsTop));
    }
    // 420 + 720 = 1140, so the draw number and the move clock together fill column 0.
    m_tirage->setGeometry(twips::rect(0, valuesTop, 420, kRowHeight));
    m_tps1->setGeometry(twips::rect(420, valuesTop, kColumnWidth[0] - 420, kRowHeight));
    m_tps2->move(twips::point(kColumnLeft[1], valuesTop));
    m_moyenne->move(twips::point(kColumnLeft[2], valuesTop));
    m_grandTotal->move(twips::point(kColumnLeft[3], valuesTop));
    m_tirage->setText(QString::number(drawNumber));
    m_tps1->setText(QString::fromStdString(table.moveTime));
    m_tps2->setText(QString::fromStdString(table.gameTime));
    m_moyenne->setText(QString::fromStdString(table.scores.average));
    m_grandTotal->setText(QString::number(table.scores.total));
    // Headings 0 and 1 always show; the average and total of the second block need combinedShown
    // and must not be against the top.
    for (QLabel* l : {m_headings2[2], m_headings2[3], m_moyenne, m_grandTotal}) {
        l->setVisible(table.combinedShown && !againstTheTop);
    }
    m_shareHeading->move(twips::point(kColumnLeft[2], headingsTop));
    m_negativeHeading->move(twips::point(kColumnLeft[3], headingsTop));
    m_share->move(twips::point(kColumnLeft[2], valuesTop));
    m_negative->move(twips::point(kColumnLeft[3], valuesTop));
    m_share->setText(QString::fromStdString(table.scores.share));
    m_negative->setText(QString::number(table.scores.negative));
    // Against the top these fill the two columns the combined average and total leave.
    for (QLabel* l : {m_shareHeading, m_negativeHeading, m_share, m_negative}) {
        l->setVisible(againstTheTop);
    }
}

// 2 selects the second name and any other number the first; an empty tip puts back the plain
// heading tip.
void ScorePanel::setNameTip(int player, const QString& tip) {
    m_name[player == 2 ? 1 : 0]->setToolTip(tip.isEmpty() ? QStringLiteral("Nom du joueur") : tip);
}

} // namespace lettrix

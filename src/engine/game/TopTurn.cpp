/*
 * Handles the scoring side of "Duplicate contre le top", where player 1's column holds the
 * player's points and player 2's column holds the top's. creditTopDraw adds both draws' points,
 * recomputes the per-draw averages, the share and the négatif, appends a fixed-column history
 * line, sets Info and then moves to the next draw. The texts built here (Info, history line, pass
 * question) are plain strings for the window to show.
 */
#include "engine/game/TopTurn.h"

#include "engine/game/HistoryLine.h"
#include "engine/game/Turns.h"
#include "engine/records/Text.h"

#include <cstdio>

namespace lettrix {

std::string topShareText(int playerTotal, int topTotal) {
    if (topTotal <= 0) {
        return "0,0 %";
    }
    // Tenths of a percent, rounded half up.
    const long long tenths = (1000LL * playerTotal * 2 + topTotal) / (2LL * topTotal);
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " %";
}

void refreshTopShare(ScoreBoard& scores) {
    // total2 is the top's column, so the share and the négatif compare the player against the top.
    scores.share = topShareText(scores.total1, scores.total2);
    scores.negative = scores.total1 - scores.total2;
    scores.total = scores.total1 + scores.total2;
}

std::string topInfo(const TopDraw& draw) {
    const std::string you = std::to_string(draw.playerPoints);
    if (!draw.top) {
        return "Aucun placement possible avec ce tirage : les lettres retournent dans le sac — vous : " + you;
    }
    const int points = draw.top->points;
    // Zero and one take the singular "point".
    return "Top : " + draw.top->shownWord() + " en " + draw.top->position() + ", " + std::to_string(points) +
           (points == 0 || points == 1 ? " point" : " points") + " — vous : " + you;
}

std::string topHistoryLine(int drawNumber, const TopDraw& draw) {
    // Fixed columns under the headings of kTopHistoryHeadings; a word has at most 9
    // letters, so a field of 10 keeps a blank after it.
    std::string line = HistoryLine::drawField(drawNumber) + " " + text::padRight(draw.rack, 8);
    if (draw.top) {
        line += text::padRight(draw.top->shownWord(), 10) + text::padRight(draw.top->position(), 6) +
                HistoryLine::pointsField(draw.top->points);
    } else {
        // With no top, "(aucun)" padded to 16 spans the word and position fields together (10 +
        // 6), so the points stay in their column.
        line += text::padRight("(aucun)", 16) + HistoryLine::pointsField(0);
    }
    line += "  ";
    switch (draw.answer) {
    case TopAnswer::Word:
        line += text::padRight(draw.playerWord, 10);
        break;
    case TopAnswer::Pass:
        line += text::padRight("(passe)", 10);
        break;
    case TopAnswer::TimeOut:
        line += text::padRight("(temps)", 10);
        break;
    }
    return line + HistoryLine::pointsField(draw.playerPoints) + "  " + draw.moveTime;
}

void creditTopDraw(Table& table, GameContext state, const TopDraw& draw) {
    GameState& g = state.game;
    ScoreBoard& s = table.scores;
    s.total1 += draw.playerPoints;
    s.total2 += draw.top ? draw.top->points : 0;
    // The averages divide by the draw number before it is raised, so the current draw counts:
    // after draw 1 the total is divided by 1.
    setAverage(s.average1, s.total1, g.drawNumber);
    setAverage(s.average2, s.total2, g.drawNumber);
    refreshTopShare(s);
    // Written before the draw number goes up, so the line carries the number of the draw just
    // played.
    appendHistoryLine(state, topHistoryLine(g.drawNumber, draw));
    table.info = topInfo(draw);
    g.drawNumber = static_cast<std::int16_t>(g.drawNumber + 1);
    g.unsavedChanges = true;
    // Once any top has been laid the flag stays set; a draw with no top leaves it as it was.
    state.window.wordOnBoard = state.window.wordOnBoard || draw.top.has_value();
    table.controls.saveEnabled = true;
    table.controls.tidyEnabled = false;
    table.controls.countEnabled = false;
}

Message topPassQuestion() {
    Message question;
    question.text = std::string("Si vous passez, ce tirage vous rapporte 0 point      ") + text::kCrLf +
                    "et le top est placé sur la grille.";
    question.title = kProgramTitle;
    question.icon = MessageIcon::Information;
    question.buttons = MessageButtons::OkCancel;
    question.defaultButton = MessageAnswer::Cancel;
    return question;
}

} // namespace lettrix

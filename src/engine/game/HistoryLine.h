#pragma once

#include <string>

namespace lettrix {

// The lines of the game history, one per move, pass, exchange or time-out. Every
// line starts with the draw column; the move line then has fixed-width columns
// meant for a fixed-pitch font. Widths count characters, so accented names line
// up like plain ones.
struct HistoryLine {
    // A blank, the draw number with at least two digits, a blank: draw 5 gives
    // " 05 ", draw 100 " 100 ".
    static std::string drawField(int drawNumber);
    // A blank and the name, padded to 11 characters in all; a longer name stays whole.
    static std::string nameField(const std::string& name);
    // Two blanks and the word, padded to 18 characters in all; a longer word stays whole.
    static std::string wordField(const std::string& word);
    // The points, left-aligned and padded to 3 characters: "8  ", "12 ", "123".
    static std::string pointsField(int points);
    // The average as the score table shows it, padded to 6 characters when it
    // has 4, 5 or 6 characters; empty otherwise.
    static std::string averageField(const std::string& average);

    // A validated move: draw, name, word, points, three blanks, average, one
    // blank and the time of the move (mm:ss).
    static std::string move(int drawNumber, const std::string& name, const std::string& word, int points,
                            const std::string& average, const std::string& moveTime);
    // Classic: " 03  Orla : passe son tour."
    static std::string pass(int drawNumber, const std::string& name);
    static std::string resignation(int drawNumber, const std::string& name);
    // Training: " 03  Changement de lettre."
    static std::string trainingExchange(int drawNumber);
    // Classic: " 03  Orla : changement de lettre."
    static std::string classicExchange(int drawNumber, const std::string& name);
    // Classic: " 03  Orla a dépassé son temps de réflexion."
    static std::string timeOut(int drawNumber, const std::string& name);
};

} // namespace lettrix

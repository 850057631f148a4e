/*
 * Assembles the history lines. Every line starts with drawField. move then joins fixed-width
 * fields that pad with text::padRight, while the other lines just append the name and a sentence.
 */
#include "engine/game/HistoryLine.h"

#include "engine/records/Text.h"

namespace lettrix {

std::string HistoryLine::drawField(int drawNumber) {
    std::string digits = std::to_string(drawNumber);
    // Negative numbers get no leading zero: -3 gives " -3 ".
    if (drawNumber >= 0 && digits.size() < 2) {
        digits.insert(0, 1, '0');
    }
    return " " + digits + " ";
}

std::string HistoryLine::nameField(const std::string& name) {
    // " Orla" has 5 characters, so 6 blanks follow it to reach 11.
    return text::padRight(" " + name, 11);
}

std::string HistoryLine::wordField(const std::string& word) {
    return text::padRight("  " + word, 18);
}

std::string HistoryLine::pointsField(int points) {
    // Above 999 the field grows past 3 characters and pushes the later columns right.
    return text::padRight(std::to_string(points), 3);
}

std::string HistoryLine::averageField(const std::string& average) {
    const std::size_t length = text::charCount(average);
    // An average of 3 characters, or of 7 or more, gives an empty field, and the time moves left
    // by 6 columns.
    return length >= 4 && length <= 6 ? text::padRight(average, 6) : std::string();
}

std::string HistoryLine::move(int drawNumber, const std::string& name, const std::string& word, int points,
                              const std::string& average, const std::string& moveTime) {
    // Draw 5, "Orla", "MOT", 12, "12,5" gives " 05 " + " Orla" padded to 11 + "  MOT" padded to 18
    // + "12 " + three blanks + "12,5  " + " " + the time.
    return drawField(drawNumber) + nameField(name) + wordField(word) + pointsField(points) + "   " +
           averageField(average) + " " + moveTime;
}

std::string HistoryLine::pass(int drawNumber, const std::string& name) {
    return drawField(drawNumber) + " " + name + " : passe son tour.";
}

std::string HistoryLine::resignation(int drawNumber, const std::string& name) {
    return drawField(drawNumber) + " " + name + " : abandonne la partie.";
}

std::string HistoryLine::trainingExchange(int drawNumber) {
    return drawField(drawNumber) + " Changement de lettre.";
}

std::string HistoryLine::classicExchange(int drawNumber, const std::string& name) {
    return drawField(drawNumber) + " " + name + " : changement de lettre.";
}

std::string HistoryLine::timeOut(int drawNumber, const std::string& name) {
    return drawField(drawNumber) + " " + name + " a dépassé son temps de réflexion.";
}

} // namespace lettrix

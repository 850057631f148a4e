/*
 * Builds the hint text from the top placement. hintText adds one clause per step, and the last
 * step replaces them all with the word, its square and its points. hintNote gives the suffix for a
 * history line.
 */
#include "engine/game/Hint.h"

#include <algorithm>

namespace lettrix {

std::string hintText(const Placement& top, int step) {
    // A step out of range is pulled in: 0 gives step 1, and 7 gives step 4.
    step = std::clamp(step, 1, kHintSteps);
    // Singular only for exactly one: "1 point", "0 points", "12 points".
    const std::string points = std::to_string(top.points) + (top.points == 1 ? " point" : " points");
    if (step == kHintSteps) {
        return "Indice : " + top.shownWord() + " en " + top.position() + ", " + points + ".";
    }
    std::string said = "Indice : le meilleur coup rapporte " + points;
    if (step >= 2) {
        said += ", un mot de " + std::to_string(top.word.size()) + " lettres placé " +
                (top.across ? "horizontalement" : "verticalement");
    }
    if (step >= 3) {
        const std::string shown = top.shownWord();
        // An empty word falls back to '?', so front() is never called on an empty string.
        const char first = shown.empty() ? '?' : shown.front();
        // A letter carried by a blank is shown in lower case on the board; here it is told.
        said += std::string(", commençant par ") +
                (first >= 'a' && first <= 'z'
                     ? std::string("un joker (") + static_cast<char>(first - 'a' + 'A') + ")"
                     : std::string(1, first)) +
                " en " + top.position();
    }
    return said + ".";
}

std::string hintNote(int steps) {
    return "  (" + std::to_string(steps) + (steps == 1 ? " indice)" : " indices)");
}

} // namespace lettrix

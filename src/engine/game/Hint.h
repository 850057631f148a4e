#pragma once

#include "engine/game/Placement.h"

#include <string>

namespace lettrix {

// "Indice": the top placement of the rack told in steps, one more with each click:
// its points, then the length and direction of its word, then the word's first
// letter and square, then the whole placement.
inline constexpr int kHintSteps = 4;

// What step 1..kHintSteps says (each step repeats what the ones before said).
std::string hintText(const Placement& top, int step);
// No placement can be laid with the rack: there is nothing to hint at.
inline constexpr const char* kNoHintText = "Indice : aucun mot ne peut être placé avec ce chevalet.";
// What the history line of a move gains when hints were taken during its turn.
std::string hintNote(int steps);

} // namespace lettrix

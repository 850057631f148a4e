/*
 * Maps each Strength to its French display name and back, and builds the computer's displayed name
 * from it.
 */
#include "engine/game/Strength.h"

namespace lettrix {

const char* strengthName(Strength strength) {
    switch (strength) {
    case Strength::Beginner:
        return "Débutant";
    case Strength::Amateur:
        return "Amateur";
    case Strength::Expert:
        return "Expert";
    case Strength::Champion:
        return "Champion";
    }
    // A value outside the four enumerators gets an empty name.
    return "";
}

std::optional<Strength> strengthFromName(std::string_view name) {
    for (Strength s : {Strength::Beginner, Strength::Amateur, Strength::Expert, Strength::Champion}) {
        // The match is exact, so "expert" or "Debutant" gives none.
        if (name == strengthName(s)) {
            return s;
        }
    }
    return std::nullopt;
}

std::string computerNameWithStrength(Strength strength) {
    return std::string(kComputerName) + " (" + strengthName(strength) + ")";
}

} // namespace lettrix

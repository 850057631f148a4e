#pragma once

#include <cstdint>

namespace lettrix {

// The computer opponent of a Classic game, at four strengths.
enum class Strength : std::uint8_t {
    Beginner, // "Débutant": short common words, about half the top
    Amateur,  // "Amateur": about three quarters of the top
    Expert,   // "Expert": the best score, the better leave between near-equal scores
    Champion, // "Champion": the best score plus the value of the letters kept; the end searched
};

} // namespace lettrix

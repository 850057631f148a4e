#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lettrix {

// The computer opponent of a Classic game, at four strengths.
enum class Strength : std::uint8_t {
    Beginner, // "Débutant": short common words, about half the top
    Amateur,  // "Amateur": about three quarters of the top
    Expert,   // "Expert": the best score, the better leave between near-equal scores
    Champion, // "Champion": the best score plus the value of the letters kept; the end searched
};

// "Débutant", "Amateur", "Expert", "Champion".
const char* strengthName(Strength strength);
// The strength of one of those names (as a settings file keeps it), none for any other text.
std::optional<Strength> strengthFromName(std::string_view name);
// The name the computer plays under (10 characters, as a name box allows).
inline constexpr const char* kComputerName = "Ordinateur";
// The computer's name with its strength, as a best-score line shows it: "Ordinateur (Expert)".
std::string computerNameWithStrength(Strength strength);

} // namespace lettrix

#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix {

// What the letters kept on the rack after a move are worth for the moves to
// come, in points, as a sum of a few features of those letters:
//   - each letter (or blank) kept once;
//   - each further copy of a letter already kept;
//   - the balance of vowels and consonants (blanks count as neither);
//   - a Q kept without a U;
//   - a few pairs of useful letters kept together.
// The values are learned by self-play (tools/leaves/LearnLeaves.cpp) and kept in
// a small text file installed beside the word list; without it the program uses
// its own hand-set values.
class LeaveValues {
public:
    // The name of the file in the data folders.
    static constexpr const char* kFileName = "reliquats.txt";

    // The letters whose pairs have a value of their own ('?' is the blank).
    static constexpr std::string_view kPairLetters = "AEILNRSTU?";
    static constexpr int kSymbols = 27; // 'A'..'Z', then the blank
    static constexpr int kMaxLeave = 6;
    static constexpr int kPairCount = static_cast<int>(kPairLetters.size() * (kPairLetters.size() - 1) / 2);
    // The features, one weight each: the letters kept once, the further copies,
    // the balances (vowels v and consonants c, v + c <= 6, (0, 0) left out), the
    // Q without a U, the pairs.
    static constexpr int kBalanceCount = (kMaxLeave + 1) * (kMaxLeave + 2) / 2 - 1;
    static constexpr int kFeatureCount = 2 * kSymbols + kBalanceCount + 1 + kPairCount;

    // The hand-set values, used when no file is found.
    static LeaveValues builtIn();
    // Reads the text of a leave file; none when a line is not understood (the
    // reason in *error when given).
    static std::optional<LeaveValues> parse(std::string_view text, std::string* error = nullptr);
    // Reads a leave file; none when it is missing or not understood.
    static std::optional<LeaveValues> load(const std::filesystem::path& file, std::string* error = nullptr);
    // The text of a leave file holding these values, after the given comment lines.
    std::string text(const std::vector<std::string>& comments = {}) const;

    // The value of the letters kept ('A'..'Z', '?' for a blank; others ignored).
    double value(std::string_view leave) const;

    // The features of a leave, added into `out` (kFeatureCount entries).
    static void addFeatures(std::string_view leave, std::array<double, kFeatureCount>& out);
    std::array<double, kFeatureCount>& weights() { return m_weights; }
    const std::array<double, kFeatureCount>& weights() const { return m_weights; }

private:
    std::array<double, kFeatureCount> m_weights{};
};

// The leave values the computer players use unless they are given others: the
// hand-set ones until a program installs those of its leave file. Installed once
// at start-up; every player made afterwards uses them.
std::shared_ptr<const LeaveValues> leaveValuesInUse();
void useLeaveValues(LeaveValues values);
// Looks for the leave file in the folders, in order, and uses the first that
// reads; keeps the values in use when none does. The file used, or empty.
std::filesystem::path useLeaveFileFrom(const std::vector<std::filesystem::path>& folders);

} // namespace lettrix

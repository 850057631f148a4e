#pragma once

#include "engine/records/Clock.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix {

// The best results of each kind of game, one text file per kind in the program's
// directory. A recorded game is one fixed-column line (characters counted from 1):
//    1-5  points        6-13 date dd/mm/yy   16-20 time hh:mm
//   23-33 a blank and the name   37-41 points again   43-48 average with a full stop
//   51-55 duration hh:mm   56- the kind of game (" Entraînement(auto)." ...)
// with blanks everywhere else. The first four characters hold the ranking key.

// Top: "Duplicate contre le top", whose table ranks games by the share of the top.
enum class ScoreKind : std::uint8_t { Training = 1, Classic = 2, Duplicate = 3, Top = 4 };

// "motrsco1.ret", "motrsco2.ret", "motrsco3.ret" or "motrsco4.ret".
std::string scoreFileName(ScoreKind kind);

// " Entraînement(manu).", " Classique (auto)." and so on.
std::string scoreKindText(ScoreKind kind, bool manualDraw);

// What the end of a game hands over when the player wants his result recorded.
struct ScoreEntry {
    std::string name;    // the player's name, or the two shortened names of a drawn game
    std::string points;  // as the score label shows it
    std::string average; // as the game window shows it, with its decimal comma
    std::string kind;    // scoreKindText()
    bool operator==(const ScoreEntry&) const = default;
};

// The table shows the 30 best lines; longer files are cut back to them.
inline constexpr std::size_t kShownScores = 30;
// Lines read from one file at most.
inline constexpr std::size_t kMaxScoreLines = 1000;

// The score line of an entry recorded at a given moment, with the game's duration
// ("hh:mm:ss", of which the first five characters are kept). UTF-8, no line end.
std::string scoreLine(const ScoreEntry& entry, const LocalTime& moment, std::string_view gameDuration);

// Appends the entry's score line (Windows-1252, CR LF) to a score file, creating
// the file when missing. Throws RuntimeError when it cannot be written.
void appendScoreLine(const std::filesystem::path& file, const ScoreEntry& entry, const LocalTime& moment,
                     std::string_view gameDuration);

// The bytes of a score file with one more line at its end, on a line of its own.
std::string scoreFileWithLine(std::string bytes, const std::string& line);
// The lines of a score file's bytes, as readScoreLines gives them.
std::vector<std::string> scoreLinesOf(std::string_view bytes);

// The lines of a score file in file order, at most kMaxScoreLines, as UTF-8. A
// whole line is one record: a comma in a player's name stays in the line. A
// missing file (or folder) gives no line and is not created. Throws RuntimeError
// when the file cannot be read.
std::vector<std::string> readScoreLines(const std::filesystem::path& file);

// The order in which lines are shown.
struct ScoreRanking {
    // Indexes of the ranked lines, best first: by descending points, and lines of
    // equal points in the order they were added. A line of 0 points gets no rank.
    std::vector<std::size_t> order;
    // Lines whose first four characters are not a number: they get no rank.
    std::size_t damaged = 0;
};

// The ranking key of a line: the absolute value of the number in its first four
// characters; false when they are not a number.
bool scoreKey(std::string_view line, double& key);
ScoreRanking rankScoreLines(const std::vector<std::string>& lines);

// "001" (the rank on three digits), two blanks and the line from column 6 on.
std::string displayedScoreLine(std::size_t rank, std::string_view line);
// The shown texts of ranks 1 to 30 that exist, best first.
std::vector<std::string> displayedScores(const std::vector<std::string>& lines, const ScoreRanking& ranking);

// The line as a rewrite keeps it: its columns 37-40 (the second points column),
// one blank and the line from column 6 on; a line in the usual layout is unchanged.
std::string keptScoreLine(std::string_view line);

// Replaces a score file by the lines of ranks 1 to 30, in rank order. Throws
// RuntimeError when the file cannot be written.
void rewriteScoreFile(const std::filesystem::path& file, const std::vector<std::string>& lines,
                      const ScoreRanking& ranking);

// Deletes a score file; a file that is already gone is fine. Throws RuntimeError
// when it exists and cannot be deleted.
void clearScoreFile(const std::filesystem::path& file);

} // namespace lettrix

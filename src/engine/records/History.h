#pragma once

#include <string>
#include <vector>

namespace lettrix {

// The history of the game in progress: one fixed-width line per move, pass,
// exchange or time-out, in the order they happened.
class History {
public:
    const std::vector<std::string>& lines() const { return m_lines; }
    int count() const { return static_cast<int>(m_lines.size()); }
    void append(std::string line) { m_lines.push_back(std::move(line)); }
    void restore(std::vector<std::string> lines) { m_lines = std::move(lines); }
    void clear() { m_lines.clear(); }

    // The bytes of histori.txt: an empty line, then every line, each ended by CR LF.
    std::string exportBytes() const;

private:
    std::vector<std::string> m_lines;
};

inline constexpr const char* kHistoryFileName = "histori.txt";

// A line as the windows show it. A line read back from a saved game has lost its leading
// blank and gained one at its end: it gets its leading blank back (and loses the other) so
// that it lines up with the lines played since. The stored line is kept as it is.
std::string shownHistoryLine(const std::string& line);

// The column headings over the history, each at the column (counted in characters from
// the start of a shown line) where its figures start; "Moy" stands over the middle of
// the average, one column clear of "Points".
struct HistoryHeading {
    const char* text;
    int column;
};
inline constexpr HistoryHeading kHistoryHeadings[] = {{" Tir", 0},    {"Joueur", 5}, {"Mot placé", 17},
                                                      {"Points", 33}, {"Moy", 40},   {"Temps", 46}};

} // namespace lettrix

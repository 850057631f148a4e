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

} // namespace lettrix

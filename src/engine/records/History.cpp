/*
 * Builds the export bytes of the history and realigns lines read back from a saved game.
 */
#include "engine/records/History.h"

#include "engine/records/TextFile.h"

namespace lettrix {

std::string History::exportBytes() const {
    std::vector<std::string> all;
    all.reserve(m_lines.size() + 1);
    all.emplace_back();
    all.insert(all.end(), m_lines.begin(), m_lines.end());
    return cp1252Lines(all);
}

std::string shownHistoryLine(const std::string& line) {
    if (line.empty() || line.front() == ' ') {
        return line;
    }
    // Only a line without a leading blank is treated as read back: "ab " becomes " ab".
    std::string shown = " " + line;
    if (shown.back() == ' ') {
        shown.pop_back();
    }
    return shown;
}

} // namespace lettrix

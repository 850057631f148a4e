/*
 * Serialises the move history into the bytes of histori.txt.
 */
#include "records/History.h"

#include "records/TextFile.h"

namespace lettrix {

std::string History::exportBytes() const {
    std::vector<std::string> all;
    all.reserve(m_lines.size() + 1);
    // This empty first entry becomes the leading blank line.
    all.emplace_back();
    all.insert(all.end(), m_lines.begin(), m_lines.end());
    return cp1252Lines(all);
}

} // namespace lettrix

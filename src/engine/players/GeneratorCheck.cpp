#include "engine/players/GeneratorCheck.h"

#include "engine/players/MoveGenerator.h"

namespace lettrix {

bool GeneratorCheck::canLay(const BoardLetters& board, std::string_view rack) const {
    if (m_words.wordCount() == 0) {
        return true;
    }
    if (!m_index || m_indexedWords != m_words.wordCount()) {
        m_index.emplace(m_words);
        m_indexedWords = m_words.wordCount();
    }
    return MoveGenerator(*m_index).count(board, rack) != 0;
}

} // namespace lettrix

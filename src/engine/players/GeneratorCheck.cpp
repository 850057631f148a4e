/*
 * Answers the rules' blocked-rack question and the Duplicate top with a MoveGenerator made for
 * each call over an index of the word list, which index() builds lazily.
 */
#include "engine/players/GeneratorCheck.h"

#include "engine/players/MoveGenerator.h"

namespace lettrix {

const LexiconIndex& GeneratorCheck::index() const {
    // The index is rebuilt whenever the word count differs from the count at the last build; the
    // members are mutable so that const questions can build it.
    if (!m_index || m_indexedWords != m_words.wordCount()) {
        m_index.emplace(LexiconIndex::ofList(m_words));
        m_indexedWords = m_words.wordCount();
    }
    return *m_index;
}

bool GeneratorCheck::canLay(const BoardLetters& board, std::string_view rack) const {
    if (m_words.wordCount() == 0) {
        return true;
    }
    // Any placement at all, of any score, means the rack is not blocked.
    return MoveGenerator(index()).count(board, rack) != 0;
}

std::optional<Placement> GeneratorCheck::top(const BoardLetters& board, std::string_view rack,
                                             int sevenTileBonus) const {
    if (m_words.wordCount() == 0) {
        return std::nullopt;
    }
    GeneratorOptions options;
    options.sevenTileBonus = sevenTileBonus;
    // Only the bonus is set; the other options stay at their defaults.
    return MoveGenerator(index()).best(board, rack, options);
}

} // namespace lettrix

#pragma once

#include "engine/game/PlacementCheck.h"
#include "engine/game/TopFinder.h"
#include "engine/players/LexiconIndex.h"
#include "engine/words/WordList.h"

#include <optional>

namespace lettrix {

// The rules' question "can this rack be laid anywhere?" answered by the move
// generator over the word list. The index is made on the first question and
// again whenever the list has been loaded anew (the program's own index of that
// list, see LexiconIndex::ofList). With no word in the list the
// answer is always yes: the rules then never decide that a rack is blocked.
// It also finds the top of a draw in "Duplicate contre le top": the generator's
// best placement, the first of equal points in its order.
// For one thread: the game's.
class GeneratorCheck : public PlacementCheck, public TopFinder {
public:
    explicit GeneratorCheck(const WordList& words) : m_words(words) {}

    bool canLay(const BoardLetters& board, std::string_view rack) const override;
    std::optional<Placement> top(const BoardLetters& board, std::string_view rack,
                                 int sevenTileBonus) const override;

private:
    const LexiconIndex& index() const;

    const WordList& m_words;
    mutable std::optional<LexiconIndex> m_index;
    mutable int m_indexedWords = -1;
};

} // namespace lettrix

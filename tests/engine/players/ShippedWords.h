#pragma once

#include "engine/players/LexiconIndex.h"
#include "engine/words/WordList.h"

#include <filesystem>
#include <stdexcept>

namespace lettrix {

// The shipped word list and its index, loaded once for the whole test program and kept
// to its end: the tests that play whole games share them.
inline const WordList& shippedWords() {
    static const WordList* const words = [] {
        auto* loaded = new WordList;
        if (!loaded->load(std::filesystem::path(LETTRIX_SOURCE_DATA_DIR) / "Odmdic.ret").ok()) {
            throw std::runtime_error("the shipped word list does not load");
        }
        return loaded;
    }();
    return *words;
}

inline const LexiconIndex& shippedIndex() {
    static const LexiconIndex* const index = new LexiconIndex(shippedWords());
    return *index;
}

} // namespace lettrix

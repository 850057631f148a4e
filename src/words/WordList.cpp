#include "words/WordList.h"

namespace lettrix {

WordList WordList::fromWords(const std::vector<std::string>& words) {
    WordList list;
    list.m_words.insert(words.begin(), words.end());
    return list;
}

bool WordList::contains(std::string_view word) const { return m_words.count(std::string(word)) != 0; }

} // namespace lettrix

#pragma once

#include "engine/records/ErrorReport.h"
#include "engine/records/Message.h"
#include "engine/words/HugePageAllocator.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix {

// The first and last index of the entries of one word length. Both are 0 while
// the band is unset: before loading, after a failed load, or for a length that
// has no word. A band whose first index is 0 holds no entry.
struct WordLengthBand {
    int first = 0;
    int last = 0;
    bool operator==(const WordLengthBand&) const = default;
};

// What loading the word list gave, for the start-up window to act on. Nothing
// is shown by the loader itself.
struct WordListLoadResult {
    // Set when the load failed: copy it into the program's ErrorReport and open
    // the error window, whatever the number.
    std::optional<ErrorReport> error;
    // Set only when the file was missing (error 53): the "Motrel" message box to
    // show before the error window.
    std::optional<Message> message;

    bool ok() const { return !error.has_value(); }
};

// The French word list against which every word on the board is checked and
// which the word tools search. Entries are numbered from 1: all words of 2
// letters in A-Z order, then those of 3 letters, and so on up to 9. The words of
// 2 to 5 letters are held in the program; those of 6 to 9 letters are read from
// Odmdic.ret at start-up. Every entry is written in the upper-case letters A-Z.
// After loading the list never changes.
class WordList {
public:
    static constexpr int kMinLength = 2;
    static constexpr int kMaxLength = 9;
    // The words of up to this length are held in the program.
    static constexpr int kShortMaxLength = 5;
    static constexpr const char* kFileName = "Odmdic.ret";
    // Reported, with location code 101, for a word-list file that does not hold
    // what the list expects (a bad line, a word out of place).
    static constexpr int kDamagedFileError = 13;

    // An empty list: no entry, every count and band 0.
    WordList() = default;

    // A list holding exactly these words (duplicates once), numbered like a real
    // list: by length, then in A-Z order. Every word must be 2 to 9 letters A-Z;
    // anything else throws std::invalid_argument.
    static WordList fromWords(const std::vector<std::string>& words);

    // Loads the list at start-up from the word-list file (Odmdic.ret): the
    // words of 2 to 5 letters held in the program, then the file's lines, each
    // checked to be a word of its band's length, in A-Z order (a word may repeat
    // the one before it). Lines after the expected count are ignored. The file
    // is read through a small buffer, never held whole. On success every band
    // is set; when the words read are exactly those of the list shipped with
    // the program (same check number), the membership table written into the
    // program at build time answers contains(), else one is filled from the
    // words read. On failure
    // the words of 2 to 5 letters stay usable, the longer entries stay empty, the
    // bands stay 0 and the result says what to report (location code "101"):
    //  - missing file: error 53, the "Motrel" message, dictionaryUnavailable() set;
    //  - file shorter than expected: error 62;
    //  - a damaged line: error kDamagedFileError, with the line in the description;
    //  - a file that cannot be read: 70, 75 or 57.
    // Meant to be called once, on a new list; it starts from an empty list.
    WordListLoadResult load(const std::filesystem::path& file);

    // The last filled index once loaded (also after a failed load, when the
    // entries past shortWordCount() are empty); 0 before loading.
    int wordCount() const { return m_wordCount; }
    // The last index of the words held in the program (2 to 5 letters).
    int shortWordCount() const { return m_shortWordCount; }
    // The bounds of the words of one length (2 to 9); {0, 0} when unset.
    WordLengthBand band(int length) const;
    // The word at index 1..wordCount(); empty for an entry left empty by a
    // failed load and for an index out of range.
    std::string_view entry(int index) const;
    // The words of one length run together in index order, each exactly
    // `length` letters (entry band(length).first starts at offset 0); empty when
    // the band is unset. For searches that scan a whole band.
    std::string_view bandLetters(int length) const;
    // Set when the word-list file was not found at start-up.
    bool dictionaryUnavailable() const { return m_dictionaryUnavailable; }

    // Whether one of the entries 1..wordCount() is exactly this word:
    // case-sensitive, no trimming. Callers upper-case their input first; a word
    // of fewer than 2 or more than 9 letters, or with any character other than
    // A-Z (an accent, a blank), is never found.
    bool contains(std::string_view word) const;

private:
    // Where the entries of one length lie in m_letters; kept apart from the
    // public bands, which stay 0 after a failed load while the short words remain.
    struct Stored {
        int first = 0;
        int count = 0;
        std::size_t offset = 0;
    };

    class IndexFiller;
    class LineReader;
    // Filled once at start-up and kept: allocated so that first touching them is cheap.
    using Letters = std::vector<char, HugePageAllocator<char>>;
    using Index = std::vector<std::uint64_t, HugePageAllocator<std::uint64_t>>;

    std::string_view letters() const { return {m_letters.data(), m_letters.size()}; }
    void storeShortWords();
    // Adds each word to `index` as well, when there is one.
    void readLongWords(LineReader& reader, const std::string& fileName, IndexFiller* index);
    void buildIndex();

    // Every entry's letters, length after length, each length's words run together.
    Letters m_letters;
    std::array<Stored, kMaxLength + 1> m_stored{};
    std::array<WordLengthBand, kMaxLength + 1> m_bands{};
    int m_wordCount = 0;
    int m_shortWordCount = 0;
    bool m_dictionaryUnavailable = false;
    // Open-addressing hash set of the words packed 5 bits a letter; 0 is a free slot.
    Index m_index;
    // The same set for the shipped list, carried by the program, used instead of
    // m_index (then empty) when the loaded file holds that list.
    std::span<const std::uint64_t> m_carriedSlots;
};

} // namespace lettrix

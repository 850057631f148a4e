/*
 * Holds the word list as one contiguous letters string: words are grouped by length, sorted within
 * each length, and stored as fixed-width records with no separators. For each length, Stored gives
 * the 1-based index of its first word, its count and its byte offset, so entry() finds a word by
 * arithmetic. contains() uses an open-addressing hash table of 5-bit-per-letter keys, rebuilt by
 * buildIndex() after every fill. load() takes the short words from compiled data and reads the
 * longer ones from a file, checking length, letters and order, while fromWords() builds the same
 * layout from any word vector.
 */
#include "words/WordList.h"

#include "records/RuntimeError.h"
#include "records/Text.h"
#include "words/WordListData.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace lettrix {
namespace {

namespace data = wordlistdata;

bool isWord(std::string_view text) {
    return text.size() >= WordList::kMinLength && text.size() <= WordList::kMaxLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// A word of 2 to 9 letters A-Z packed 5 bits a letter (A = 1), never 0; 0 for
// anything else, which no entry can be.
std::uint64_t packWord(std::string_view word) {
    // Example: "AB" gives A = 1 and B = 2, so key = (1 << 5) | 2 = 34. Nine letters need 45 bits,
    // which fits in 64, and the first letter is at least 1, so a valid word never packs to 0.
    if (word.size() < WordList::kMinLength || word.size() > WordList::kMaxLength) {
        return 0;
    }
    std::uint64_t key = 0;
    for (const char c : word) {
        // The subtraction is unsigned, so a byte below 'A' wraps to a large value and the single
        // test `letter > 25` rejects bytes both below 'A' and above 'Z'.
        const unsigned letter = static_cast<unsigned char>(c) - static_cast<unsigned>('A');
        if (letter > 25) {
            return 0;
        }
        key = (key << 5) | (letter + 1);
    }
    return key;
}

// mask is the table size minus one, and the size is a power of two, so the AND keeps the slot
// within the table.
std::size_t slotOf(std::uint64_t key, std::size_t mask) {
    // Fibonacci hashing: the high bits of the product mix every letter.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

int errorNumberForOpen(int err) {
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        return errnum::kFileNotFound;
    case EACCES:
    case EPERM:
        return errnum::kPermissionDenied;
    default:
        return errnum::kPathFileAccess;
    }
}

// The whole file in one read; a missing file throws 53.
std::string readWholeFile(const std::filesystem::path& path) {
    // O_CLOEXEC keeps the descriptor from leaking into child processes started by exec.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw RuntimeError(errorNumberForOpen(errno));
    }
    std::string bytes;
    struct stat info {};
    // The reserve is only a size hint: if fstat fails or reports 0, reading still works, growing
    // the string as it goes.
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A read interrupted by a signal is retried rather than reported.
            if (errno == EINTR) {
                continue;
            }
            // errno is saved before close(), which could overwrite it.
            const int err = errno;
            ::close(fd);
            throw RuntimeError(err == EISDIR ? errnum::kPathFileAccess : errnum::kDeviceIo);
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

// A line quoted in an error message: Windows-1252 shown as UTF-8, control
// characters as '?', cut to a readable length.
std::string quoteLine(std::string_view line) {
    // At most the first 30 bytes are shown, with "..." appended when the line is longer. Bytes
    // below 0x20 and 0x7F become '?' before conversion from Windows-1252, and the result is
    // wrapped in quote marks.
    constexpr std::size_t kShown = 30;
    std::string shown(line.substr(0, kShown));
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = '?';
        }
    }
    return "\xC2\xAB " + text::fromCp1252(shown) + (line.size() > kShown ? "..." : "") + " \xC2\xBB";
}

// Always throws: a RuntimeError numbered kDamagedFileError whose French text names the file, the
// line number, the quoted line and the fault.
[[noreturn]] void damaged(const std::string& fileName, long line, std::string_view content,
                          const std::string& fault) {
    throw RuntimeError(WordList::kDamagedFileError,
                       "Le fichier " + fileName + " est endommag\xC3\xA9 : la ligne " + std::to_string(line) +
                           " (" + quoteLine(content) + ") " + fault);
}

} // namespace

// Every word is checked before anything is built, so one invalid word throws invalid_argument and
// no list is returned. Sorting by length, then alphabetically, gives the layout load() produces
// from the file.
WordList WordList::fromWords(const std::vector<std::string>& words) {
    std::vector<std::string> sorted;
    sorted.reserve(words.size());
    for (const std::string& word : words) {
        if (!isWord(word)) {
            throw std::invalid_argument("not a word of 2 to 9 letters A-Z: \"" + word + "\"");
        }
        sorted.push_back(word);
    }
    std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    // After sorting, equal words are adjacent, so std::unique removes every duplicate.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());

    WordList list;
    int index = 0;
    for (const std::string& word : sorted) {
        const int length = static_cast<int>(word.size());
        Stored& stored = list.m_stored[length];
        // The first word of each length fixes that band's 1-based start index and byte offset.
        // Example: "AB", "ZZ", "ABC" give length 2 first = 1, count 2, offset 0, and length 3
        // first = 3, offset 4.
        if (stored.count == 0) {
            stored.first = index + 1;
            stored.offset = list.m_letters.size();
        }
        ++stored.count;
        ++index;
        list.m_letters += word;
        // Since the words are sorted by length, this ends as the index of the last word no longer
        // than kShortMaxLength.
        if (length <= kShortMaxLength) {
            list.m_shortWordCount = index;
        }
    }
    for (int length = kMinLength; length <= kMaxLength; ++length) {
        const Stored& stored = list.m_stored[length];
        if (stored.count > 0) {
            // Bands are inclusive [first, last]; a length with no words keeps a default band.
            list.m_bands[length] = {stored.first, stored.first + stored.count - 1};
        }
    }
    list.m_wordCount = index;
    list.buildIndex();
    return list;
}

// The list is first reset, then the counts and the short words come from the compiled data, so
// short words are present whatever happens to the file.
WordListLoadResult WordList::load(const std::filesystem::path& file) {
    *this = WordList();
    m_wordCount = data::kWordCount;
    m_shortWordCount = data::kShortWordCount;
    storeShortWords();

    WordListLoadResult result;
    try {
        const std::string bytes = readWholeFile(file);
        readLongWords(bytes, file.filename().string());
    } catch (const RuntimeError& e) {
        result.error = ErrorReport{e.what(), e.number(), location::kLoadWordList};
    } catch (const std::bad_alloc&) {
        result.error =
            ErrorReport{describeError(errnum::kOutOfMemory), errnum::kOutOfMemory, location::kLoadWordList};
    }

    if (result.error) {
        // Keep the words held in the program; the longer entries stay empty.
        m_letters.resize(data::kShortWordLettersSize);
        m_letters.shrink_to_fit();
        for (int length = kShortMaxLength + 1; length <= kMaxLength; ++length) {
            m_stored[length] = {};
        }
        // Only a missing file builds a message for the player and marks the dictionary
        // unavailable; other errors are reported through result.error alone.
        if (result.error->errorNumber == errnum::kFileNotFound) {
            Message message;
            message.text = "Erreur n\xC2\xB0 " + std::to_string(errnum::kFileNotFound) + " - " +
                           location::kLoadWordList + text::kCrLf + "Impossible de charger le dictionnaire. ";
            message.title = "Motrel";
            message.icon = MessageIcon::Critical;
            message.buttons = MessageButtons::Ok;
            result.message = message;
            m_dictionaryUnavailable = true;
        }
    } else {
        // The bands are set only once the whole file has been read.
        for (int length = kMinLength; length <= kMaxLength; ++length) {
            m_bands[length] = {data::kBandFirst[length - kMinLength], data::kBandLast[length - kMinLength]};
        }
    }
    // The index is rebuilt on both paths, so contains() matches exactly what m_stored now
    // describes.
    buildIndex();
    return result;
}

// The reserve is an upper bound for all the letters, since no long word exceeds kMaxLength, so the
// resizes in readLongWords() do not reallocate. The offsets advance by count × length; a 2-letter
// band of 100 words would put the next band at offset 200.
void WordList::storeShortWords() {
    m_letters.reserve(data::kShortWordLettersSize +
                      static_cast<std::size_t>(data::kWordCount - data::kShortWordCount) * kMaxLength);
    m_letters.assign(data::kShortWordLetters, data::kShortWordLettersSize);
    std::size_t offset = 0;
    for (int length = kMinLength; length <= kShortMaxLength; ++length) {
        const int first = data::kBandFirst[length - kMinLength];
        const int count = data::kBandLast[length - kMinLength] - first + 1;
        m_stored[length] = {first, count, offset};
        offset += static_cast<std::size_t>(count) * static_cast<std::size_t>(length);
    }
}

// Reads the entries after the short words, one line each (CR LF or LF), and
// checks each against the band its index falls in. Throws on the first fault.
void WordList::readLongWords(std::string_view bytes, const std::string& fileName) {
    // pos and lineNumber run across all bands: the file is one sequence of lines, longer lengths
    // following shorter ones, and lineNumber is the line's position in the file.
    std::size_t pos = 0;
    long lineNumber = 0;
    for (int length = kShortMaxLength + 1; length <= kMaxLength; ++length) {
        const int first = data::kBandFirst[length - kMinLength];
        const int count = data::kBandLast[length - kMinLength] - first + 1;
        const std::size_t offset = m_letters.size();
        // The buffer is resized before data() is taken, so `out` points into the final storage.
        m_letters.resize(offset + static_cast<std::size_t>(count) * static_cast<std::size_t>(length));
        char* out = m_letters.data() + offset;
        const char* previous = nullptr;
        for (int k = 0; k < count; ++k) {
            ++lineNumber;
            // The file ending before a band's count is reached throws kPastEndOfFile. Lines after
            // the last expected entry are never read.
            if (pos >= bytes.size()) {
                throw RuntimeError(errnum::kPastEndOfFile);
            }
            const std::size_t newline = bytes.find('\n', pos);
            const std::size_t lineEnd = newline == std::string_view::npos ? bytes.size() : newline;
            std::size_t wordEnd = lineEnd;
            // A trailing CR is stripped, so CR LF and LF files read alike.
            if (wordEnd > pos && bytes[wordEnd - 1] == '\r') {
                --wordEnd;
            }
            const std::string_view word = bytes.substr(pos, wordEnd - pos);
            // The next line starts after the LF; with no LF left, pos moves to the end, so the
            // next iteration throws past end of file.
            pos = newline == std::string_view::npos ? bytes.size() : newline + 1;

            if (word.size() != static_cast<std::size_t>(length) || !isWord(word)) {
                damaged(fileName, lineNumber, word,
                        "n'est pas un mot de " + std::to_string(length) + " lettres majuscules.");
            }
            if (previous != nullptr && std::memcmp(previous, word.data(), word.size()) > 0) {
                damaged(fileName, lineNumber, word, "n'est pas dans l'ordre alphab\xC3\xA9tique.");
            }
            std::memcpy(out, word.data(), word.size());
            // previous points into m_letters, which does not move within a band because its size
            // was fixed above.
            previous = out;
            out += length;
        }
        // A band's Stored entry is written only after all its words pass; a throw leaves it as
        // reset.
        m_stored[length] = {first, count, offset};
    }
}

// Example: 100 entries need at least 150 slots, so the size doubles 16 → 32 → 64 → 128 → 256. With
// a load under two thirds, an empty slot always exists, which the probe loop in contains() depends
// on to stop. An empty list still gets 16 zero slots.
void WordList::buildIndex() {
    int filled = 0;
    for (const Stored& stored : m_stored) {
        filled += stored.count;
    }
    // A power of two at least 1.5 times the entries keeps the probe runs short.
    std::size_t size = 16;
    while (size < static_cast<std::size_t>(filled) + static_cast<std::size_t>(filled) / 2) {
        size *= 2;
    }
    m_index.assign(size, 0);
    const std::size_t mask = size - 1;
    for (int length = kMinLength; length <= kMaxLength; ++length) {
        const Stored& stored = m_stored[length];
        for (int k = 0; k < stored.count; ++k) {
            const std::uint64_t key = packWord(std::string_view(
                m_letters.data() + stored.offset + static_cast<std::size_t>(k) * length, length));
            std::size_t slot = slotOf(key, mask);
            // Linear probing: a duplicate key stops on its own slot and is stored once.
            while (m_index[slot] != 0 && m_index[slot] != key) {
                slot = (slot + 1) & mask;
            }
            m_index[slot] = key;
        }
    }
}

WordLengthBand WordList::band(int length) const {
    if (length < kMinLength || length > kMaxLength) {
        return {};
    }
    return m_bands[length];
}

// Indices are 1-based and global across lengths. Example: a 2-letter band with first = 1 gives
// index 2 at offset 0 + (2 - 1) × 2 = 2.
std::string_view WordList::entry(int index) const {
    if (index < 1 || index > m_wordCount) {
        return {};
    }
    for (int length = kMinLength; length <= kMaxLength; ++length) {
        const Stored& stored = m_stored[length];
        if (index >= stored.first && index < stored.first + stored.count) {
            return std::string_view(m_letters).substr(
                stored.offset + static_cast<std::size_t>(index - stored.first) * length, length);
        }
    }
    return {};
}

// The result is that band's fixed-width records back to back; word k starts at k × length.
std::string_view WordList::bandLetters(int length) const {
    if (length < kMinLength || length > kMaxLength || m_bands[length].first == 0) {
        return {};
    }
    const Stored& stored = m_stored[length];
    return std::string_view(m_letters).substr(stored.offset, static_cast<std::size_t>(stored.count) * length);
}

// Text that is not 2 to 9 letters A–Z packs to 0 and is refused before any probing; lower case is
// therefore never found.
bool WordList::contains(std::string_view word) const {
    const std::uint64_t key = packWord(word);
    if (key == 0 || m_index.empty()) {
        return false;
    }
    const std::size_t mask = m_index.size() - 1;
    for (std::size_t slot = slotOf(key, mask);; slot = (slot + 1) & mask) {
        const std::uint64_t found = m_index[slot];
        if (found == key) {
            return true;
        }
        // An empty slot ends the probe run, so the key is absent.
        if (found == 0) {
            return false;
        }
    }
}

} // namespace lettrix

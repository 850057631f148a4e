#include "engine/words/WordList.h"

#include "engine/records/RuntimeError.h"
#include "engine/records/Text.h"
#include "engine/records/TextFile.h"
#include "engine/words/LexiconTree.h"
#include "engine/words/WordKey.h"
#include "engine/words/WordListData.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

// The membership table of the shipped list, written into the program by the
// build (LexiconData.cpp): a wordkey::TableHeader, then the slots.
extern "C" const unsigned char lettrix_word_table_begin[];
extern "C" const unsigned char lettrix_word_table_end[];

namespace lettrix {
namespace {

namespace data = wordlistdata;

bool isWord(std::string_view text) {
    return text.size() >= WordList::kMinLength && text.size() <= WordList::kMaxLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

using wordkey::slotOf;

std::uint64_t packWord(std::string_view word) {
    return wordkey::pack(word);
}

// The membership table carried by the program, with the check number of the
// list it holds; no slot when the data is not what the build writes.
struct CarriedTable {
    std::uint64_t fingerprint = 0;
    std::span<const std::uint64_t> slots;
};

const CarriedTable& carriedTable() {
    static const CarriedTable table = [] {
        CarriedTable t;
        wordkey::TableHeader header;
        const auto bytes = static_cast<std::size_t>(lettrix_word_table_end - lettrix_word_table_begin);
        if (bytes < sizeof header) {
            return t;
        }
        std::memcpy(&header, lettrix_word_table_begin, sizeof header);
        const bool powerOfTwo = header.slotCount != 0 && (header.slotCount & (header.slotCount - 1)) == 0;
        if (header.magic != wordkey::kMagic || !powerOfTwo ||
            bytes != sizeof header + header.slotCount * sizeof(std::uint64_t)) {
            return t;
        }
        t.fingerprint = header.fingerprint;
        // The build aligns the table on 8 bytes; the header is three 64-bit numbers.
        t.slots = {reinterpret_cast<const std::uint64_t*>(lettrix_word_table_begin + sizeof header),
                   static_cast<std::size_t>(header.slotCount)};
        return t;
    }();
    return table;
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

// A line quoted in an error message: Windows-1252 shown as UTF-8, control
// characters as '?', cut to a readable length.
std::string quoteLine(std::string_view line) {
    constexpr std::size_t kShown = 30;
    std::string shown(line.substr(0, kShown));
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = '?';
        }
    }
    return "\xC2\xAB " + text::fromCp1252(shown) + (line.size() > kShown ? "..." : "") + " \xC2\xBB";
}

[[noreturn]] void damaged(const std::string& fileName, long line, std::string_view content,
                          const std::string& fault) {
    throw RuntimeError(WordList::kDamagedFileError,
                       "Le fichier " + fileName + " est endommag\xC3\xA9 : la ligne " + std::to_string(line) +
                           " (" + quoteLine(content) + ") " + fault);
}

} // namespace

// Reads a text file line by line through a small buffer, so that the file is
// never held whole in memory. Opening a missing file throws 53.
class WordList::LineReader {
public:
    explicit LineReader(const std::filesystem::path& path)
        : m_fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        if (m_fd < 0) {
            throw RuntimeError(errorNumberForOpen(errno));
        }
        // Opened without waiting, then refused unless it is a plain file: a pipe or a
        // device in its place would hold the start-up for ever.
        struct stat info {};
        if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(m_fd);
            throw RuntimeError(errnum::kPathFileAccess);
        }
    }
    ~LineReader() { ::close(m_fd); }
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line without its line end (CR LF or LF), valid until the next
    // call; false at the end of the file. A line longer than the buffer comes
    // back cut (no word is that long).
    bool next(std::string_view& line) {
        for (;;) {
            const char* begin = m_buffer.get() + m_begin;
            const std::size_t available = m_end - m_begin;
            const void* newline = std::memchr(begin, '\n', available);
            if (newline != nullptr || m_atEnd || available == kBufferSize) {
                if (available == 0) {
                    return false;
                }
                std::size_t length = newline != nullptr
                                         ? static_cast<std::size_t>(static_cast<const char*>(newline) - begin)
                                         : available;
                m_begin += newline != nullptr ? length + 1 : length;
                if (length > 0 && begin[length - 1] == '\r') {
                    --length;
                }
                line = std::string_view(begin, length);
                return true;
            }
            std::memmove(m_buffer.get(), begin, available);
            m_begin = 0;
            m_end = available;
            readMore();
        }
    }

private:
    void readMore() {
        for (;;) {
            const ssize_t n = ::read(m_fd, m_buffer.get() + m_end, kBufferSize - m_end);
            if (n > 0) {
                m_end += static_cast<std::size_t>(n);
                return;
            }
            if (n == 0) {
                m_atEnd = true;
                return;
            }
            if (errno != EINTR) {
                throw RuntimeError(readErrorNumber(errno));
            }
        }
    }

    static constexpr std::size_t kBufferSize = std::size_t{1} << 16;
    int m_fd;
    std::unique_ptr<char[]> m_buffer{new char[kBufferSize]};
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    bool m_atEnd = false;
};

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
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());

    WordList list;
    int index = 0;
    for (const std::string& word : sorted) {
        const int length = static_cast<int>(word.size());
        Stored& stored = list.m_stored[length];
        if (stored.count == 0) {
            stored.first = index + 1;
            stored.offset = list.m_letters.size();
        }
        ++stored.count;
        ++index;
        list.m_letters.insert(list.m_letters.end(), word.begin(), word.end());
        if (length <= kShortMaxLength) {
            list.m_shortWordCount = index;
        }
    }
    for (int length = kMinLength; length <= kMaxLength; ++length) {
        const Stored& stored = list.m_stored[length];
        if (stored.count > 0) {
            list.m_bands[length] = {stored.first, stored.first + stored.count - 1};
        }
    }
    list.m_wordCount = index;
    list.buildIndex();
    return list;
}

// Fills the open-addressing table of packed words. The slots are scattered
// over a table larger than the caches: each key's slot is fetched as soon as
// the key is known and the key is stored kAhead keys later, so that the waits
// for memory overlap instead of adding up.
class WordList::IndexFiller {
public:
    IndexFiller(Index& table, std::size_t entries) : m_table(table) {
        const std::size_t size = wordkey::slotsFor(entries);
        m_table = Index(size, 0); // a new block: a smaller list also gives back the old one
        m_mask = size - 1;
    }

    void add(std::uint64_t key) {
        __builtin_prefetch(&m_table[slotOf(key, m_mask)], 1);
        std::uint64_t& cell = m_pending[m_added % kAhead];
        if (m_added >= kAhead) {
            store(cell);
        }
        cell = key;
        ++m_added;
    }

    void addWords(std::string_view letters, int length) {
        for (std::size_t at = 0; at < letters.size(); at += static_cast<std::size_t>(length)) {
            add(packWord(letters.substr(at, static_cast<std::size_t>(length))));
        }
    }

    void finish() {
        for (std::size_t k = m_added > kAhead ? m_added - kAhead : 0; k < m_added; ++k) {
            store(m_pending[k % kAhead]);
        }
        m_added = 0;
    }

private:
    static constexpr std::size_t kAhead = 16;

    void store(std::uint64_t key) {
        std::size_t slot = slotOf(key, m_mask);
        while (m_table[slot] != 0 && m_table[slot] != key) {
            slot = (slot + 1) & m_mask;
        }
        m_table[slot] = key;
    }

    Index& m_table;
    std::size_t m_mask = 0;
    std::array<std::uint64_t, kAhead> m_pending{};
    std::size_t m_added = 0;
};

WordListLoadResult WordList::load(const std::filesystem::path& file) {
    *this = WordList();
    m_wordCount = data::kWordCount;
    m_shortWordCount = data::kShortWordCount;
    storeShortWords();

    // With a table carried by the program, the file is only read and checked:
    // when it holds the shipped list (same check number) the carried table
    // answers for it; another list gets its own table once read.
    const CarriedTable& carried = carriedTable();
    WordListLoadResult result;
    try {
        std::optional<IndexFiller> index;
        if (carried.slots.empty()) {
            index.emplace(m_index, static_cast<std::size_t>(data::kWordCount));
            for (int length = kMinLength; length <= kShortMaxLength; ++length) {
                const Stored& stored = m_stored[length];
                index->addWords(letters().substr(stored.offset, stored.count * length), length);
            }
        }
        LineReader reader(file);
        readLongWords(reader, file.filename().string(), index ? &*index : nullptr);
        if (index) {
            index->finish();
        }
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
        buildIndex();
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
        if (!carried.slots.empty()) {
            std::array<std::string_view, kMaxLength + 1> bands{};
            for (int length = kMinLength; length <= kMaxLength; ++length) {
                bands[static_cast<std::size_t>(length)] = bandLetters(length);
            }
            if (lexicontree::fingerprint(bands) == carried.fingerprint) {
                m_carriedSlots = carried.slots;
            } else {
                buildIndex();
            }
        }
    }
    return result;
}

void WordList::storeShortWords() {
    std::size_t letterCount = 0;
    for (int length = kMinLength; length <= kMaxLength; ++length) {
        const int count = data::kBandLast[length - kMinLength] - data::kBandFirst[length - kMinLength] + 1;
        letterCount += static_cast<std::size_t>(count) * static_cast<std::size_t>(length);
    }
    m_letters.reserve(letterCount);
    m_letters.assign(data::kShortWordLetters, data::kShortWordLetters + data::kShortWordLettersSize);
    std::size_t offset = 0;
    for (int length = kMinLength; length <= kShortMaxLength; ++length) {
        const int first = data::kBandFirst[length - kMinLength];
        const int count = data::kBandLast[length - kMinLength] - first + 1;
        m_stored[length] = {first, count, offset};
        offset += static_cast<std::size_t>(count) * static_cast<std::size_t>(length);
    }
}

// Reads the entries after the short words, one line each (CR LF or LF), checks
// each against the band its index falls in and adds it to the index. Throws on
// the first fault.
void WordList::readLongWords(LineReader& reader, const std::string& fileName, IndexFiller* index) {
    long lineNumber = 0;
    for (int length = kShortMaxLength + 1; length <= kMaxLength; ++length) {
        const int first = data::kBandFirst[length - kMinLength];
        const int count = data::kBandLast[length - kMinLength] - first + 1;
        const std::size_t offset = m_letters.size();
        m_letters.resize(offset + static_cast<std::size_t>(count) * static_cast<std::size_t>(length));
        char* out = m_letters.data() + offset;
        std::uint64_t previous = 0;
        for (int k = 0; k < count; ++k) {
            ++lineNumber;
            std::string_view word;
            if (!reader.next(word)) {
                throw RuntimeError(errnum::kPastEndOfFile);
            }
            // Packing keeps the A-Z order of the words of one length.
            const std::uint64_t key = word.size() == static_cast<std::size_t>(length) ? packWord(word) : 0;
            if (key == 0) {
                damaged(fileName, lineNumber, word,
                        "n'est pas un mot de " + std::to_string(length) + " lettres majuscules.");
            }
            if (key < previous) {
                damaged(fileName, lineNumber, word, "n'est pas dans l'ordre alphab\xC3\xA9tique.");
            }
            previous = key;
            if (index != nullptr) {
                index->add(key);
            }
            std::memcpy(out, word.data(), word.size());
            out += length;
        }
        m_stored[length] = {first, count, offset};
    }
}

void WordList::buildIndex() {
    std::size_t entries = 0;
    for (const Stored& stored : m_stored) {
        entries += static_cast<std::size_t>(stored.count);
    }
    IndexFiller index(m_index, entries);
    for (int length = kMinLength; length <= kMaxLength; ++length) {
        const Stored& stored = m_stored[length];
        index.addWords(letters().substr(stored.offset, stored.count * length), length);
    }
    index.finish();
}

WordLengthBand WordList::band(int length) const {
    if (length < kMinLength || length > kMaxLength) {
        return {};
    }
    return m_bands[length];
}

std::string_view WordList::entry(int index) const {
    if (index < 1 || index > m_wordCount) {
        return {};
    }
    for (int length = kMinLength; length <= kMaxLength; ++length) {
        const Stored& stored = m_stored[length];
        if (index >= stored.first && index < stored.first + stored.count) {
            return letters().substr(stored.offset + static_cast<std::size_t>(index - stored.first) * length,
                                    length);
        }
    }
    return {};
}

std::string_view WordList::bandLetters(int length) const {
    if (length < kMinLength || length > kMaxLength || m_bands[length].first == 0) {
        return {};
    }
    const Stored& stored = m_stored[length];
    return letters().substr(stored.offset, static_cast<std::size_t>(stored.count) * length);
}

bool WordList::contains(std::string_view word) const {
    const std::uint64_t key = packWord(word);
    const std::span<const std::uint64_t> table =
        m_carriedSlots.empty() ? std::span<const std::uint64_t>(m_index.data(), m_index.size())
                               : m_carriedSlots;
    if (key == 0 || table.empty()) {
        return false;
    }
    const std::size_t mask = table.size() - 1;
    for (std::size_t slot = slotOf(key, mask);; slot = (slot + 1) & mask) {
        const std::uint64_t found = table[slot];
        if (found == key) {
            return true;
        }
        if (found == 0) {
            return false;
        }
    }
}

} // namespace lettrix

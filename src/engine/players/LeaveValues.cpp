/*
 * Scores a leave as a weighted sum of counted features and keeps the table the program uses.
 * addFeatures counts a leave's letters into one flat array laid out by the k…Base constants: the
 * first copy of each symbol, further copies, the vowel–consonant balance, Q without U, and pairs
 * of pair letters. value() multiplies that array by m_weights. builtIn, parse and load make
 * tables, and text writes one in the form parse reads. inUse holds the current table behind an
 * atomic shared_ptr, which leaveValuesInUse reads and useLeaveValues replaces.
 */
#include "engine/players/LeaveValues.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace lettrix {
namespace {

// Layout: kSymbols first-copy slots, kSymbols further-copy slots, kBalanceCount balance slots, one
// Q-without-U slot, then one slot per pair.
constexpr int kLetterBase = 0;
constexpr int kCopyBase = LeaveValues::kSymbols;
constexpr int kBalanceBase = 2 * LeaveValues::kSymbols;
constexpr int kQWithoutU = kBalanceBase + LeaveValues::kBalanceCount;
constexpr int kPairBase = kQWithoutU + 1;

// Y counts as a vowel; the blank is neither a vowel nor a consonant.
bool isVowel(char c) {
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U' || c == 'Y';
}

// 0..25 for 'A'..'Z', 26 for the blank, -1 for anything else.
int symbolOf(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    // Lowercase maps like uppercase here; parse refuses lowercase on its own.
    if (c >= 'a' && c <= 'z') {
        return c - 'a';
    }
    return c == '?' ? 26 : -1;
}

char symbolChar(int s) {
    return s == 26 ? '?' : static_cast<char>('A' + s);
}

// The balance of v vowels and c consonants, v + c <= 6, (0, 0) excluded.
int balanceIndex(int v, int c) {
    // Counts the (v, c) with v + c <= kMaxLeave in order of v, then c. (0, 0) comes first, and
    // subtracting 1 skips it: (0, 1) gives 0, and with kMaxLeave 6, (1, 0) gives 6. (0, 0) gives
    // -1, as does any pair beyond kMaxLeave.
    int index = 0;
    for (int vv = 0; vv <= LeaveValues::kMaxLeave; ++vv) {
        for (int cc = 0; vv + cc <= LeaveValues::kMaxLeave; ++cc) {
            if (vv == v && cc == c) {
                return index - 1;
            }
            ++index;
        }
    }
    return -1;
}

// The pair of the i-th and j-th pair letters, i < j.
int pairIndex(int i, int j) {
    const int n = static_cast<int>(LeaveValues::kPairLetters.size());
    // Row-major index of the upper triangle without its diagonal: (0, 1) gives 0, (0, n−1) gives
    // n−2, and (1, 2) gives n−1.
    return i * n - i * (i + 1) / 2 + (j - i - 1);
}

// What one letter kept on the rack is worth by itself, A..Z, in the hand-set
// values: the letters that make many French words are worth keeping.
constexpr std::array<double, 26> kHandKeepValue = {
    1.0, -1.0, 0.0,  0.0,  2.5, -1.5, -1.5, -1.5, 0.5,  -2.0, -5.0, 1.0,  0.0,
    1.0, -0.5, -0.5, -6.0, 1.5, 7.0,  1.0,  -1.0, -3.0, -6.0, 0.5,  -2.0, 0.0,
};

// Made once, on first use, from builtIn. The atomic shared_ptr lets one thread store a new table
// while others load, and a reader's copy keeps its table alive after a store.
std::atomic<std::shared_ptr<const LeaveValues>>& inUse() {
    static std::atomic<std::shared_ptr<const LeaveValues>> values{
        std::make_shared<const LeaveValues>(LeaveValues::builtIn())};
    return values;
}

} // namespace

// Adds to `out` and never clears it, so callers pass zeroed features.
void LeaveValues::addFeatures(std::string_view leave, std::array<double, kFeatureCount>& out) {
    std::array<int, kSymbols> counts{};
    int vowels = 0;
    int consonants = 0;
    for (char c : leave) {
        const int s = symbolOf(c);
        // Characters other than letters and '?' are ignored.
        if (s < 0) {
            continue;
        }
        // The first copy of a symbol counts under its letter, every later one under its copy:
        // 'EEE' gives letter E 1 and copy E 2.
        out[static_cast<std::size_t>(counts[static_cast<std::size_t>(s)] == 0 ? kLetterBase + s
                                                                              : kCopyBase + s)] += 1;
        ++counts[static_cast<std::size_t>(s)];
        if (s != 26) {
            (isVowel(symbolChar(s)) ? vowels : consonants) += 1;
        }
    }
    // No balance for an empty or blanks-only leave, nor above kMaxLeave letters.
    if (vowels + consonants > 0 && vowels + consonants <= kMaxLeave) {
        out[static_cast<std::size_t>(kBalanceBase + balanceIndex(vowels, consonants))] += 1;
    }
    if (counts['Q' - 'A'] != 0 && counts['U' - 'A'] == 0) {
        out[kQWithoutU] += 1;
    }
    const int n = static_cast<int>(kPairLetters.size());
    // Each pair of different pair letters that are both present counts once, however many copies
    // there are.
    for (int i = 0; i < n; ++i) {
        if (counts[static_cast<std::size_t>(symbolOf(kPairLetters[static_cast<std::size_t>(i)]))] == 0) {
            continue;
        }
        for (int j = i + 1; j < n; ++j) {
            if (counts[static_cast<std::size_t>(symbolOf(kPairLetters[static_cast<std::size_t>(j)]))] != 0) {
                out[static_cast<std::size_t>(kPairBase + pairIndex(i, j))] += 1;
            }
        }
    }
}

double LeaveValues::value(std::string_view leave) const {
    std::array<double, kFeatureCount> features{};
    addFeatures(leave, features);
    double sum = 0;
    // An empty leave sets no feature and is worth 0.
    for (std::size_t k = 0; k < features.size(); ++k) {
        sum += features[k] * m_weights[k];
    }
    return sum;
}

LeaveValues LeaveValues::builtIn() {
    LeaveValues values;
    auto& w = values.m_weights;
    for (int s = 0; s < 26; ++s) {
        w[static_cast<std::size_t>(kLetterBase + s)] = kHandKeepValue[static_cast<std::size_t>(s)];
        // Every further copy costs: "EE" is worth the letter E weight, −4 for the copy and −2.5
        // for the balance of 2 and 0.
        w[static_cast<std::size_t>(kCopyBase + s)] = isVowel(symbolChar(s)) ? -4.0 : -3.0;
    }
    w[kCopyBase + ('S' - 'A')] = 0.0; // a second S is still useful
    w[kLetterBase + 26] = 25.0;
    w[kCopyBase + 26] = 25.0;
    for (int v = 0; v <= kMaxLeave; ++v) {
        for (int c = 0; v + c <= kMaxLeave; ++c) {
            if (v + c > 0) {
                w[static_cast<std::size_t>(kBalanceBase + balanceIndex(v, c))] =
                    -2.5 * std::max(0, std::abs(v - c) - 1);
            }
        }
    }
    // The pair weights keep what a default LeaveValues holds.
    w[kQWithoutU] = -4.0;
    return values;
}

// Written in the order letters, copies, balances, Q without U, pairs, each as its head and a value
// with two decimals, so a reload through parse keeps only two decimals.
std::string LeaveValues::text(const std::vector<std::string>& comments) const {
    std::string out;
    for (const std::string& c : comments) {
        out += "# " + c + "\n";
    }
    // snprintf truncates a line longer than the buffer instead of writing past it.
    char line[64];
    auto add = [&](const char* head, double value) {
        std::snprintf(line, sizeof line, "%s %.2f\n", head, value);
        out += line;
    };
    std::string head;
    for (int s = 0; s < kSymbols; ++s) {
        add(("letter " + std::string(1, symbolChar(s))).c_str(),
            m_weights[static_cast<std::size_t>(kLetterBase + s)]);
    }
    for (int s = 0; s < kSymbols; ++s) {
        add(("copy " + std::string(1, symbolChar(s))).c_str(),
            m_weights[static_cast<std::size_t>(kCopyBase + s)]);
    }
    for (int v = 0; v <= kMaxLeave; ++v) {
        for (int c = 0; v + c <= kMaxLeave; ++c) {
            if (v + c > 0) {
                add(("balance " + std::to_string(v) + " " + std::to_string(c)).c_str(),
                    m_weights[static_cast<std::size_t>(kBalanceBase + balanceIndex(v, c))]);
            }
        }
    }
    add("q-without-u", m_weights[kQWithoutU]);
    const int n = static_cast<int>(kPairLetters.size());
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            add(("pair " + std::string(1, kPairLetters[static_cast<std::size_t>(i)]) + " " +
                 std::string(1, kPairLetters[static_cast<std::size_t>(j)]))
                    .c_str(),
                m_weights[static_cast<std::size_t>(kPairBase + pairIndex(i, j))]);
        }
    }
    return out;
}

std::optional<LeaveValues> LeaveValues::parse(std::string_view text, std::string* error) {
    // Starts from a default LeaveValues, not builtIn: entries the text leaves out keep the default
    // weights, and an entry given twice keeps the last.
    LeaveValues values;
    std::istringstream in{std::string(text)};
    std::string line;
    // Counts every line, comments and blanks included, so an error names the line as it stands in
    // the file.
    int number = 0;
    auto fail = [&](const std::string& why) -> std::optional<LeaveValues> {
        if (error != nullptr) {
            *error = "line " + std::to_string(number) + ": " + why;
        }
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // '#' must be the very first character; a line with spaces before it fails as an unknown
        // entry.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        int index = -1;
        if (kind == "letter" || kind == "copy") {
            std::string letter;
            words >> letter;
            const int s = letter.size() == 1 ? symbolOf(letter[0]) : -1;
            // Lowercase is refused though symbolOf reads it, so entries match what text() writes;
            // the size check comes first, so an empty letter never reaches letter[0].
            if (s < 0 || (letter[0] >= 'a' && letter[0] <= 'z')) {
                return fail("not a letter: " + letter);
            }
            index = (kind == "letter" ? kLetterBase : kCopyBase) + s;
        } else if (kind == "balance") {
            int v = -1;
            int c = -1;
            words >> v >> c;
            if (v < 0 || c < 0 || v + c == 0 || v + c > kMaxLeave) {
                return fail("not a balance of 1 to 6 letters");
            }
            index = kBalanceBase + balanceIndex(v, c);
        } else if (kind == "q-without-u") {
            index = kQWithoutU;
        } else if (kind == "pair") {
            std::string a;
            std::string b;
            words >> a >> b;
            const std::size_t i = a.size() == 1 ? kPairLetters.find(a[0]) : std::string_view::npos;
            const std::size_t j = b.size() == 1 ? kPairLetters.find(b[0]) : std::string_view::npos;
            // Both letters must be in kPairLetters, the first one earlier, as text() writes them.
            if (i == std::string_view::npos || j == std::string_view::npos || i >= j) {
                return fail("not a pair: " + a + " " + b);
            }
            index = kPairBase + pairIndex(static_cast<int>(i), static_cast<int>(j));
        } else {
            return fail("unknown entry: " + kind);
        }
        double value = 0;
        std::string rest;
        // Exactly one finite number, at most 1000 in size, after the head; any further word fails.
        if (!(words >> value) || (words >> rest) || !std::isfinite(value) || std::abs(value) > 1000) {
            return fail("not a value of points");
        }
        values.m_weights[static_cast<std::size_t>(index)] = value;
    }
    // A text with no entries gives the default table, not an error.
    return values;
}

std::optional<LeaveValues> LeaveValues::load(const std::filesystem::path& file, std::string* error) {
    // Read whole in binary; parse removes the '\r' of CRLF lines.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error != nullptr) {
            *error = "cannot read " + file.string();
        }
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return parse(bytes.str(), error);
}

std::shared_ptr<const LeaveValues> leaveValuesInUse() {
    return inUse().load();
}

// Players made after this use the new table; a player already made keeps the one it took.
void useLeaveValues(LeaveValues values) {
    inUse().store(std::make_shared<const LeaveValues>(std::move(values)));
}

// The first folder whose file exists and parses wins; an unreadable or bad file is skipped without
// a message. An empty path is returned, with the table unchanged, when no folder has one.
std::filesystem::path useLeaveFileFrom(const std::vector<std::filesystem::path>& folders) {
    for (const std::filesystem::path& folder : folders) {
        const std::filesystem::path file = folder / LeaveValues::kFileName;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            continue;
        }
        if (std::optional<LeaveValues> values = LeaveValues::load(file)) {
            useLeaveValues(std::move(*values));
            return file;
        }
    }
    return {};
}

} // namespace lettrix

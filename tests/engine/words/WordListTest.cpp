/*
 * Checks the word list the engine searches: loading the shipped file, numbering entries in bands
 * by length, membership, and what a failed load leaves. The read-only tests share one list loaded
 * once per suite. The load tests write damaged copies of the shipped lines into a temporary
 * folder. They then check the error number, the location code, the description naming the faulty
 * line, whether the user-facing message is asked for, and that only the short words held in the
 * program remain. Lists built from words in memory and a default-constructed list cover the other
 * ways to get a list.
 */
#include "engine/words/WordList.h"

#include "TemporaryFolder.h"
#include "engine/records/RuntimeError.h"
#include "engine/records/Text.h"
#include "engine/words/WordListData.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <unordered_set>
#include <vector>

namespace lettrix {
namespace {

// Path of the shipped file, read by the shared suite and copied line by line by the damaged-file
// cases.
const std::filesystem::path kRealFile = std::filesystem::path(LETTRIX_SOURCE_DATA_DIR) / "Odmdic.ret";

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as raw bytes; if the file cannot be opened, the iterators meet at once
    // and the string is empty.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of the shipped word-list file, without their CR LF.
std::vector<std::string> realLines() {
    std::vector<std::string> lines;
    std::istringstream in(readBytes(kRealFile));
    for (std::string line; std::getline(in, line);) {
        // std::getline drops only the '\n', so the '\r' of each CR LF end is removed here;
        // otherwise no line would compare equal to an entry.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// Every line, the last included, gets the end marker, as in the shipped file; callers drop the
// final end when they need a file without one.
std::string joinLines(const std::vector<std::string>& lines, const char* end = "\r\n") {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += end;
    }
    return bytes;
}

// The shipped list, loaded once for every test that only reads it.
class LoadedList : public ::testing::Test {
protected:
    // The list and its load result are made once on the heap for the whole suite and freed in
    // TearDownTestSuite, so the read-only tests do not reload the large file; no test of this
    // suite may change them.
    static void SetUpTestSuite() {
        s_list = new WordList();
        s_result = new WordListLoadResult(s_list->load(kRealFile));
    }
    static void TearDownTestSuite() {
        delete s_list;
        delete s_result;
    }
    static WordList* s_list;
    static WordListLoadResult* s_result;
};
WordList* LoadedList::s_list = nullptr;
WordListLoadResult* LoadedList::s_result = nullptr;

TEST_F(LoadedList, LoadsTheShippedFileWithEveryBandSet) {
    // The streamed description is read only when the assertion fails, so on success the empty
    // error is never touched.
    ASSERT_TRUE(s_result->ok()) << s_result->error->errorDescription;
    EXPECT_FALSE(s_result->message.has_value());
    EXPECT_FALSE(s_list->dictionaryUnavailable());
    // The file holds only the words beyond the short ones: entries 1 to shortWordCount are the 2-
    // to 5-letter words held in the program, and each file line adds one entry, as the band ends
    // checked next confirm.
    EXPECT_EQ(s_list->wordCount(), s_list->shortWordCount() + static_cast<int>(realLines().size()));
    EXPECT_EQ(s_list->band(2).first, 1);
    EXPECT_EQ(s_list->band(5).last, s_list->shortWordCount());
    EXPECT_EQ(s_list->band(9).last, s_list->wordCount());
    for (int length = 3; length <= 9; ++length) {
        const WordLengthBand band = s_list->band(length);
        SCOPED_TRACE(length);
        // Bands are contiguous: each starts right after the previous one ends, and the entry just
        // before its first has one letter fewer, so no length is skipped or mixed.
        EXPECT_EQ(band.first, s_list->band(length - 1).last + 1);
        EXPECT_EQ(s_list->entry(band.first).size(), static_cast<std::size_t>(length));
        EXPECT_EQ(s_list->entry(band.first - 1).size(), static_cast<std::size_t>(length - 1));
    }
    // Lengths outside 2 to 9 have no band and return the default-constructed value.
    EXPECT_EQ(s_list->band(1), WordLengthBand{});
    EXPECT_EQ(s_list->band(10), WordLengthBand{});
}

TEST_F(LoadedList, EntriesAreGroupedByLengthInStrictAToZOrder) {
    for (int length = 2; length <= 9; ++length) {
        const WordLengthBand band = s_list->band(length);
        const std::string_view letters = s_list->bandLetters(length);
        // bandLetters is the band's words laid end to end with no separator, so its size is count
        // × length, and word k of the band starts at offset k × length.
        ASSERT_EQ(letters.size(), static_cast<std::size_t>(band.last - band.first + 1) * length);
        EXPECT_EQ(letters.substr(0, length), s_list->entry(band.first));
        EXPECT_EQ(letters.substr(letters.size() - length), s_list->entry(band.last));
        for (int i = band.first; i <= band.last; ++i) {
            const std::string_view word = s_list->entry(i);
            ASSERT_EQ(word.size(), static_cast<std::size_t>(length)) << i;
            ASSERT_TRUE(std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
                << word;
            if (i > band.first) {
                // Strictly less, so the shipped file holds no repeated word within a band.
                ASSERT_LT(s_list->entry(i - 1), word) << i;
            }
        }
    }
    // Index 0 and one past the last entry are out of range and read as empty.
    EXPECT_EQ(s_list->entry(0), "");
    EXPECT_EQ(s_list->entry(s_list->wordCount() + 1), "");
}

TEST_F(LoadedList, MembershipMatchesAScanOfTheEntries) {
    std::unordered_set<std::string> entries;
    for (int i = 1; i <= s_list->wordCount(); ++i) {
        const std::string word(s_list->entry(i));
        entries.insert(word);
        ASSERT_TRUE(s_list->contains(word)) << word;
    }
    // Near misses of real words: one letter changed, dropped or added.
    std::mt19937 random(12345);
    // Entries are numbered from 1, so the distribution runs from 1 to wordCount inclusive.
    std::uniform_int_distribution<int> anyEntry(1, s_list->wordCount());
    std::uniform_int_distribution<int> anyLetter('A', 'Z');
    int present = 0;
    for (int n = 0; n < 20000; ++n) {
        std::string word(s_list->entry(anyEntry(random)));
        // Every entry has at least two letters, so the modulo never divides by zero; erasing from
        // a two-letter word leaves one letter, which must never be found.
        const std::size_t at = random() % word.size();
        switch (n % 3) {
        case 0:
            word[at] = static_cast<char>(anyLetter(random));
            break;
        case 1:
            word.erase(at, 1);
            break;
        default:
            word.insert(at, 1, static_cast<char>(anyLetter(random)));
            break;
        }
        // The set of every entry built above is the reference; contains must agree with it on each
        // altered word.
        const bool expected = entries.count(word) != 0;
        present += expected;
        ASSERT_EQ(s_list->contains(word), expected) << word;
    }
    EXPECT_GT(present, 1000); // the mix really holds words of both kinds
    EXPECT_LT(present, 19000);
}

TEST_F(LoadedList, FindsInflectedFormsAndTheTwoLetterGameWords) {
    // Inflected forms that only the full list holds, plus two- and three-letter words, some
    // without vowels.
    for (const char* word : {"ABATTRA",  "ABATTRE",   "EBATTRA",  "EBATTRE", "MANGEAIS", "CHEVAUX", "BELLES",
                             "FINIRENT", "AIMERIONS", "VOULUSSE", "ECRIVIT", "SOEURS",   "OEUVRE",  "ETAIENT",
                             "CAECUM",   "AA",        "KA",       "ZE",      "VS",       "OK",      "HMM"}) {
        EXPECT_TRUE(s_list->contains(word)) << word;
    }
}

TEST_F(LoadedList, NeverFindsAbbreviationsAccentsCaseOrOverlongWords) {
    for (const char* word : {"KM",
                             "CM",
                             "KG",
                             "ML",
                             "MM",
                             "AV",
                             "ED",
                             "OP",
                             "UD",
                             "DEC",
                             "NOV",
                             "DPI",
                             "ABC",
                             "JANV",
                             "abattre",
                             "Abattre",
                             "\xC3\x89T\xC3\x89",
                             "ETE ",
                             " ETE",
                             "",
                             "A",
                             "ABATTEMENT",
                             "ANTICONSTITUTIONNELLEMENT",
                             "L'EAU",
                             "PORTE-AVION"}) {
        // contains does no normalising: lower or mixed case, accents, surrounding blanks,
        // punctuation, the empty string, one letter and words over nine letters all fail.
        EXPECT_FALSE(s_list->contains(word)) << word;
    }
    // Lower-case input is found once the caller has upper-cased it.
    EXPECT_TRUE(s_list->contains(text::upperAscii("abattre")));
}

TEST_F(LoadedList, HoldsNoVowelLessShortWordButInterjectionsAndVersus) {
    std::vector<std::string> vowelLess;
    // Entries 1 to band(3).last are every word of two and three letters.
    for (int i = 1; i <= s_list->band(3).last; ++i) {
        const std::string_view word = s_list->entry(i);
        if (word.find_first_of("AEIOUY") == std::string_view::npos) {
            vowelLess.emplace_back(word);
        }
    }
    // Exact list in entry order: the two-letter VS first, then the three-letter words
    // alphabetically.
    EXPECT_EQ(vowelLess, (std::vector<std::string>{"VS", "HMM", "KSS", "MMM", "PFF", "PST", "TSS"}));
}

// data/README states the number of words of each length; it must match the data.
TEST_F(LoadedList, CountsInTheDataReadmeMatchTheData) {
    std::istringstream readme(readBytes(std::filesystem::path(LETTRIX_SOURCE_DATA_DIR) / "README"));
    int checked = 0;
    for (std::string line; std::getline(readme, line);) {
        int length = 0;
        int count = 0;
        // Matches table rows whose first two cells are numbers; headers and other lines fail the
        // scan and are skipped, and rows for lengths outside 2 to 9 are ignored.
        if (std::sscanf(line.c_str(), "| %d | %d |", &length, &count) == 2 && length >= 2 && length <= 9) {
            const WordLengthBand band = s_list->band(length);
            EXPECT_EQ(count, band.last - band.first + 1) << "length " << length;
            ++checked;
        }
    }
    // Eight rows, one per length 2 to 9, so a row missing from the README also fails the test.
    EXPECT_EQ(checked, 8);
}

// Load tests on copies of the shipped file, damaged on purpose.
class LoadFile : public ::testing::Test {
protected:
    // A fresh folder for each test, removed afterwards, so written files never carry over between
    // tests.
    void SetUp() override { m_dir = tests::makeTemporaryFolder("lettrix-words"); }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path write(const std::string& bytes) {
        const std::filesystem::path path = m_dir / "Odmdic.ret";
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before its path is handed to load.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // What every failed load leaves: the short words, nothing longer, no band.
    static void expectOnlyShortWords(const WordList& list) {
        // A failed load keeps wordCount at wordlistdata::kWordCount while every entry past the
        // short words reads empty, so the count alone does not show whether the file was read.
        EXPECT_EQ(list.wordCount(), wordlistdata::kWordCount);
        EXPECT_EQ(list.shortWordCount(), wordlistdata::kShortWordCount);
        for (int length = 2; length <= 9; ++length) {
            EXPECT_EQ(list.band(length), WordLengthBand{}) << length;
            EXPECT_EQ(list.bandLetters(length), "") << length;
        }
        // Entry 1 has two letters and the last short entry five, so the built-in short words stay
        // whole and ordered by length.
        EXPECT_EQ(list.entry(1).size(), 2u);
        EXPECT_EQ(list.entry(list.shortWordCount()).size(), 5u);
        EXPECT_EQ(list.entry(list.shortWordCount() + 1), "");
        EXPECT_EQ(list.entry(list.wordCount()), "");
        EXPECT_TRUE(list.contains("ZE"));
        EXPECT_TRUE(list.contains("AIMER"));
        EXPECT_FALSE(list.contains("ABACAS"));
        EXPECT_FALSE(list.contains("ABATTRE"));
        EXPECT_FALSE(list.contains("")); // an empty entry is no word
    }

    std::filesystem::path m_dir;
};

TEST_F(LoadFile, MissingFileAsksForTheMessageAndMarksTheListUnavailable) {
    WordList list;
    // No file was written, so the path names nothing.
    const WordListLoadResult result = list.load(m_dir / "Odmdic.ret");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error->errorNumber, errnum::kFileNotFound);
    EXPECT_EQ(result.error->errorDescription, describeError(errnum::kFileNotFound));
    EXPECT_EQ(result.error->locationCode, "101");
    // Of the failures tested here, only the missing file asks for the message box and sets
    // dictionaryUnavailable; the others leave both unset.
    ASSERT_TRUE(result.message.has_value());
    EXPECT_EQ(result.message->title, "Motrel");
    EXPECT_EQ(result.message->text, "Erreur n\xC2\xB0 53 - 101\r\nImpossible de charger le dictionnaire. ");
    EXPECT_EQ(result.message->icon, MessageIcon::Critical);
    EXPECT_EQ(result.message->buttons, MessageButtons::Ok);
    EXPECT_TRUE(list.dictionaryUnavailable());
    expectOnlyShortWords(list);
}

TEST_F(LoadFile, ShortFileFailsAtItsEndWithoutTheMessage) {
    std::vector<std::string> lines = realLines();
    // Dropping the last line leaves the file one word short, so the reader runs past its end.
    lines.pop_back();
    WordList list;
    const WordListLoadResult result = list.load(write(joinLines(lines)));
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error->errorNumber, errnum::kPastEndOfFile);
    EXPECT_EQ(result.error->errorDescription, describeError(errnum::kPastEndOfFile));
    EXPECT_EQ(result.error->locationCode, "101");
    EXPECT_FALSE(result.message.has_value());
    EXPECT_FALSE(list.dictionaryUnavailable());
    expectOnlyShortWords(list);
}

TEST_F(LoadFile, EmptyFileIsAShortFile) {
    WordList list;
    // An empty file is the extreme short file and fails the same way.
    const WordListLoadResult result = list.load(write(""));
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error->errorNumber, errnum::kPastEndOfFile);
    expectOnlyShortWords(list);
}

TEST_F(LoadFile, ExtraLinesAfterTheExpectedCountAreIgnored) {
    std::vector<std::string> lines = realLines();
    // Lines past the expected count are never read, so even ill-formed ones after the last word
    // leave the load successful.
    lines.push_back("ZZZZZZZZZZZZ");
    lines.push_back("pas un mot");
    WordList list;
    const WordListLoadResult result = list.load(write(joinLines(lines)));
    ASSERT_TRUE(result.ok()) << result.error->errorDescription;
    EXPECT_FALSE(list.contains("ZZZZZZZZZZZZ"));
    EXPECT_EQ(list.band(9).last, list.wordCount());
}

// The shipped list is answered by the table the program carries; a file that
// differs from it by one word is answered by a table of its own words.
TEST_F(LoadFile, AnotherListAnswersForItsOwnWords) {
    std::vector<std::string> lines = realLines();
    const std::string last = lines.back();
    ASSERT_EQ(last.size(), 9u);
    // ZZZZZZZZZ is the largest possible 9-letter word, so putting it last keeps the file in order,
    // provided it differs from the word it replaces.
    ASSERT_NE(last, "ZZZZZZZZZ");
    lines.back() = "ZZZZZZZZZ";
    WordList other;
    ASSERT_TRUE(other.load(write(joinLines(lines))).ok());
    EXPECT_TRUE(other.contains("ZZZZZZZZZ"));
    EXPECT_FALSE(other.contains(last));
    EXPECT_TRUE(other.contains("ABATTRE"));
    EXPECT_TRUE(other.contains("ZE"));

    WordList shipped;
    ASSERT_TRUE(shipped.load(kRealFile).ok());
    EXPECT_TRUE(shipped.contains(last));
    EXPECT_FALSE(shipped.contains("ZZZZZZZZZ"));
    // A copy answers as the list it was copied from.
    const WordList copy = other;
    EXPECT_TRUE(copy.contains("ZZZZZZZZZ"));
    const WordList shippedCopy = shipped;
    EXPECT_TRUE(shippedCopy.contains(last));
}

TEST_F(LoadFile, AcceptsLineFeedsAloneAndALastLineWithoutEnd) {
    // Line feeds alone instead of CR LF; pop_back then removes the final one, so the last word
    // ends at the end of the file.
    std::string bytes = joinLines(realLines(), "\n");
    bytes.pop_back();
    WordList list;
    const WordListLoadResult result = list.load(write(bytes));
    ASSERT_TRUE(result.ok()) << result.error->errorDescription;
    EXPECT_TRUE(list.contains("ABATTRE"));
}

// Each case edits the shipped lines in place, returns the 1-based line the loader must report, and
// gives the text the description must end with.
struct DamagedCase {
    const char* name;
    // Changes the lines of the shipped file; returns the 1-based line that is wrong.
    std::size_t (*damage)(std::vector<std::string>& lines);
    const char* fault; // the end of the description
};

std::size_t lowerCaseWord(std::vector<std::string>& lines) {
    lines[9][0] = static_cast<char>(lines[9][0] + ('a' - 'A'));
    return 10;
}
std::size_t accentedLetter(std::vector<std::string>& lines) {
    lines[99][2] = '\xC9'; // É in Windows-1252
    return 100;
}
std::size_t wordOfTheWrongLength(std::vector<std::string>& lines) {
    lines[0] += "S";
    return 1;
}
std::size_t longWordInTheLastBand(std::vector<std::string>& lines) {
    // The last line belongs to the 9-letter band, hence the fault names 9 letters.
    lines.back() += "S";
    return lines.size();
}
std::size_t trailingBlank(std::vector<std::string>& lines) {
    lines[500] += " ";
    return 501;
}
std::size_t emptyLine(std::vector<std::string>& lines) {
    lines.insert(lines.begin() + 1000, "");
    return 1001;
}
std::size_t quotedWord(std::vector<std::string>& lines) {
    // The first letter is dropped and quotes are put around the rest, so the line is one character
    // longer than its word and holds non-letters.
    lines[1000] = "\"" + lines[1000].substr(1) + "\"";
    return 1001;
}
std::size_t overlongLine(std::vector<std::string>& lines) {
    lines[3] = std::string(100000, 'A'); // longer than any buffer a reader would use
    return 4;
}
std::size_t swappedLines(std::vector<std::string>& lines) {
    // The two lines are distinct words of one band, so the swap puts a larger word before a
    // smaller one.
    std::swap(lines[2000], lines[2001]);
    return 2002; // the first line found smaller than the one before it
}
std::size_t sixLetterWordAfterTheBand(std::vector<std::string>& lines) {
    // The first 7-letter line becomes a 6-letter word: it no longer fits its band.
    const auto it =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.size() == 7; });
    // The expected fault names 7 letters: the length a line must have follows from its position in
    // the file, not from the word read there.
    it->pop_back();
    return static_cast<std::size_t>(it - lines.begin()) + 1;
}

const DamagedCase kDamagedCases[] = {
    {"LowerCase", lowerCaseWord, "n'est pas un mot de 6 lettres majuscules."},
    {"Accented", accentedLetter, "n'est pas un mot de 6 lettres majuscules."},
    {"WrongLength", wordOfTheWrongLength, "n'est pas un mot de 6 lettres majuscules."},
    {"TooLongInLastBand", longWordInTheLastBand, "n'est pas un mot de 9 lettres majuscules."},
    {"TrailingBlank", trailingBlank, "n'est pas un mot de 6 lettres majuscules."},
    {"EmptyLine", emptyLine, "n'est pas un mot de 6 lettres majuscules."},
    {"Quoted", quotedWord, "n'est pas un mot de 6 lettres majuscules."},
    {"Overlong", overlongLine, "n'est pas un mot de 6 lettres majuscules."},
    {"OutOfOrder", swappedLines, "n'est pas dans l'ordre alphab\xC3\xA9tique."},
    {"BandOverrun", sixLetterWordAfterTheBand, "n'est pas un mot de 7 lettres majuscules."},
};

// Reuses LoadFile's temporary folder, write and expectOnlyShortWords, with a DamagedCase as
// parameter.
class DamagedFile : public LoadFile, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFile, IsReportedWithItsLineAndLeavesOnlyTheShortWords) {
    std::vector<std::string> lines = realLines();
    const std::size_t badLine = GetParam().damage(lines);
    WordList list;
    const WordListLoadResult result = list.load(write(joinLines(lines)));
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error->errorNumber, WordList::kDamagedFileError);
    EXPECT_EQ(result.error->locationCode, "101");
    const std::string& description = result.error->errorDescription;
    // rfind from position 0 only finds a match starting at offset 0, so this checks that the
    // description begins with the file name, the bad line number and the opening of the quoted
    // line.
    EXPECT_EQ(description.rfind("Le fichier Odmdic.ret est endommag\xC3\xA9 : la ligne " +
                                    std::to_string(badLine) + " (",
                                0),
              0u)
        << description;
    // The ending differs between shape faults and order faults, so it shows which check rejected
    // the line.
    EXPECT_TRUE(description.ends_with(GetParam().fault)) << description;
    EXPECT_FALSE(result.message.has_value());
    EXPECT_FALSE(list.dictionaryUnavailable());
    // Wherever the damage sits, none of the file's words are kept: the list falls back to the
    // short words alone.
    expectOnlyShortWords(list);
}

INSTANTIATE_TEST_SUITE_P(WordList, DamagedFile, ::testing::ValuesIn(kDamagedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadFile, DamagedLineIsQuotedReadably) {
    std::vector<std::string> lines = realLines();
    lines[4] = std::string("AB\tC\xE9") + std::string(40, 'X');
    WordList list;
    const WordListLoadResult result = list.load(write(joinLines(lines)));
    ASSERT_FALSE(result.ok());
    // The quote shows the tab as '?', turns the code-page byte into UTF-8, and keeps 30 characters
    // (AB?Cé and 25 X) before an ellipsis.
    EXPECT_NE(result.error->errorDescription.find("(\xC2\xAB AB?C\xC3\xA9" + std::string(25, 'X') +
                                                  "... \xC2\xBB)"),
              std::string::npos)
        << result.error->errorDescription;
}

TEST_F(LoadFile, UnreadableFileIsReportedWithoutTheMessage) {
    WordList list;
    // Opening a folder as the file fails with an access error rather than "not found", and asks
    // for no message.
    const WordListLoadResult result = list.load(m_dir); // a folder, not a file
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error->errorNumber, errnum::kPathFileAccess);
    EXPECT_FALSE(result.message.has_value());
    EXPECT_FALSE(list.dictionaryUnavailable());
    expectOnlyShortWords(list);
}

TEST(WordListFromWords, NumbersTheWordsByLengthThenAlphabetically) {
    // The input is unsorted and holds MOT twice; the list keeps five distinct words, numbered by
    // length and then alphabetically, four of them short.
    const WordList list = WordList::fromWords({"MOTS", "SE", "MOT", "AA", "MOT", "ABRICOTS"});
    EXPECT_EQ(list.wordCount(), 5);
    EXPECT_EQ(list.shortWordCount(), 4);
    const std::vector<std::string_view> entries = {list.entry(1), list.entry(2), list.entry(3), list.entry(4),
                                                   list.entry(5)};
    EXPECT_EQ(entries, (std::vector<std::string_view>{"AA", "SE", "MOT", "MOTS", "ABRICOTS"}));
    EXPECT_EQ(list.band(2), (WordLengthBand{1, 2}));
    EXPECT_EQ(list.band(3), (WordLengthBand{3, 3}));
    // With no 5-letter word, the band is the default value, not an empty range between its
    // neighbours.
    EXPECT_EQ(list.band(5), WordLengthBand{}); // no word of 5 letters
    EXPECT_EQ(list.band(8), (WordLengthBand{5, 5}));
    // AA then SE, end to end.
    EXPECT_EQ(list.bandLetters(2), "AASE");
    EXPECT_TRUE(list.contains("MOT"));
    EXPECT_TRUE(list.contains("ABRICOTS"));
    EXPECT_FALSE(list.contains("MO"));
    EXPECT_FALSE(list.contains("mot"));
    EXPECT_FALSE(list.dictionaryUnavailable());
}

TEST(WordListFromWords, RefusesWhatNoEntryCouldHold) {
    // Each bad word sits beside a valid one, so the throw comes from that word alone.
    for (const char* bad : {"", "A", "mot", "MOT ", "ÉTÉ", "ABATTEMENT"}) {
        EXPECT_THROW(WordList::fromWords({"MOT", bad}), std::invalid_argument) << bad;
    }
}

TEST(WordListEmpty, FindsNothingBeforeLoading) {
    // A default list has no entries and no bands, and is not marked unavailable, as no load has
    // been tried.
    const WordList list;
    EXPECT_EQ(list.wordCount(), 0);
    EXPECT_EQ(list.shortWordCount(), 0);
    EXPECT_EQ(list.entry(1), "");
    EXPECT_EQ(list.band(2), WordLengthBand{});
    EXPECT_FALSE(list.contains("AA"));
    EXPECT_FALSE(list.dictionaryUnavailable());
}

} // namespace
} // namespace lettrix

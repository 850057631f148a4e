// The searches of the word tools on the shipped list: all the words a set of
// letters can form, words fitting a pattern, the short words holding a hard
// letter. Each is set against the plain scan that defines its result (every
// entry of the band, in index order, tested letter by letter) as a baseline.
//
// Run by hand:  build/bench/WordSearchBench --benchmark_counters_tabular=true

#include "engine/words/WordList.h"
#include "engine/words/WordSearch.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const lettrix::WordList& shippedList() {
    static const lettrix::WordList list = [] {
        lettrix::WordList loaded;
        const auto file = std::filesystem::path(LETTRIX_SOURCE_DATA_DIR) / "Odmdic.ret";
        if (!loaded.load(file).ok()) {
            std::fprintf(stderr, "cannot load %s\n", file.c_str());
            std::abort();
        }
        return loaded;
    }();
    return list;
}

// Racks as a game gives them, of 7 letters, and sets of 9 letters (the most the
// window takes) rich in the common letters, which find the most words.
const std::vector<std::string> kRacks7 = {"AEINRST", "EEAULSN", "BDEIORU", "AAEGLMS", "CEEINOT", "EHLMPRU"};
const std::vector<std::string> kRacks9 = {"AEEINRSTU", "ABEILNORT", "ACEEILNST", "EEIMNORST"};

// --- All possible words ---------------------------------------------------------

void AllPossibleWords(benchmark::State& state, const std::vector<std::string>& racks) {
    const lettrix::WordSearch search(shippedList());
    std::size_t next = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        const auto words = search.allPossibleWords(racks[next]);
        for (const auto& list : words) {
            found += list.size();
        }
        next = (next + 1) % racks.size();
    }
    state.counters["words_per_search"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(AllPossibleWords, rack7, kRacks7)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AllPossibleWords, letters9, kRacks9)->Unit(benchmark::kMicrosecond);

// The described scan: for each length, every entry of the band, each of its
// letters taking the first unused equal letter of the set.
std::size_t scanFormableWords(const lettrix::WordList& list, const std::string& letters) {
    std::size_t found = 0;
    const int n = static_cast<int>(letters.size());
    for (int length = 2; length <= n && length <= 9; ++length) {
        const lettrix::WordLengthBand band = list.band(length);
        for (int i = band.first; band.first != 0 && i <= band.last; ++i) {
            std::string work = letters;
            bool formable = true;
            for (const char c : list.entry(i)) {
                const std::size_t at = work.find(c);
                if (at == std::string::npos) {
                    formable = false;
                    break;
                }
                work[at] = '*';
            }
            found += formable;
        }
    }
    return found;
}

void AllPossibleWordsScanBaseline(benchmark::State& state, const std::vector<std::string>& racks) {
    const lettrix::WordList& list = shippedList();
    std::size_t next = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        found += scanFormableWords(list, racks[next]);
        next = (next + 1) % racks.size();
    }
    state.counters["words_per_search"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(AllPossibleWordsScanBaseline, rack7, kRacks7)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AllPossibleWordsScanBaseline, letters9, kRacks9)->Unit(benchmark::kMicrosecond);

// --- Pattern search ---------------------------------------------------------------

void PatternSearch(benchmark::State& state, const std::string& pattern) {
    const lettrix::WordSearch search(shippedList());
    std::size_t found = 0;
    for (auto _ : state) {
        const auto words = search.wordsMatching(pattern);
        found = words.size();
        benchmark::DoNotOptimize(words.data());
    }
    state.counters["words"] = static_cast<double>(found);
}
// The example of the window's help, a known first letter, known last letters
// only (the whole band is read), and every 9-letter word.
BENCHMARK_CAPTURE(PatternSearch, help_example, std::string("_B__TR_"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PatternSearch, first_letter, std::string("M__S_____"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PatternSearch, last_letters, std::string("______ENT"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PatternSearch, whole_band, std::string("_________"))->Unit(benchmark::kMicrosecond);

void PatternSearchScanBaseline(benchmark::State& state, const std::string& pattern) {
    const lettrix::WordList& list = shippedList();
    const lettrix::WordLengthBand band = list.band(static_cast<int>(pattern.size()));
    std::size_t found = 0;
    for (auto _ : state) {
        std::vector<std::string_view> words;
        for (int i = band.first; i <= band.last; ++i) {
            const std::string_view word = list.entry(i);
            bool fits = true;
            for (std::size_t k = 0; k < pattern.size() && fits; ++k) {
                fits = pattern[k] == '_' || pattern[k] == word[k];
            }
            if (fits) {
                words.push_back(word);
            }
        }
        found = words.size();
        benchmark::DoNotOptimize(words.data());
    }
    state.counters["words"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(PatternSearchScanBaseline, help_example, std::string("_B__TR_"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PatternSearchScanBaseline, first_letter, std::string("M__S_____"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PatternSearchScanBaseline, last_letters, std::string("______ENT"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PatternSearchScanBaseline, whole_band, std::string("_________"))
    ->Unit(benchmark::kMicrosecond);

// --- Hard-letter words ------------------------------------------------------------

void HardLetterWords(benchmark::State& state) {
    const lettrix::WordSearch search(shippedList());
    std::size_t found = 0;
    for (auto _ : state) {
        for (const char letter : lettrix::WordSearch::kHardLetters) {
            found += search.hardLetterWords(letter, 5).size();
        }
    }
    state.counters["words_per_letter"] =
        static_cast<double>(found) / (8.0 * static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(HardLetterWords)->Unit(benchmark::kMicrosecond);

// The described scan: entries 1..ShortWordCount, length and letter tested.
void HardLetterWordsScanBaseline(benchmark::State& state) {
    const lettrix::WordList& list = shippedList();
    std::size_t found = 0;
    for (auto _ : state) {
        for (const char letter : lettrix::WordSearch::kHardLetters) {
            std::vector<std::string_view> words;
            for (int i = 1; i <= list.shortWordCount(); ++i) {
                const std::string_view word = list.entry(i);
                if (word.size() == 5 && word.find(letter) != std::string_view::npos) {
                    words.push_back(word);
                }
            }
            found += words.size();
        }
    }
    state.counters["words_per_letter"] =
        static_cast<double>(found) / (8.0 * static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(HardLetterWordsScanBaseline)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

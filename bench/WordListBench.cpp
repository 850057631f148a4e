// The word list at start-up and on every board check: loading Odmdic.ret,
// membership of a word, and the memory the loaded list keeps. Each is set
// against the plain way (read line by line into separate strings, scan the
// entries one by one) as a baseline.
//
// Run by hand:  build/bench/WordListBench --benchmark_counters_tabular=true

#include "engine/words/WordList.h"
#include "engine/words/WordListData.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const std::filesystem::path kFile = std::filesystem::path(LETTRIX_SOURCE_DATA_DIR) / "Odmdic.ret";

long residentBytes() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(f);
    }
    return resident * ::sysconf(_SC_PAGESIZE);
}

lettrix::WordList loadedList() {
    lettrix::WordList list;
    if (!list.load(kFile).ok()) {
        std::fprintf(stderr, "cannot load %s\n", kFile.c_str());
        std::abort();
    }
    return list;
}

// Start-up is measured in a new process: the program is started again with
// --load-once=list or --load-once=plain, does that one load and prints how
// long it took. Nothing of the load is then in the caches or the heap yet, and
// every page is touched for the first time, as when the game starts.
double secondsOfOneLoadInANewProcess(const char* what) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        std::abort();
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const std::string option = std::string("--load-once=") + what;
    char program[] = "/proc/self/exe";
    char* argv[] = {program, const_cast<char*>(option.c_str()), nullptr};
    pid_t child = 0;
    if (::posix_spawn(&child, program, &actions, nullptr, argv, environ) != 0) {
        std::abort();
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    char text[64] = {};
    const ssize_t n = ::read(pipeEnds[0], text, sizeof text - 1);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (n <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::abort();
    }
    return std::strtod(text, nullptr);
}

// Registered first so that no earlier benchmark has left freed memory around.
void ResidentMemoryOfTheLoadedList(benchmark::State& state) {
    for (auto _ : state) {
        const long before = residentBytes();
        lettrix::WordList list = loadedList();
        const long after = residentBytes();
        benchmark::DoNotOptimize(list);
        state.counters["rss_added_MB"] = static_cast<double>(after - before) / (1024.0 * 1024.0);
    }
}
BENCHMARK(ResidentMemoryOfTheLoadedList)->Iterations(1);

void LoadWordList(benchmark::State& state) {
    for (auto _ : state) {
        lettrix::WordList list;
        const lettrix::WordListLoadResult result = list.load(kFile);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(LoadWordList)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The plain load: an array of separate strings, one per entry, the short words
// assigned one by one, then the file read line by line without any check.
std::vector<std::string> plainLoad() {
    namespace data = lettrix::wordlistdata;
    std::vector<std::string> entries(data::kWordCount + 1);
    std::size_t offset = 0;
    for (int length = 2; length <= 5; ++length) {
        for (int i = data::kBandFirst[length - 2]; i <= data::kBandLast[length - 2]; ++i) {
            entries[i].assign(data::kShortWordLetters + offset, length);
            offset += length;
        }
    }
    std::ifstream in(kFile);
    std::string line;
    for (int i = data::kShortWordCount + 1; i <= data::kWordCount && std::getline(in, line); ++i) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        entries[i] = line;
    }
    return entries;
}

void LoadLineByLineBaseline(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::string> entries = plainLoad();
        benchmark::DoNotOptimize(entries);
    }
}
BENCHMARK(LoadLineByLineBaseline)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same two loads, each once in a new process: what start-up really pays.
void LoadWordListAtStartUp(benchmark::State& state) {
    for (auto _ : state) {
        state.SetIterationTime(secondsOfOneLoadInANewProcess("list"));
    }
}
BENCHMARK(LoadWordListAtStartUp)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void LoadLineByLineBaselineAtStartUp(benchmark::State& state) {
    for (auto _ : state) {
        state.SetIterationTime(secondsOfOneLoadInANewProcess("plain"));
    }
}
BENCHMARK(LoadLineByLineBaselineAtStartUp)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Words to look up: half of them entries picked at random, half near misses
// (one letter changed) that are not in the list, shuffled.
std::vector<std::string> lookupMix(const lettrix::WordList& list) {
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> anyEntry(1, list.wordCount());
    std::uniform_int_distribution<int> anyLetter('A', 'Z');
    std::vector<std::string> words;
    while (words.size() < 4096) {
        std::string word(list.entry(anyEntry(random)));
        if (words.size() % 2 == 1) {
            word[random() % word.size()] = static_cast<char>(anyLetter(random));
            if (list.contains(word)) {
                continue;
            }
        }
        words.push_back(word);
    }
    std::shuffle(words.begin(), words.end(), random);
    return words;
}

void Contains(benchmark::State& state) {
    static const lettrix::WordList list = loadedList();
    static const std::vector<std::string> words = lookupMix(list);
    std::size_t next = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        found += list.contains(words[next]);
        next = (next + 1) & (words.size() - 1);
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Contains)->Repetitions(10)->ReportAggregatesOnly(true);

// The plain membership: compare the entries 1..WordCount in order, stop at the first equal one.
void ContainsLinearScanBaseline(benchmark::State& state) {
    static const std::vector<std::string> entries = plainLoad();
    static const std::vector<std::string> words = lookupMix(loadedList());
    std::size_t next = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        const std::string& word = words[next];
        found += std::find(entries.begin() + 1, entries.end(), word) != entries.end();
        next = (next + 1) & (words.size() - 1);
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ContainsLinearScanBaseline)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strncmp(argv[1], "--load-once=", 12) == 0) {
        const bool plain = std::strcmp(argv[1] + 12, "plain") == 0;
        const auto start = std::chrono::steady_clock::now();
        if (plain) {
            std::vector<std::string> entries = plainLoad();
            benchmark::DoNotOptimize(entries);
        } else {
            lettrix::WordList list;
            const lettrix::WordListLoadResult result = list.load(kFile);
            benchmark::DoNotOptimize(result);
            benchmark::DoNotOptimize(list);
        }
        std::printf("%.9f\n",
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

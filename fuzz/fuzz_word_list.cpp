// The word-list loader on any file, with a small compiled-in list (see
// CMakeLists.txt): a load either fails with a report and leaves the short words,
// or every entry is a word the list then finds.
#include "FuzzCheck.h"
#include "engine/words/WordList.h"
#include "engine/words/WordSearch.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path& folder() {
    static std::filesystem::path dir;
    return dir;
}

void removeFolder() {
    std::error_code ec;
    std::filesystem::remove_all(folder(), ec);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // One file rewritten for every input: in memory when the system offers it.
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    folder() = base / ("lettrix-fuzz-words-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder());
    std::atexit(removeFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lettrix;
    const std::filesystem::path file = folder() / WordList::kFileName;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    WordList list;
    const WordListLoadResult result = list.load(file);
    if (!result.ok()) {
        FUZZ_CHECK(!result.error->errorDescription.empty());
        FUZZ_CHECK(result.error->locationCode == "101");
        for (int length = WordList::kMinLength; length <= WordList::kMaxLength; ++length) {
            FUZZ_CHECK(list.band(length) == WordLengthBand{});
        }
    }
    for (int i = 1; i <= list.wordCount(); ++i) {
        const std::string_view word = list.entry(i);
        FUZZ_CHECK(word.empty() || list.contains(word));
    }
    const WordSearch search(list);
    const std::string typed(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 9));
    search.allPossibleWords(WordSearch::searchText(typed));
    return 0;
}

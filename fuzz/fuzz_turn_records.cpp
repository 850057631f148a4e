// The turns beside a saved game (.coups): whatever reads gives turns that write into
// a file that reads again to the same turns, with nothing left unread.
#include "FuzzCheck.h"
#include "engine/game/TurnRecord.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const lettrix::TurnRecordsRead read =
        lettrix::readTurnRecords(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string written = lettrix::turnRecordsText(read.records);
    const lettrix::TurnRecordsRead again = lettrix::readTurnRecords(written);
    FUZZ_CHECK(again.problems.empty());
    FUZZ_CHECK(again.records == read.records);
    FUZZ_CHECK(lettrix::turnRecordsText(again.records) == written);
    return 0;
}

// Saved games (.par): a file that opens saves into a file that opens again to the
// same game, and opening it into a game window's state is sound.
#include "FuzzCheck.h"
#include "engine/game/SavedGameState.h"
#include "engine/game/StandaloneGame.h"
#include "engine/records/RuntimeError.h"
#include "engine/records/SavedGame.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lettrix;
    SavedGame read;
    try {
        read = readSavedGame(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const RuntimeError& failure) {
        // Every failure tells the line it was reading.
        FUZZ_CHECK(std::string(failure.what()).find(" Ligne ") != std::string::npos);
        return 0;
    }
    const std::string saved = savedGameBytes(read);
    SavedGame again;
    try {
        again = readSavedGame(saved);
    } catch (const RuntimeError& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        FUZZ_CHECK(!"a saved game that opened must open again once saved");
    }
    // The history list shows each line read back without its leading blanks and
    // with one blank more at its end.
    SavedGame expected = read;
    for (std::string& line : expected.history) {
        line.erase(0, line.find_first_not_of(' '));
        line += ' ';
    }
    FUZZ_CHECK(again == expected);

    Table table;
    StandaloneGame state;
    const Message shown =
        restoreSavedGame(read, "Partie", "PARTIE", FileStamp{"01/01/2026", "12:00:00"}, table, state);
    FUZZ_CHECK(!shown.text.empty());
    savedGameBytes(savedGameOf(table, state));
    return 0;
}

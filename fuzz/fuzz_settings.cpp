// lettrix.ini: whatever it holds opens to settings that save into a file that opens
// again to the same settings; and settings holding any paths (the input cut into
// paths) save into a file that opens to exactly those settings.
#include "FuzzCheck.h"
#include "engine/records/Settings.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lettrix;
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const Settings read = parseSettings(input);
    const std::string saved = settingsFileBytes(read);
    FUZZ_CHECK(parseSettings(saved) == read);
    FUZZ_CHECK(settingsFileBytes(parseSettings(saved)) == saved);

    Settings made;
    if (!input.empty()) {
        const auto first = static_cast<unsigned char>(input.front());
        made.playAgainstComputer = (first & 1) != 0;
        made.computerStrength =
            std::string(kComputerStrengthNames[(first >> 1) % kComputerStrengthNames.size()]);
        made.displayScale = kDisplayScaleSteps[(first >> 3) % kDisplayScaleSteps.size()];
    }
    // The paths are the pieces between 0xFE bytes, each at a strength of its own.
    std::string_view rest = input.empty() ? input : input.substr(1);
    int i = 0;
    while (!rest.empty()) {
        const std::size_t cut = std::min(rest.find('\xFE'), rest.size());
        rememberSavedGameStrength(made, std::string(rest.substr(0, cut)),
                                  kComputerStrengthNames[static_cast<std::size_t>(i++) % 3]);
        rest.remove_prefix(std::min(cut + 1, rest.size()));
    }
    const std::string bytes = settingsFileBytes(made);
    FUZZ_CHECK(parseSettings(bytes) == made);
    return 0;
}

// option.ret: whatever opens saves into a file that opens again to the same options.
#include "FuzzCheck.h"
#include "engine/records/Options.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lettrix::Options read;
    if (!lettrix::parseOptions(std::string(reinterpret_cast<const char*>(data), size), read)) {
        FUZZ_CHECK(read == lettrix::Options{});
        return 0;
    }
    const std::string saved = lettrix::optionsFileBytes(read);
    lettrix::Options again;
    FUZZ_CHECK(lettrix::parseOptions(saved, again));
    FUZZ_CHECK(again == read);
    FUZZ_CHECK(lettrix::optionsFileBytes(again) == saved);
    return 0;
}

// The field reader under any bytes: each field read as text, number, whole number
// or leading digit, as the input's first bytes choose, until the end or a failure.
#include "FuzzCheck.h"
#include "engine/records/FieldReader.h"
#include "engine/records/RuntimeError.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return 0;
    }
    // The first four bytes, read little-endian, give sixteen two-bit choices of how to read
    // successive fields.
    const std::uint32_t choices =
        data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<std::uint32_t>(data[3]) << 24);
    lettrix::FieldReader in(std::string(reinterpret_cast<const char*>(data) + 4, size - 4));
    try {
        for (int k = 0; !in.atEnd(); ++k) {
            // Field k uses bits 2k mod 32, so the choices repeat from the seventeenth field on: k
            // = 17 reuses bits 2 and 3.
            switch ((choices >> ((2 * k) % 32)) & 3) {
            case 0:
                in.readText();
                break;
            case 1:
                in.readNumber();
                break;
            case 2: {
                const long long v = in.readInteger(-32768, 32767);
                FUZZ_CHECK(v >= -32768 && v <= 32767);
                break;
            }
            default: {
                const int digit = in.readLeadingDigit();
                FUZZ_CHECK(digit >= 0 && digit <= 9);
                break;
            }
            }
        }
    } catch (const lettrix::RuntimeError& failure) {
        const int n = failure.number();
        FUZZ_CHECK(n == lettrix::errnum::kTypeMismatch || n == lettrix::errnum::kOverflow ||
                   n == lettrix::errnum::kPastEndOfFile);
    }
    double value = 0;
    // Parses the whole input, choice bytes included, as one number; the result is unused, only
    // soundness on any bytes matters.
    lettrix::parseFieldNumber(std::string_view(reinterpret_cast<const char*>(data), size), value);
    return 0;
}

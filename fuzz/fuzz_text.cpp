// The text helpers every file and column goes through: Windows-1252 and UTF-8
// both ways, character counts, cuts and padding, the French average, numbers.
#include "FuzzCheck.h"
#include "engine/records/Text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lettrix;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Windows-1252 read and written back: only the five unassigned bytes change (to '?').
    const std::string utf8 = text::fromCp1252(bytes);
    const std::string back = text::toCp1252(utf8);
    FUZZ_CHECK(back.size() == bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const bool unassigned = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        FUZZ_CHECK(back[i] == (unassigned ? '?' : bytes[i]));
    }

    // UTF-8: decoding gives code points that encode back to the shortest form,
    // which decodes to the same code points; valid text comes back unchanged.
    const std::u32string points = text::toCodePoints(bytes);
    for (const char32_t c : points) {
        FUZZ_CHECK(c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF));
    }
    const std::string encoded = text::fromCodePoints(points);
    FUZZ_CHECK(text::toCodePoints(encoded) == points);
    FUZZ_CHECK(text::fromCodePoints(text::toCodePoints(encoded)) == encoded);
    FUZZ_CHECK(text::charCount(bytes) == points.size());
    if (points.find(U'\uFFFD') == std::u32string::npos) {
        FUZZ_CHECK(encoded == bytes);
    }

    const std::size_t n = size == 0 ? 0 : data[0] % 16;
    const std::string left = text::leftChars(bytes, n);
    FUZZ_CHECK(bytes.substr(0, left.size()) == left);
    FUZZ_CHECK(text::charCount(left) == std::min(n, points.size()));
    FUZZ_CHECK(text::charCount(text::padRight(bytes, n)) == std::max(n, points.size()));

    const std::string clean = text::withoutControls(bytes);
    for (const char32_t c : text::toCodePoints(clean)) {
        FUZZ_CHECK(!text::isControl(c));
    }
    FUZZ_CHECK(text::charCount(clean) == points.size());

    FUZZ_CHECK(text::leadingNumber(bytes) >= 0);
    text::upperAscii(bytes);
    if (size >= 16) {
        long long a = 0;
        long long b = 0;
        std::memcpy(&a, data, sizeof a);
        std::memcpy(&b, data + 8, sizeof b);
        // The averages the game computes: points and moves of real games.
        a %= 1000000;
        b = b % 1000 == 0 ? 1 : b % 1000;
        FUZZ_CHECK(!text::formatAverage(a, b).empty());
    }
    return 0;
}

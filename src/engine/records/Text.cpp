/*
 * Converts text between the program's UTF-8 strings and Windows-1252 bytes, and measures, cuts and
 * pads UTF-8 by characters rather than bytes. Every reader of UTF-8 here walks the text through
 * decodeUtf8, which advances an index by exactly one character, and every writer goes through
 * appendUtf8. Because of that, a malformed byte counts as one U+FFFD character in charCount,
 * leftChars, toCodePoints, withoutControls and toCp1252 alike. The number formatters stand alone,
 * and no state is shared between calls.
 */
#include "engine/records/Text.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace lettrix::text {
namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252 (0 = unassigned).
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Decodes one UTF-8 character at s[i]; a malformed byte is taken as U+FFFD and
// skipped alone. Only the shortest form of a character is accepted: an overlong
// form, a surrogate or a code point past U+10FFFF is malformed too, so that no
// character can hide behind another spelling (an overlong '"' or line end).
char32_t decodeUtf8(std::string_view s, std::size_t& i) {
    // Precondition: i < s.size(); every caller loops only while that holds.
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t smallest = 0;
    // Starting at 0xC2 leaves out 0xC0 and 0xC1, which could only begin overlong two-byte forms.
    // Bytes 0xF5..0xFF and lone continuation bytes fall through to the final else.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        extra = 1;
        cp = b0 & 0x1F;
        smallest = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
        smallest = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        extra = 3;
        cp = b0 & 0x07;
        smallest = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    // s.size() - i counts the lead byte too, so a value no greater than extra means the character
    // is cut short. For example, a lone "\xC3" at the end gives 1 <= 1 and yields U+FFFD.
    if (s.size() - i <= static_cast<std::size_t>(extra)) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        // Only the lead byte is consumed, so the offending byte is decoded afresh next time:
        // "\xC3A" gives U+FFFD and then 'A'.
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // The smallest check rejects overlong forms: E0 80 A2 builds 0x22, which is below 0x800, so it
    // becomes U+FFFD instead of a '"'.
    if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// The four-byte branch covers code points up to U+10FFFF, the range decodeUtf8 produces.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char toCp1252Byte(char32_t cp) {
    // ASCII and 0xA0..0xFF are the same numbers as bytes and as code points, so they pass through
    // unchanged.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<char>(cp);
    }
    // Entry k stands for byte 0x80 + k; unassigned entries are skipped.
    for (std::size_t k = 0; k < kHighControls.size(); ++k) {
        if (kHighControls[k] != 0 && kHighControls[k] == cp) {
            return static_cast<char>(0x80 + k);
        }
    }
    // U+FFFD from a malformed byte also ends up here as '?'.
    return '?';
}

} // namespace

std::string toCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        out += toCp1252Byte(decodeUtf8(utf8, i));
    }
    return out;
}

std::string fromCp1252(std::string_view bytes) {
    std::string out;
    // Each byte from 0x80 up grows to two or three UTF-8 bytes, so an eighth more is reserved up
    // front.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
        } else if (b < 0xA0) {
            const char32_t cp = kHighControls[b - 0x80];
            appendUtf8(out, cp == 0 ? char32_t{0xFFFD} : cp);
        } else {
            appendUtf8(out, b);
        }
    }
    return out;
}

std::size_t charCount(std::string_view utf8) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        decodeUtf8(utf8, i);
        ++n;
    }
    return n;
}

std::u32string toCodePoints(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        out += decodeUtf8(utf8, i);
    }
    return out;
}

std::string fromCodePoints(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (const char32_t c : codePoints) {
        appendUtf8(out, c);
    }
    return out;
}

std::string twoDigits(int n) {
    // Negative numbers are left as they are: -5 gives "-5".
    std::string digits = std::to_string(n);
    if (n >= 0 && digits.size() < 2) {
        digits.insert(0, 1, '0');
    }
    return digits;
}

std::string lastTwoDigits(int n) {
    // Adding 100 before the second modulo keeps negatives in 0..99: -7 % 100 is -7, plus 100 is
    // 93, so the result is "93".
    return twoDigits(((n % 100) + 100) % 100);
}

int leadingNumber(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') {
        ++i;
    }
    int n = 0;
    // The loop stops once n reaches 100000000, so at most nine digits are read and n stays at or
    // below 999999999. "1234567890" gives 123456789.
    while (i < s.size() && s[i] >= '0' && s[i] <= '9' && n < 100000000) {
        n = n * 10 + (s[i] - '0');
        ++i;
    }
    return n;
}

std::string leftChars(std::string_view utf8, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < n && i < utf8.size(); ++k) {
        decodeUtf8(utf8, i);
    }
    // The cut falls on the byte position of a character boundary, so no character is split.
    // Malformed bytes are kept as they were, not replaced.
    return std::string(utf8.substr(0, i));
}

std::string padRight(std::string_view utf8, std::size_t width) {
    std::string out(utf8);
    const std::size_t n = charCount(utf8);
    if (n < width) {
        out.append(width - n, ' ');
    }
    return out;
}

std::string formatAverage(long long numerator, long long denominator) {
    // A zero numerator is never negative, whatever the divisor's sign.
    const bool negative = (numerator < 0) != (denominator < 0) && numerator != 0;
    const unsigned long long num = static_cast<unsigned long long>(std::llabs(numerator));
    const unsigned long long den = static_cast<unsigned long long>(std::llabs(denominator));
    // This computes floor(num * 100 / den + 0.5) on the magnitudes. 25 / 2 gives (5000 + 2) / 4 =
    // 1250, which is "12,50"; 1 / 8 gives 208 / 16 = 13, which is "0,13".
    const unsigned long long cents = (num * 200 + den) / (2 * den);
    // The sign is dropped when the result rounds to zero, so -1 / 1000 gives "0,00".
    std::string out = negative && cents != 0 ? "-" : "";
    out += std::to_string(cents / 100);
    out += ',';
    const unsigned long long frac = cents % 100;
    if (frac < 10) {
        out += '0';
    }
    out += std::to_string(frac);
    return out;
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

std::string withoutControls(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = decodeUtf8(utf8, i);
        // Malformed bytes come out as U+FFFD rather than copied, so the result is valid UTF-8.
        appendUtf8(out, isControl(c) ? char32_t{' '} : c);
    }
    return out;
}

std::string upperAscii(std::string_view s) {
    std::string out(s);
    // Bytes of multi-byte UTF-8 characters are all 0x80 or more, so they are never changed.
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

} // namespace lettrix::text

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text helpers shared by every file and every fixed-width column of the program.
// Strings inside the program are UTF-8; the files are Windows-1252. Widths count
// characters, never bytes, so that "Éloïse" pads like "Eloise".
namespace lettrix::text {

// UTF-8 to Windows-1252; a character the code page cannot hold becomes '?'.
std::string toCp1252(std::string_view utf8);
// Windows-1252 to UTF-8 (the five unassigned bytes become U+FFFD).
std::string fromCp1252(std::string_view bytes);

std::size_t charCount(std::string_view utf8);
// UTF-8 as code points and back; a malformed byte becomes U+FFFD.
std::u32string toCodePoints(std::string_view utf8);
std::string fromCodePoints(std::u32string_view codePoints);
// The first n characters.
std::string leftChars(std::string_view utf8, std::size_t n);
// Pads with blanks up to width characters; a longer text stays whole.
std::string padRight(std::string_view utf8, std::size_t width);

// A number with two decimals and the French decimal comma: 25 / 2 gives "12,50".
// Rounds half away from zero. The divisor must not be 0.
std::string formatAverage(long long numerator, long long denominator);

// A whole number with at least two digits: 7 gives "07", 42 "42", 125 "125".
std::string twoDigits(int n);
// The last two digits of a whole number, always two: 2026 gives "26", 7 gives "07".
std::string lastTwoDigits(int n);

// The whole number a text starts with, after blanks; 0 when it starts with none.
int leadingNumber(std::string_view s);

// A control character: C0 and C1 controls, DEL, the line and paragraph separators.
bool isControl(char32_t c);
// The text with every control character (a line break, a tab...) made a blank and
// every malformed byte made U+FFFD: what a name may hold.
std::string withoutControls(std::string_view utf8);

// Upper-cases the letters a-z only; everything else is left alone.
std::string upperAscii(std::string_view s);

inline constexpr const char* kCrLf = "\r\n";

} // namespace lettrix::text

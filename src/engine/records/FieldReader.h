#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace lettrix {

// Reads back the program's own text files as a sequence of fields.
// A field ends at a comma or at the end of its line; blanks at its start are
// skipped; an empty line is one empty field; a field that begins with a double
// quote runs to the next double quote and loses its quotes. Reading beyond the
// last field fails. Failures throw RuntimeError with the usual numbers.
class FieldReader {
public:
    // Takes the file's bytes (Windows-1252).
    explicit FieldReader(std::string bytes);
    // Reads a whole file; a missing file throws error 53, an unreadable one 75.
    static FieldReader fromFile(const std::filesystem::path& path);

    bool atEnd() const;
    // The next field as UTF-8 text.
    std::string readText();
    // The next field as a number (full stop as decimal separator); text that is
    // not a number throws 13.
    double readNumber();
    // The next field converted to a whole number in [min, max]: fractions are
    // rounded half to even, a value out of range throws 6.
    long long readInteger(long long min, long long max);
    // The next field read as text, keeping only its first character as a digit
    // (option lines such as "1 Son oui non"); an empty field or a non-digit throws 13.
    int readLeadingDigit();

private:
    std::string readRawField();

    std::string m_bytes;
    std::size_t m_pos = 0;
};

// Parses a number as the field reader does; returns false when it is not one.
bool parseFieldNumber(std::string_view text, double& value);

} // namespace lettrix

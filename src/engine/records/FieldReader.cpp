/*
 * Splits a file's bytes into comma- or line-separated fields with a cursor that only moves
 * forward. readRawField finds one field and consumes its separator; readText, readNumber,
 * readInteger and readLeadingDigit each call it once and convert the result, throwing RuntimeError
 * on bad text. parseFieldNumber is the strict number check, also used outside the class.
 */
#include "engine/records/FieldReader.h"

#include "engine/records/RuntimeError.h"
#include "engine/records/Text.h"
#include "engine/records/TextFile.h"

#include <cerrno>
#include <cmath>

namespace lettrix {

FieldReader::FieldReader(std::string bytes) : m_bytes(std::move(bytes)) {}

FieldReader FieldReader::fromFile(const std::filesystem::path& path) {
    return FieldReader(readFileWhole(path));
}

bool FieldReader::atEnd() const {
    return m_pos >= m_bytes.size();
}

std::string FieldReader::readRawField() {
    // The cursor reaches the end only once the last separator is consumed, so a file ending in a
    // line end yields no extra empty field.
    if (atEnd()) {
        throw RuntimeError(errnum::kPastEndOfFile);
    }
    const std::size_t n = m_bytes.size();
    while (m_pos < n && (m_bytes[m_pos] == ' ' || m_bytes[m_pos] == '\t')) {
        ++m_pos;
    }
    std::string field;
    if (m_pos < n && m_bytes[m_pos] == '"') {
        const std::size_t close = m_bytes.find('"', m_pos + 1);
        // An unclosed quote takes the rest of the bytes as the field.
        const std::size_t end = close == std::string::npos ? n : close;
        field = m_bytes.substr(m_pos + 1, end - m_pos - 1);
        m_pos = close == std::string::npos ? n : close + 1;
        // Whatever follows the closing quote up to the separator is dropped.
        while (m_pos < n && m_bytes[m_pos] != ',' && m_bytes[m_pos] != '\r' && m_bytes[m_pos] != '\n') {
            ++m_pos;
        }
    } else {
        const std::size_t start = m_pos;
        while (m_pos < n && m_bytes[m_pos] != ',' && m_bytes[m_pos] != '\r' && m_bytes[m_pos] != '\n') {
            ++m_pos;
        }
        field = m_bytes.substr(start, m_pos - start);
    }
    // Consume the separator: a comma, or the line end (CR LF, or a lone LF or CR).
    if (m_pos < n) {
        if (m_bytes[m_pos] == ',') {
            ++m_pos;
        } else if (m_bytes[m_pos] == '\r') {
            ++m_pos;
            if (m_pos < n && m_bytes[m_pos] == '\n') {
                ++m_pos;
            }
        } else if (m_bytes[m_pos] == '\n') {
            ++m_pos;
        }
    }
    return field;
}

std::string FieldReader::readText() {
    return text::fromCp1252(readRawField());
}

// Accepts blanks around an optional sign and digits with at most one full stop, at least one digit
// in all: " 12", "-3." and ".5" pass; "", "1e3", "1,5" and "3 4" fail.
bool parseFieldNumber(std::string_view text, double& value) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) {
        ++b;
    }
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) {
        --e;
    }
    const std::string_view t = text.substr(b, e - b);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        ++i;
        ++digits;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0 || i != t.size()) {
        return false;
    }
    // strtod needs a terminated string, which a string_view need not be.
    const std::string copy(t);
    errno = 0;
    value = std::strtod(copy.c_str(), nullptr);
    // An overflowing result sets errno; that and a non-finite value both count as not a number.
    return errno == 0 && std::isfinite(value);
}

double FieldReader::readNumber() {
    double value = 0;
    if (!parseFieldNumber(readRawField(), value)) {
        throw RuntimeError(errnum::kTypeMismatch);
    }
    return value;
}

long long FieldReader::readInteger(long long min, long long max) {
    // The range is checked on the rounded double: with 0..255, 2.5 gives 2 and 255.5 gives 256,
    // which throws.
    const double value = std::nearbyint(readNumber()); // round half to even
    if (value < static_cast<double>(min) || value > static_cast<double>(max)) {
        throw RuntimeError(errnum::kOverflow);
    }
    return static_cast<long long>(value);
}

int FieldReader::readLeadingDigit() {
    const std::string field = readRawField();
    // Only the first character is looked at: "7Jet" gives 7 and "12" gives 1.
    if (field.empty() || field[0] < '0' || field[0] > '9') {
        throw RuntimeError(errnum::kTypeMismatch);
    }
    return field[0] - '0';
}

} // namespace lettrix

#pragma once

#include <stdexcept>
#include <string>

namespace lettrix {

// The conventional numbers of the failures the error window reports.
namespace errnum {
inline constexpr int kInvalidCall = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kOutOfMemory = 7;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kTypeMismatch = 13;
inline constexpr int kBadFileName = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kDeviceIo = 57;
inline constexpr int kDiskFull = 61;
inline constexpr int kPastEndOfFile = 62;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kPathFileAccess = 75;
inline constexpr int kPathNotFound = 76;
} // namespace errnum

// The French sentence shown for an error number.
std::string describeError(int number);

// A failure a handler catches at its boundary and reports with its location code.
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(int number, const std::string& description = {})
        : std::runtime_error(description.empty() ? describeError(number) : description), m_number(number) {}
    int number() const { return m_number; }

private:
    int m_number;
};

} // namespace lettrix

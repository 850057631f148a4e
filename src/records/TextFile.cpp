/*
 * Writes files through POSIX calls and turns errno values into the program's RuntimeError numbers.
 * writeFileWhole writes a new hidden temporary file beside the target, syncs and closes it, then
 * renames it over the target. It removes the temporary file on every failure. appendToFile writes
 * at the end of a file, and cp1252Lines encodes lines with CR LF endings.
 */
#include "records/TextFile.h"

#include "records/RuntimeError.h"
#include "records/Text.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace lettrix {
namespace {

int errorNumberFor(int err) {
    switch (err) {
    case EACCES:
    case EPERM:
    case EROFS:
        return errnum::kPermissionDenied;
    case ENOENT:
    case ENOTDIR:
        return errnum::kPathNotFound;
    case ENOSPC:
    case EDQUOT:
        return errnum::kDiskFull;
    case EIO:
        return errnum::kDeviceIo;
    default:
        // Errors with no listed match, such as EEXIST or EMFILE, fall back to the generic
        // path/file access number.
        return errnum::kPathFileAccess;
    }
}

[[noreturn]] void fail(int err) {
    throw RuntimeError(errorNumberFor(err));
}

void writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // A write interrupted by a signal is retried, and a short write advances done and
            // loops for the rest.
            if (errno == EINTR) {
                continue;
            }
            fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

} // namespace

void writeFileWhole(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::random_device rd;
    // Built by appending, not "." + string: GCC 12 at -O3 sees a false overlap there (-Wrestrict).
    std::string tempName = ".";
    tempName += path.filename().string();
    tempName += '.';
    // Together with O_EXCL, the random suffix below 1000000 makes the open fail rather than reuse
    // an existing file, as with .histori.txt.483920.tmp.
    tempName += std::to_string(rd() % 1000000);
    tempName += ".tmp";
    const std::filesystem::path temp = folder / tempName;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        fail(errno);
    }
    try {
        writeAll(fd, bytes);
        // fsync before rename gets the bytes onto the disk before the target name points at them.
        if (::fsync(fd) != 0) {
            fail(errno);
        }
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        fail(err);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        fail(err);
    }
}

void appendToFile(const std::filesystem::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        fail(errno);
    }
    try {
        writeAll(fd, bytes);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0) {
        fail(errno);
    }
}

std::string cp1252Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += text::toCp1252(line);
        out += text::kCrLf;
    }
    return out;
}

} // namespace lettrix

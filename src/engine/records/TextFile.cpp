/*
 * Reads and writes whole files with POSIX calls so that a write either fully replaces a file or
 * leaves it untouched. writeFileWhole follows symbolic links through writtenFile, writes into a
 * dot-prefixed temporary file in the same folder with writeAll, then sets permissions, syncs,
 * closes and renames it over the target. On any failure it removes the temporary file and throws
 * WriteError, with a number from errorNumberFor. appendToFile reads the old bytes with
 * readFileWhole and rewrites everything through writeFileWhole. temporaryFileTarget recognises the
 * temporary names writeFileWhole makes, so removeStaleTemporaryFiles can delete leftovers for the
 * program's own files.
 */
#include "engine/records/TextFile.h"

#include "engine/records/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace lettrix {
namespace {

// A function-local static, built on first use; setWriteFaultHook stores into it and writeAll reads
// it.
WriteFaultHook& writeFaultHook() {
    static WriteFaultHook hook;
    return hook;
}

// Any errno not listed here maps to kPathFileAccess.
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
        return errnum::kPathFileAccess;
    }
}

// Owns one descriptor and closes it in the destructor, so an early throw in a caller never leaves
// it open.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    // Closes now; returns the errno of a failed close, else 0.
    int close() {
        // The descriptor is marked closed before ::close runs, so the destructor never closes it a
        // second time, even after a failed close.
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// Writes every byte; returns 0 or the errno of the failure.
int writeAll(int fd, std::string_view bytes) {
    const WriteFaultHook& hook = writeFaultHook();
    // Under a test's hook, small pieces: a failure can then come part-way through
    // any file, as on a disk that fills up.
    const std::size_t maxPiece = hook ? 64 : std::size_t{1} << 20;
    std::size_t done = 0;
    while (done < bytes.size()) {
        if (hook) {
            if (const int err = hook(done)) {
                return err;
            }
        }
        const std::size_t piece = std::min(bytes.size() - done, maxPiece);
        // write may take fewer bytes than asked; done advances by n and the rest is sent on the
        // next turn.
        const ssize_t n = ::write(fd, bytes.data() + done, piece);
        if (n < 0) {
            // An interrupted write is retried without advancing.
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// The file a write really replaces: a symbolic link is followed to its target
// (a chain of them too), so that the link itself stays.
std::filesystem::path writtenFile(const std::filesystem::path& path) {
    std::filesystem::path file = path;
    // At most 40 hops, so a loop of links ends; the path reached last is then used as is.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        // An error, such as a missing file, reads as "not a link", so a new file is written at the
        // given path.
        if (!std::filesystem::is_symlink(file, ec)) {
            return file;
        }
        const std::filesystem::path target = std::filesystem::read_symlink(file, ec);
        if (ec) {
            return file;
        }
        // A relative target is resolved from the link's own folder.
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file;
}

bool isOurFileName(std::string_view name) {
    static constexpr std::string_view kNames[] = {"option.ret",   "motrsco1.ret", "motrsco2.ret",
                                                  "motrsco3.ret", "histori.txt",  "lettrix.ini"};
    for (const std::string_view known : kNames) {
        // Compared in upper-case ASCII, so "OPTION.RET" matches as well.
        if (text::upperAscii(name) == text::upperAscii(known)) {
            return true;
        }
    }
    // Any name longer than four bytes that ends in ".par", in any case, counts as a saved game.
    return name.size() > 4 && text::upperAscii(name.substr(name.size() - 4)) == ".PAR";
}

} // namespace

WriteError::WriteError(int number, const std::filesystem::path& file)
    : RuntimeError(number, describeError(number) + " Le fichier \xC2\xAB " + file.filename().string() +
                               " \xC2\xBB n'a pas \xC3\xA9t\xC3\xA9 modifi\xC3\xA9.") {}

void setWriteFaultHook(WriteFaultHook hook) {
    writeFaultHook() = std::move(hook);
}

void writeFileWhole(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path file = writtenFile(path);
    // A bare file name has no parent, so the temporary file goes in the current folder. That keeps
    // the later rename inside one filesystem.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    // The old file's permissions carry over to the new one.
    mode_t mode = 0644;
    struct stat old {};
    const bool existed = ::stat(file.c_str(), &old) == 0;
    if (existed) {
        // Masking with 07777 keeps only the permission bits, without the file-type bits.
        mode = old.st_mode & 07777;
    }
    std::random_device rd;
    // Built by appending, not "." + string: GCC 12 at -O3 sees a false overlap there (-Wrestrict).
    std::string tempName = ".";
    tempName += file.filename().string();
    tempName += '.';
    // At most six digits, the limit temporaryFileTarget accepts. With O_EXCL below, a name that
    // already exists makes open fail instead of overwriting it.
    tempName += std::to_string(rd() % 1000000);
    tempName += ".tmp";
    const std::filesystem::path temp = folder / tempName;
    // Created 0600 while being written; its final mode is set by fchmod before the rename.
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (fd.get() < 0) {
        // The error names the path the caller gave, not a link's target.
        throw WriteError(errorNumberFor(errno), path);
    }
    int err = writeAll(fd.get(), bytes);
    if (err == 0 && existed && ::fchmod(fd.get(), mode) != 0) {
        err = errno;
    }
    if (err == 0 && !existed) {
        // A new file gets the usual rights, less what the user masks out.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(fd.get(), 0666 & ~mask) != 0) {
            err = errno;
        }
    }
    // The data reaches the disk before the rename makes the new name point at it.
    if (err == 0 && ::fsync(fd.get()) != 0) {
        err = errno;
    }
    // close always runs; its error is kept only when nothing failed before it.
    if (const int closeErr = fd.close(); err == 0) {
        err = closeErr;
    }
    // rename swaps the file in one step within a filesystem, so readers see the old file or the
    // new one.
    if (err == 0 && std::rename(temp.c_str(), file.c_str()) != 0) {
        err = errno;
    }
    // Removing the temporary file leaves only the untouched old file behind.
    if (err != 0) {
        ::unlink(temp.c_str());
        throw WriteError(errorNumberFor(err), path);
    }
}

void appendToFile(const std::filesystem::path& path, std::string_view bytes) {
    std::string all;
    try {
        all = readFileWhole(path);
    } catch (const RuntimeError& failure) {
        // A missing file means starting from empty bytes. Any other read failure, including a file
        // over the default 16 MB limit, keeps its number as a WriteError.
        if (failure.number() != errnum::kFileNotFound) {
            throw WriteError(failure.number(), path);
        }
    }
    all += bytes;
    // The old and new bytes are rewritten together, so the append lands whole or not at all.
    writeFileWhole(path, all);
}

std::string readFileWhole(const std::filesystem::path& path, std::size_t maxBytes) {
    // Opened without waiting: a pipe with no writer must not hold the program.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        throw RuntimeError(errno == ENOENT || errno == ENOTDIR ? errnum::kFileNotFound
                                                               : errnum::kPathFileAccess);
    }
    struct stat info {};
    // The type is checked on the opened descriptor, so the file checked is the one that is read.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        throw RuntimeError(errnum::kPathFileAccess);
    }
    // A file that is too large is refused before reading. The loop checks again because the file
    // may grow while it is read.
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        throw RuntimeError(errnum::kOutOfMemory);
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        // A read of 0 bytes is the end of the file.
        if (n == 0) {
            break;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw RuntimeError(readErrorNumber(errno));
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > maxBytes) {
            throw RuntimeError(errnum::kOutOfMemory);
        }
    }
    return bytes;
}

int readErrorNumber(int err) {
    return err == EISDIR ? errnum::kPathFileAccess : errnum::kDeviceIo;
}

std::string temporaryFileTarget(std::string_view name) {
    constexpr std::string_view kEnd = ".tmp";
    // The name needs at least a leading dot, two more characters and ".tmp"; the checks below
    // ensure the name part and the digits are not empty.
    if (name.size() < 1 + 2 + kEnd.size() || name.front() != '.' || !name.ends_with(kEnd)) {
        return {};
    }
    name.remove_prefix(1);
    name.remove_suffix(kEnd.size());
    const std::size_t dot = name.rfind('.');
    // The dot must leave a non-empty name and one to six digits: ".option.ret.123456.tmp" gives
    // "option.ret".
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size() || name.size() - dot - 1 > 6) {
        return {};
    }
    for (const char c : name.substr(dot + 1)) {
        if (c < '0' || c > '9') {
            return {};
        }
    }
    return std::string(name.substr(0, dot));
}

int removeStaleTemporaryFiles(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    // A folder that cannot be read, or an iteration error, ends the loop quietly.
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeEc;
        // Only regular files that are not links are removed. is_regular_file follows a link, hence
        // the separate link check; any error reads as false and skips the entry.
        if (!isOurFileName(temporaryFileTarget(name)) || !it->is_regular_file(typeEc) ||
            it->is_symlink(typeEc)) {
            continue;
        }
        std::error_code removeEc;
        // Only files actually removed are counted.
        if (std::filesystem::remove(it->path(), removeEc)) {
            ++removed;
        }
    }
    return removed;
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

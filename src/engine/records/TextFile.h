#pragma once

#include "engine/records/RuntimeError.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix {

// A file that could not be written. What was on disk before is still there,
// whole: the player is told, and the failure never counts toward ending the program.
class WriteError : public RuntimeError {
public:
    WriteError(int number, const std::filesystem::path& file);
};

// Writes a whole file at once: the bytes go to a temporary file in the same
// folder, which is then renamed over the old file, so a crash never leaves half
// a file. A symbolic link keeps pointing where it did (its target is replaced)
// and the file keeps its permissions. Throws WriteError (70, 76, 61, 57 or 75)
// when the file cannot be written; the old file is then left as it was.
void writeFileWhole(const std::filesystem::path& path, std::string_view bytes);

// Appends bytes at the end of a file, creating it when missing: whole or not at
// all (the old bytes and the new ones are written whole as above). Throws like
// writeFileWhole.
void appendToFile(const std::filesystem::path& path, std::string_view bytes);

// Reads a whole file that must be a plain file (a pipe or a device would never
// end or block): 53 when it is missing, 75 when it is not a plain file or cannot
// be opened, 57 when reading fails, 7 when it is larger than maxBytes.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{16} << 20;
std::string readFileWhole(const std::filesystem::path& path, std::size_t maxBytes = kMaxTextFileBytes);

// The error number of a failed read() from its errno: 75 for a folder, 57 otherwise.
int readErrorNumber(int err);

// The temporary file names writeFileWhole uses: "." + name + "." + digits + ".tmp".
// Returns the name of the file a temporary file was meant to replace, or "".
std::string temporaryFileTarget(std::string_view temporaryName);
// Removes the temporary files that a write cut short (a crash, a kill) left in a
// folder, for the files the program writes (option.ret, the score files,
// histori.txt, saved games). Nothing else is touched; failures are ignored.
// Returns how many were removed.
int removeStaleTemporaryFiles(const std::filesystem::path& folder);

// Joins UTF-8 lines into Windows-1252 text, each line ended by CR LF.
std::string cp1252Lines(const std::vector<std::string>& lines);

// For tests: called with the number of bytes written so far before each write
// into a temporary file; returning an errno value makes that write fail with it.
// Empty in the program.
using WriteFaultHook = std::function<int(std::size_t written)>;
void setWriteFaultHook(WriteFaultHook hook);

} // namespace lettrix

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix {

// Writes a whole file at once: the bytes go to a temporary file in the same
// folder, which is then renamed over the old file, so a crash never leaves half
// a file. Throws RuntimeError (70, 76, 61 or 75) when the file cannot be written.
void writeFileWhole(const std::filesystem::path& path, std::string_view bytes);

// Appends bytes at the end of a file, creating it when missing. Throws like writeFileWhole.
void appendToFile(const std::filesystem::path& path, std::string_view bytes);

// Joins UTF-8 lines into Windows-1252 text, each line ended by CR LF.
std::string cp1252Lines(const std::vector<std::string>& lines);

} // namespace lettrix

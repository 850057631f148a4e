#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace lettrix::tests {

// A new, empty folder of its own under the system's temporary folder, named
// prefix-XXXXXX; the test removes it with everything in it when it ends. Test
// names never go into the name: a parameterised test's name holds a '/', which
// would make a nested folder that removing the inner one leaves behind.
inline std::filesystem::path makeTemporaryFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder " + pattern);
    }
    return pattern;
}

// The whole of a file's bytes (empty when it cannot be read), and a file made of
// exactly these bytes.
inline std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void put(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace lettrix::tests

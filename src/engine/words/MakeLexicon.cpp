// Writes the letter trees of the shipped word list and its membership table for
// the program to carry (run by the build):
// MakeLexicon SHORT_WORDS LONG_WORDS OUTPUT HEADER TABLE.
//   SHORT_WORDS  the words of 2 to 5 letters, one a line
//   LONG_WORDS   Odmdic.ret, the words of 6 to 9 letters, one a line (CR LF or LF)
// OUTPUT receives a lexicontree::Header followed by the nodes of both trees and the
// letters ahead of the word tree's nodes; HEADER a check
// number of OUTPUT's and TABLE's bytes, so that a compiler cache never reuses the
// program's copy of an older tree; TABLE a wordkey::TableHeader followed by the
// slots of the list's membership table. Any line that is not a word of 2 to 9
// letters A-Z stops the build.

#include "engine/words/LexiconTree.h"
#include "engine/words/WordKey.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace lettrix;

bool readWords(const char* path, std::array<std::string, 10>& bands) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "MakeLexicon: cannot read " << path << '\n';
        return false;
    }
    std::string line;
    long number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const bool word = line.size() >= 2 && line.size() <= 9 &&
                          std::all_of(line.begin(), line.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        if (!word) {
            std::cerr << path << ':' << number << ": not a word of 2 to 9 letters A-Z\n";
            return false;
        }
        bands[line.size()] += line;
    }
    return true;
}

// Written whole or not at all.
bool writeFile(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".part";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (out == nullptr) {
        std::cerr << "MakeLexicon: cannot write " << temporary << '\n';
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    if (std::fclose(out) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::cerr << "MakeLexicon: cannot write " << path << '\n';
        return false;
    }
    return true;
}

std::uint64_t checkOf(const std::string& bytes, std::uint64_t check) {
    for (const char c : bytes) {
        check = (check ^ static_cast<unsigned char>(c)) * 0x100000001B3ull; // FNV-1a
    }
    return check;
}

// The membership table of every entry of the list, as the program would fill it.
std::string tableOf(const std::array<std::string, 10>& bands, std::uint64_t fingerprint) {
    std::size_t entries = 0;
    for (std::size_t length = 2; length < bands.size(); ++length) {
        entries += bands[length].size() / length;
    }
    std::vector<std::uint64_t> slots(wordkey::slotsFor(entries), 0);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t length = 2; length < bands.size(); ++length) {
        for (std::size_t at = 0; at < bands[length].size(); at += length) {
            const std::uint64_t key = wordkey::pack(std::string_view(bands[length]).substr(at, length));
            std::size_t slot = wordkey::slotOf(key, mask);
            while (slots[slot] != 0 && slots[slot] != key) {
                slot = (slot + 1) & mask;
            }
            slots[slot] = key;
        }
    }
    wordkey::TableHeader header;
    header.fingerprint = fingerprint;
    header.slotCount = slots.size();
    std::string bytes(sizeof header + slots.size() * sizeof(std::uint64_t), '\0');
    std::memcpy(bytes.data(), &header, sizeof header);
    std::memcpy(bytes.data() + sizeof header, slots.data(), slots.size() * sizeof(std::uint64_t));
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: MakeLexicon SHORT_WORDS LONG_WORDS OUTPUT HEADER TABLE\n";
        return 2;
    }
    std::array<std::string, 10> bands;
    if (!readWords(argv[1], bands) || !readWords(argv[2], bands)) {
        return 1;
    }
    std::array<std::string_view, 10> views{};
    std::vector<std::string_view> words;
    for (std::size_t length = 2; length < bands.size(); ++length) {
        views[length] = bands[length];
        for (std::size_t at = 0; at < bands[length].size(); at += length) {
            words.push_back(views[length].substr(at, length));
        }
    }
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    std::vector<lexicontree::Node> nodes = lexicontree::build(words);
    const std::vector<lexicontree::Node> sets = lexicontree::buildLetterSets(words);
    const std::vector<std::uint32_t> ahead = lexicontree::lettersAhead(nodes);

    lexicontree::Header header;
    header.fingerprint = lexicontree::fingerprint(views);
    header.wordCount = words.size();
    header.nodeCount = nodes.size();
    header.letterSetNodeCount = sets.size();
    nodes.insert(nodes.end(), sets.begin(), sets.end());
    const std::size_t nodeBytes = nodes.size() * sizeof(lexicontree::Node);
    std::string bytes(sizeof header + nodeBytes + ahead.size() * sizeof(std::uint32_t), '\0');
    std::memcpy(bytes.data(), &header, sizeof header);
    std::memcpy(bytes.data() + sizeof header, nodes.data(), nodeBytes);
    std::memcpy(bytes.data() + sizeof header + nodeBytes, ahead.data(), ahead.size() * sizeof(std::uint32_t));
    const std::string table = tableOf(bands, header.fingerprint);
    const std::uint64_t check = checkOf(table, checkOf(bytes, 0xCBF29CE484222325ull));
    char line[96];
    std::snprintf(line, sizeof line, "#define LETTRIX_LEXICON_CHECK 0x%016llxull\n",
                  static_cast<unsigned long long>(check));
    return writeFile(argv[3], bytes) && writeFile(argv[5], table) &&
                   writeFile(argv[4], std::string("// Generated by MakeLexicon.\n") + line)
               ? 0
               : 1;
}

/*
 * Reads and writes the options file as seventeen fields, one per line, in a fixed order that
 * parseOptions and optionsFileBytes must keep the same. Reading fills a local Options through
 * FieldReader, so any failure leaves the caller with defaults and false. Writing quotes names the
 * reader would split or trim, and adds words after some digit fields that readLeadingDigit drops
 * on reading.
 */
#include "engine/records/Options.h"

#include "engine/records/FieldReader.h"
#include "engine/records/RuntimeError.h"
#include "engine/records/Text.h"
#include "engine/records/TextFile.h"

#include <limits>

namespace lettrix {

// Any RuntimeError while reading, such as a missing or unreadable file, gives the defaults instead
// of propagating.
bool readOptions(const std::filesystem::path& path, Options& options) {
    std::string bytes;
    try {
        bytes = readFileWhole(path);
    } catch (const RuntimeError&) {
        options = Options{};
        return false;
    }
    return parseOptions(std::move(bytes), options);
}

bool parseOptions(std::string bytes, Options& options) {
    try {
        FieldReader in(std::move(bytes));
        // Copied out only once every field has been read, so a failure halfway never leaves
        // options half changed.
        Options read;
        // A value outside 0..255 after rounding throws, which the catch turns into defaults; int16
        // does the same for the signed 16-bit range.
        const auto byte = [&in] { return static_cast<std::uint8_t>(in.readInteger(0, 255)); };
        const auto int16 = [&in] {
            return static_cast<std::int16_t>(in.readInteger(std::numeric_limits<std::int16_t>::min(),
                                                            std::numeric_limits<std::int16_t>::max()));
        };
        read.soloName = cleanFieldText(in.readText());
        read.classicName1 = cleanFieldText(in.readText());
        read.classicName2 = cleanFieldText(in.readText());
        read.duplicateName1 = cleanFieldText(in.readText());
        read.duplicateName2 = cleanFieldText(in.readText());
        read.wordCheck = byte();
        read.boardColour = byte();
        read.rackPattern = byte();
        // The written line is like "1 AlarmOK", with no comma, so it is one field of which only
        // the first digit counts.
        read.timingOn = static_cast<std::uint8_t>(in.readLeadingDigit());
        read.timeLimit = cleanFieldText(in.readText());
        read.timeLimitPass = byte();
        read.soundOn = static_cast<std::uint8_t>(in.readLeadingDigit());
        read.sevenTileBonus = int16();
        read.tileAspect = static_cast<std::uint8_t>(in.readLeadingDigit());
        read.squareColour = byte();
        read.manualDraw = int16();
        read.boldValues = byte();
        // Bytes after the seventeenth field are never read, so extra lines do not make the parse
        // fail.
        options = read;
        return true;
    } catch (const RuntimeError&) {
        options = Options{};
        return false;
    }
}

// A text field as the game holds it: no control character (a line break would
// spoil the next save), no double quote (the field reader's delimiter, which the
// writer makes an apostrophe) and no unassigned byte (written back as '?').
std::string cleanFieldText(std::string_view read) {
    std::string out = text::withoutControls(read);
    std::string clean;
    clean.reserve(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The three-byte sequence matched here becomes a single '?', and i skips its other two
        // bytes.
        if (out.compare(i, 3, "\xEF\xBF\xBD") == 0) {
            clean += '?';
            i += 2;
        } else {
            clean += out[i] == '"' ? '\'' : out[i];
        }
    }
    return clean;
}

std::string nameField(const std::string& name) {
    std::string clean = text::withoutControls(name);
    for (char& c : clean) {
        if (c == '"') {
            c = '\'';
        }
    }
    // A comma would end the field early and a leading blank or tab would be skipped by the reader;
    // quotes already became apostrophes, so the added pair cannot close early.
    const bool needsQuotes = clean.find(',') != std::string::npos ||
                             (!clean.empty() && (clean.front() == ' ' || clean.front() == '\t'));
    return needsQuotes ? "\"" + clean + "\"" : clean;
}

std::string optionsFileBytes(const Options& o) {
    const auto num = [](int v) { return std::to_string(v); };
    return cp1252Lines({
        nameField(o.soloName),
        nameField(o.classicName1),
        nameField(o.classicName2),
        nameField(o.duplicateName1),
        nameField(o.duplicateName2),
        num(o.wordCheck),
        num(o.boardColour),
        num(o.rackPattern),
        num(o.timingOn) + " AlarmOK",
        nameField(o.timeLimit),
        num(o.timeLimitPass),
        num(o.soundOn) + " Son oui non",
        num(o.sevenTileBonus),
        num(o.tileAspect) + "Jet",
        num(o.squareColour),
        num(o.manualDraw),
        num(o.boldValues),
    });
}

void writeOptions(const std::filesystem::path& path, const Options& options) {
    writeFileWhole(path, optionsFileBytes(options));
}

} // namespace lettrix

/*
 * Reads and writes the options file as seventeen lines in a fixed order: five player names, then
 * numbers and texts. readOptions fills a local Options and copies it out only when every field has
 * been read. On a RuntimeError it resets the options to defaults instead. optionsFileBytes writes
 * the same order back, and writeOptions replaces the whole file with those bytes.
 */
#include "records/Options.h"

#include "records/FieldReader.h"
#include "records/RuntimeError.h"
#include "records/TextFile.h"

#include <limits>

namespace lettrix {

bool readOptions(const std::filesystem::path& path, Options& options) {
    try {
        FieldReader in = FieldReader::fromFile(path);
        Options read;
        // The bounds passed to readInteger are the limits of each target type: 0..255 for bytes
        // and -32768..32767 for int16.
        const auto byte = [&in] { return static_cast<std::uint8_t>(in.readInteger(0, 255)); };
        const auto int16 = [&in] {
            return static_cast<std::int16_t>(in.readInteger(std::numeric_limits<std::int16_t>::min(),
                                                            std::numeric_limits<std::int16_t>::max()));
        };
        read.soloName = in.readText();
        read.classicName1 = in.readText();
        read.classicName2 = in.readText();
        read.duplicateName1 = in.readText();
        read.duplicateName2 = in.readText();
        read.wordCheck = byte();
        read.boardColour = byte();
        read.rackPattern = byte();
        // These three flags are read by their leading digit because optionsFileBytes writes
        // trailing words after them, such as " AlarmOK".
        read.timingOn = static_cast<std::uint8_t>(in.readLeadingDigit());
        read.timeLimit = in.readText();
        read.timeLimitPass = byte();
        read.soundOn = static_cast<std::uint8_t>(in.readLeadingDigit());
        read.sevenTileBonus = int16();
        read.tileAspect = static_cast<std::uint8_t>(in.readLeadingDigit());
        read.squareColour = byte();
        read.manualDraw = int16();
        read.boldValues = byte();
        options = read;
        return true;
    } catch (const RuntimeError&) {
        options = Options{};
        return false;
    }
}

std::string nameField(const std::string& name) {
    std::string clean = name;
    for (char& c : clean) {
        // Double quotes become single quotes, so a"b is written a'b. Quotes are added only for a
        // comma or a leading space or tab, so Anne, B is written "Anne, B".
        if (c == '"') {
            c = '\'';
        }
    }
    const bool needsQuotes = clean.find(',') != std::string::npos ||
                             (!clean.empty() && (clean.front() == ' ' || clean.front() == '\t'));
    return needsQuotes ? "\"" + clean + "\"" : clean;
}

std::string optionsFileBytes(const Options& o) {
    const auto num = [](int v) { return std::to_string(v); };
    // timeLimit is written as stored, without nameField, and "Jet" follows tileAspect with no
    // space, as in 1Jet.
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
        o.timeLimit,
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

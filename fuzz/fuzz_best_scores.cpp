// Score files: any bytes give lines that rank, show and cut back soundly, and a
// score added to any file comes back as one whole line of its own after the old ones.
#include "FuzzCheck.h"
#include "engine/records/BestScores.h"
#include "engine/records/Text.h"
#include "engine/records/TextFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lettrix;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = scoreLinesOf(bytes);
    FUZZ_CHECK(lines.size() <= kMaxScoreLines);
    const ScoreRanking ranking = rankScoreLines(lines);
    FUZZ_CHECK(ranking.order.size() + ranking.damaged <= lines.size());
    const std::vector<std::string> shown = displayedScores(lines, ranking);
    FUZZ_CHECK(shown.size() <= kShownScores);
    std::vector<std::string> kept;
    for (std::size_t r = 0; r < ranking.order.size() && r < kShownScores; ++r) {
        kept.push_back(keptScoreLine(lines.at(ranking.order[r])));
    }
    const std::vector<std::string> rewritten = scoreLinesOf(cp1252Lines(kept));
    FUZZ_CHECK(rewritten.size() == kept.size());
    rankScoreLines(rewritten);

    // A score recorded at the end of this file.
    ScoreEntry entry;
    entry.name = text::fromCp1252(bytes.substr(0, 12));
    entry.points = text::fromCp1252(bytes.substr(bytes.size() / 2, 4));
    entry.average = "12,50";
    entry.kind = scoreKindText(ScoreKind::Classic, size % 2 == 0);
    const std::string line = scoreLine(entry, LocalTime{2026, 12, 13, 14, 30, 0}, "00:42:17");
    const std::vector<std::string> after = scoreLinesOf(scoreFileWithLine(bytes, line));
    if (lines.size() < kMaxScoreLines) {
        FUZZ_CHECK(after.size() == lines.size() + 1);
        FUZZ_CHECK(std::equal(lines.begin(), lines.end(), after.begin()));
        FUZZ_CHECK(after.back() == text::fromCp1252(text::toCp1252(line)));
    }
    return 0;
}

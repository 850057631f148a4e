/*
 * Decides whether a caught failure must end the program, and builds the text of the error window.
 */
#include "engine/records/ErrorReport.h"

#include "engine/records/Text.h"

namespace lettrix {

bool countReport(ErrorCounters& counters, const ErrorReport& report) {
    if (counters.windowClosedFlag == 1) {
        counters.windowClosedFlag = 0;
        return false;
    }
    if (report.failedWrite) {
        return false;
    }
    // The count stops at 255 so the 8-bit counter cannot wrap to 0 and reach 3 again; only the
    // report that brings it to exactly 3 returns true.
    if (counters.errorReportCount < 255) {
        ++counters.errorReportCount;
    }
    return counters.errorReportCount == 3;
}

std::string errorWindowText(const ErrorReport& report) {
    const std::string nl = text::kCrLf;
    return "Erreur n° " + std::to_string(report.errorNumber) + nl + nl + "Interne: " + report.locationCode +
           nl + nl + "Message d'erreur:" + nl + report.errorDescription;
}

} // namespace lettrix

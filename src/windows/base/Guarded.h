#pragma once

#include "windows/base/Program.h"

#include <exception>

namespace lettrix {

// Runs one step of a handler; a failure is reported with the handler's location
// code and the handler goes on with its next step. Returns false on failure.
template <class Step> bool guarded(Program& program, const char* locationCode, Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        program.reportError(locationCode, failure);
        return false;
    }
}

} // namespace lettrix

#pragma once

#include "engine/records/ErrorReport.h"
#include "engine/records/Options.h"
#include "engine/records/Settings.h"
#include "engine/words/WordList.h"

#include <cstdint>
#include <filesystem>

namespace lettrix {

// Everything that lives for the whole run of the program, created once by main()
// and handed to each window.
struct ProgramState {
    Options options;
    // The program's own choices (lettrix.ini): read at start-up, written when they change.
    Settings settings;
    WordList words;
    ErrorReport error;
    ErrorCounters errorCounters;
    // The program's directory, where option.ret, the best scores and histori.txt
    // live; chosen by main() (the current directory when nothing chose one).
    std::filesystem::path appDir;
    // True when this start made the program's directory: a new player, whose
    // missing option file is no error.
    bool appDirCreated = false;
};

} // namespace lettrix

#pragma once

class QWidget;

namespace lettrix {

class Program;

// Loads the word list at start-up and reports a failure: the "Motrel" message
// for a missing file, then the error window.
void loadWordListAtStartUp(Program& program, QWidget* parent);

} // namespace lettrix

#pragma once

#include <QString>
#include <QStringList>

namespace webopen {

// What webopen's command line asks for. It takes no argument to open the page;
// --help and --version are answered on the terminal, without a display.
struct CommandLine {
    enum class Action { Open, Help, Version, Wrong };
    Action action = Action::Open;
    QString problem; // why the command line is wrong, in French
};

// The arguments after the program's name.
CommandLine readCommandLine(const QStringList& arguments);

// The text of --help, in French.
extern const char* const kUsage;

// Exit statuses besides 0: no display to show the window on, a wrong command line.
inline constexpr int kNoDisplay = 1;
inline constexpr int kWrongCommandLine = 2;

} // namespace webopen

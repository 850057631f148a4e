/*
 * Feeds argument lists to readCommandLine through a parameterised suite and checks the action it
 * returns and its problem text. The arguments are read in order, and the first one that settles
 * the action wins. A separate test checks that the usage text names the program and both options.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

namespace webopen {
namespace {

// webopen answers --help and --version without a window, opens the page without
// arguments, and refuses anything else with a French reason.
struct LineCase {
    // Used as the generated test name, so it must be unique and contain only letters and digits.
    const char* name;
    QStringList arguments;
    CommandLine::Action action;
    // Empty unless the action is Wrong. For Wrong it is the whole French reason, with the
    // offending argument inside « ».
    const char* problem;
};

class WebOpenCommandLine : public ::testing::TestWithParam<LineCase> {};

// The problem is converted to a std::string so it can be compared with the plain char text of each
// case.
TEST_P(WebOpenCommandLine, ReadsWhatIsAsked) {
    const LineCase& c = GetParam();
    const CommandLine line = readCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.problem.toStdString(), c.problem);
}

// The order cases show that help before an unknown option wins, while an unknown option before
// help gives Wrong. A bare address is refused as an unexpected argument, not opened.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebOpenCommandLine,
    ::testing::Values(LineCase{"Nothing", {}, CommandLine::Action::Open, ""},
                      LineCase{"Help", {QStringLiteral("--help")}, CommandLine::Action::Help, ""},
                      LineCase{"ShortHelp", {QStringLiteral("-h")}, CommandLine::Action::Help, ""},
                      LineCase{"Version", {QStringLiteral("--version")}, CommandLine::Action::Version, ""},
                      LineCase{"ShortVersion", {QStringLiteral("-v")}, CommandLine::Action::Version, ""},
                      LineCase{"HelpWinsOverWhatFollows",
                               {QStringLiteral("--help"), QStringLiteral("--inconnue")},
                               CommandLine::Action::Help,
                               ""},
                      LineCase{"UnknownOption",
                               {QStringLiteral("--inconnue")},
                               CommandLine::Action::Wrong,
                               "option inconnue « --inconnue »"},
                      LineCase{"AnAddress",
                               {QStringLiteral("https://exemple.fr")},
                               CommandLine::Action::Wrong,
                               "argument inattendu « https://exemple.fr »"},
                      LineCase{"WrongBeforeHelp",
                               {QStringLiteral("-x"), QStringLiteral("--help")},
                               CommandLine::Action::Wrong,
                               "option inconnue « -x »"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each expected part is searched for on its own, and a failure prints the part that is missing.
TEST(WebOpenUsage, NamesEveryOptionInFrench) {
    const std::string usage = kUsage;
    for (const char* part : {"Utilisation : webopen", "--help", "--version", "navigateur"}) {
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    }
}

} // namespace
} // namespace webopen

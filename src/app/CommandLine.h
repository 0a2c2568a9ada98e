#pragma once

#include <QCommandLineParser>
#include <vector>

namespace quorvane::app {

// One way the program can run. Each mode adds its own options to the one parser, says whether a
// parsed command line asks for it, and runs: it makes the application object it needs from
// argc and argv and returns the program's exit status.
using RunFunction = int (*)(int& argc, char** argv, const QCommandLineParser& parser);
struct Mode {
    void (*addOptions)(QCommandLineParser& parser);
    bool (*isChosen)(const QCommandLineParser& parser);
    RunFunction run;
};

// The event file named on the command line; empty when none is.
QString eventFileArgument(const QCommandLineParser& parser);

// The platform plugin named by Qt's own -platform option; empty when none is.
QString platformArgument(const QCommandLineParser& parser);

// Parses the command line with every mode's options. --help, --version and a faulty command
// line are answered here, on standard output or standard error, without any display; otherwise
// the first mode that is chosen runs, and the window when none is.
int runCommandLine(int& argc, char** argv, const std::vector<Mode>& modes, RunFunction runWindow);

} // namespace quorvane::app

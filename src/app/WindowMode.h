#pragma once

#include <QCommandLineParser>

namespace quorvane::app {

// The director's window: the event file named on the command line is opened at start as File,
// Open opens it, with the same checks and messages. Without a display the program says so in
// one line on standard error and ends with status 1.
int runWindow(int& argc, char** argv, const QCommandLineParser& parser);

} // namespace quorvane::app

#pragma once

#include "serve/ShareOptions.h"

#include <QCommandLineParser>
#include <QString>
#include <optional>

namespace quorvane::app {

// quorvane --serve [--port N] [--local] FILE.sbk: the live results of the event in FILE,
// served read-only without a window until the program is stopped, and read again whenever the
// file changes, as a results screen in the club room wants.
struct ServeRequest {
    QString file;
    serve::ShareOptions options;
};

void addServeOptions(QCommandLineParser& parser);
bool isServeChosen(const QCommandLineParser& parser);
// The request on a parsed command line, or no value with the fault in a sentence in error.
std::optional<ServeRequest> parseServeOptions(const QCommandLineParser& parser, QString& error);
// Makes its own application object, without a display, and runs until SIGINT or SIGTERM; 0
// when stopped so, 1 when the command line, the file or the port does not allow serving.
int runServe(int& argc, char** argv, const QCommandLineParser& parser);

} // namespace quorvane::app

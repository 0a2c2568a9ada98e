#include "app/CommandLine.h"
#include "app/ExportCommand.h"
#include "app/ServeCommand.h"
#include "app/WindowMode.h"
#include "serve/OpenFiles.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char* argv[]) {
    // A save that meets the user's file size limit must fail with its message, not end the
    // program and the unsaved event with it.
    std::signal(SIGXFSZ, SIG_IGN);
    // Before anything opens a file, so that a crowd of phones never leaves Save, the recovery
    // copy, printing or the window without a descriptor.
    quorvane::serve::raiseOpenFilesLimit();
    // Where the settings and the recovery copy live: ~/.config/Quorvane/quorvane.conf and
    // ~/.local/share/Quorvane/quorvane.
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QCoreApplication::setApplicationName(QStringLiteral("quorvane"));
    const quorvane::app::Mode serveMode{quorvane::app::addServeOptions,
                                        quorvane::app::isServeChosen, quorvane::app::runServe};
    return quorvane::app::runCommandLine(argc, argv, {quorvane::app::exportMode(), serveMode},
                                         quorvane::app::runWindow);
}

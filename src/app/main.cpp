#include "app/CommandLine.h"
#include "app/WindowMode.h"

#include <csignal>

int main(int argc, char* argv[]) {
    // A save that meets the user's file size limit must fail with its message, not end the
    // program and the unsaved event with it.
    std::signal(SIGXFSZ, SIG_IGN);
    return quorvane::app::runCommandLine(argc, argv, {}, quorvane::app::runWindow);
}

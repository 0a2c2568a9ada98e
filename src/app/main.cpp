#include "app/ExportCommand.h"
#include "engine/Random.h"
#include "ui/QtPrompts.h"
#include "ui/TSwissPairs.h"

#include <QApplication>
#include <QCommandLineParser>

#include <csignal>

int main(int argc, char* argv[]) {
    // A save that meets the user's file size limit must fail with its message, not end the
    // program and the unsaved event with it.
    std::signal(SIGXFSZ, SIG_IGN);
    // An export opens no window, so it needs no display.
    if (quorvane::app::exportInArguments(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QCommandLineParser parser;
    quorvane::app::addExportOptions(parser);
    parser.process(app);
    if (quorvane::app::exportAsked(parser)) {
        return quorvane::app::exportFromCommandLine(parser);
    }
    quorvane::Random random;
    quorvane::ui::QtPrompts prompts;
    quorvane::ui::TSwissPairs window(prompts, random);
    prompts.setWindow(&window);
    window.show();
    return app.exec();
}

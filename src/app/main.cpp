#include "app/ServeCommand.h"
#include "engine/Random.h"
#include "ui/QtPrompts.h"
#include "ui/Settings.h"
#include "ui/TSwissPairs.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>

namespace {

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

int runWindow(int& argc, char* argv[]) {
    QApplication app(argc, argv);
    // Where the settings and the recovery copy live: ~/.config/Quorvane/quorvane.conf and
    // ~/.local/share/Quorvane/quorvane.
    QApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationName(QStringLiteral("quorvane"));
    quorvane::Random random;
    quorvane::ui::QtPrompts prompts;
    quorvane::ui::TSwissPairs window(prompts, random);
    prompts.setWindow(&window);
    window.show();
    window.beginSession(std::make_unique<quorvane::ui::Settings>(),
                        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return app.exec();
}

} // namespace

int main(int argc, char* argv[]) {
    // A save that meets the user's file size limit must fail with its message, not end the
    // program and the unsaved event with it.
    std::signal(SIGXFSZ, SIG_IGN);
    QCommandLineParser parser;
    quorvane::app::addServeOptions(parser);
    const bool parsed = parser.parse(argumentsOf(argc, argv));
    if (parser.isSet(QStringLiteral("serve"))) {
        if (!parsed) {
            std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
            return 1;
        }
        return quorvane::app::runServe(argc, argv, parser);
    }
    return runWindow(argc, argv);
}

#include "engine/Random.h"
#include "ui/QtPrompts.h"
#include "ui/Settings.h"
#include "ui/TSwissPairs.h"

#include <QApplication>
#include <QStandardPaths>

#include <csignal>

int main(int argc, char* argv[]) {
    // A save that meets the user's file size limit must fail with its message, not end the
    // program and the unsaved event with it.
    std::signal(SIGXFSZ, SIG_IGN);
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

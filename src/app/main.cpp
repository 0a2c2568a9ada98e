#include "engine/Random.h"
#include "ui/QtPrompts.h"
#include "ui/TSwissPairs.h"

#include <QApplication>

#include <csignal>

int main(int argc, char* argv[]) {
    // A save that meets the user's file size limit must fail with its message, not end the
    // program and the unsaved event with it.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    quorvane::Random random;
    quorvane::ui::QtPrompts prompts;
    quorvane::ui::TSwissPairs window(prompts, random);
    prompts.setWindow(&window);
    window.show();
    return app.exec();
}

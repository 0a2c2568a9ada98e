#include "engine/Random.h"
#include "ui/QtPrompts.h"
#include "ui/TSwissPairs.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    quorvane::Random random;
    quorvane::ui::QtPrompts prompts;
    quorvane::ui::TSwissPairs window(prompts, random);
    prompts.setWindow(&window);
    window.show();
    return app.exec();
}

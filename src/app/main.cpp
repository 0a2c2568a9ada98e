#include "ui/TSwissPairs.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    quorvane::ui::TSwissPairs window;
    window.show();
    return app.exec();
}

#include "app/WindowMode.h"

#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "engine/Random.h"
#include "ui/common/Translations.h"
#include "ui/frame/TSwissPairs.h"
#include "ui/prompts/QtPrompts.h"
#include "ui/session/Settings.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>
#include <memory>

namespace quorvane::app {

namespace {

// The id the desktop entry, the icon and the AppStream metadata are installed under.
const QString DesktopId = QStringLiteral("org.quorvane.Quorvane");

QIcon programIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

std::unique_ptr<QApplication> startApplication(int& argc, char** argv) {
    const DisplayStartGuard guard;
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

int runWindow(int& argc, char** argv, const QCommandLineParser& parser) {
    if (const std::optional<QString> missing = missingDisplay(platformArgument(parser))) {
        QTextStream(stderr) << "quorvane: " << *missing << '\n';
        return 1;
    }
    const std::unique_ptr<QApplication> app = startApplication(argc, argv);
    QApplication::setWindowIcon(programIcon());
    QGuiApplication::setDesktopFileName(DesktopId);
    // Before any window exists, so that every text it makes is in the director's language.
    const auto translators = ui::installTranslations(QLocale(), ui::BuiltInTranslations);

    Random random;
    ui::QtPrompts prompts;
    ui::TSwissPairs window(prompts, random);
    prompts.setWindow(&window);
    window.show();
    window.beginSession(std::make_unique<ui::Settings>(),
                        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // Opened once the window stands, so that its messages have the window to stand over.
    const QString file = eventFileArgument(parser);
    if (!file.isEmpty()) {
        QTimer::singleShot(0, &window, [&window, file] { window.openEventFile(file); });
    }
    return QApplication::exec();
}

} // namespace quorvane::app

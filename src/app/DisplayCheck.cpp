#include "app/DisplayCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace quorvane::app {

namespace {

bool isSet(const char* variable) {
    return !qEnvironmentVariableIsEmpty(variable);
}

// A Wayland client without WAYLAND_DISPLAY connects to "wayland-0" in the runtime folder.
bool waylandReachable() {
    if (isSet("WAYLAND_DISPLAY")) {
        return true;
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() &&
           QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("wayland-0")));
}

// Whether the plugin, named as Qt names it (options after a colon), could open a window.
bool canShowWindows(const QString& plugin) {
    const QString name = plugin.section(QLatin1Char(':'), 0, 0).trimmed();
    if (name == QLatin1String("xcb")) {
        return isSet("DISPLAY");
    }
    if (name.startsWith(QLatin1String("wayland"))) {
        return waylandReachable();
    }
    return true;
}

// Qt tries the plugins of a list separated by semicolons in turn; without one it picks X11 or
// Wayland by the desktop session, so either will do.
QStringList candidatePlugins(const QString& platformArgument) {
    QString named = platformArgument;
    if (named.isEmpty()) {
        named = qEnvironmentVariable("QT_QPA_PLATFORM");
    }
    if (named.trimmed().isEmpty()) {
        return {QStringLiteral("xcb"), QStringLiteral("wayland")};
    }
    return named.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QtMessageHandler previousHandler = nullptr;

// The context's texts point into the program's and Qt's constant data, which outlive the start.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};
std::vector<HeldMessage> held;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        held.push_back(
            {type, context.file, context.line, context.function, context.category, text});
        return;
    }
    // The first message held says what failed ("could not connect to display ..."); Qt's own
    // last word says only that no plugin could start.
    const QString reason = held.empty() ? text : held.front().text;
    QTextStream(stderr) << "quorvane: cannot open a window: "
                        << reason.section(QLatin1Char('\n'), 0, 0) << '\n';
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

std::optional<QString> missingDisplay(const QString& platformArgument) {
    for (const QString& plugin : candidatePlugins(platformArgument)) {
        if (canShowWindows(plugin)) {
            return std::nullopt;
        }
    }
    return QStringLiteral("no display to open the window on (DISPLAY and WAYLAND_DISPLAY are "
                          "not set)");
}

DisplayStartGuard::DisplayStartGuard() {
    held.clear();
    previousHandler = qInstallMessageHandler(holdMessage);
}

DisplayStartGuard::~DisplayStartGuard() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}

} // namespace quorvane::app

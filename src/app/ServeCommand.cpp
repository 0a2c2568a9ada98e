/*
 * Runs the program as a windowless server of one event's results. Option registration and the test
 * for the mode come first; then runServe turns the parsed command line into a ServeRequest, loads
 * the event file, starts the live results on its model and hands control to the event loop. While
 * the loop runs, signals from the watched file drive updates of the live results, and a
 * termination signal ends the loop so that the server is stopped before the function returns.
 */
#include "app/ServeCommand.h"

#include "app/QuitOnSignals.h"
#include "print/ResultWordsInLanguage.h"
#include "serve/LiveResults.h"
#include "serve/WatchedEventFile.h"
#include "ui/common/Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

namespace quorvane::app {

namespace {

const QString ServeOption = QStringLiteral("serve");
const QString PortOption = QStringLiteral("port");
const QString LocalOption = QStringLiteral("local");

// The text is read as a full int and checked before it is narrowed: "70000" is refused here,
// whereas a cast made first would wrap it to 4464. Text that is no whole number, such as "80x",
// gives no value either.
std::optional<quint16> portNumber(const QString& text) {
    bool isNumber = false;
    const int port = text.toInt(&isNumber);
    if (!isNumber || port < serve::LowestPort || port > 65535) {
        return std::nullopt;
    }
    return static_cast<quint16>(port);
}

// Made on first use and kept until the program exits, so the callers share one buffer. Text
// reaches the terminal or a pipe when Qt::endl flushes it.
QTextStream& standardOutput() {
    static QTextStream out(stdout);
    return out;
}

QTextStream& standardError() {
    static QTextStream err(stderr);
    return err;
}

} // namespace

void addServeOptions(QCommandLineParser& parser) {
    parser.addOption(
        {ServeOption, QCoreApplication::translate("quorvane::app::ServeCommand",
                                                  "Serve the event file's live results to the "
                                                  "network, without a window, until stopped.")});
    // The third argument, the value's name, is what makes this option take a value; --local has
    // none and is a plain switch.
    parser.addOption({PortOption,
                      QCoreApplication::translate("quorvane::app::ServeCommand",
                                                  "The port to serve on with --serve (default %1).")
                          .arg(serve::DefaultPort),
                      QCoreApplication::translate("quorvane::app::ServeCommand", "N")});
    parser.addOption({LocalOption, QCoreApplication::translate(
                                       "quorvane::app::ServeCommand",
                                       "With --serve, serve to this computer only (127.0.0.1).")});
}

bool isServeChosen(const QCommandLineParser& parser) {
    return parser.isSet(ServeOption);
}

std::optional<ServeRequest> parseServeOptions(const QCommandLineParser& parser, QString& error) {
    ServeRequest request;
    const QStringList files = parser.positionalArguments();
    // Both no file and several files are refused, since one run serves a single event.
    if (files.size() != 1) {
        error = QCoreApplication::translate(
            "quorvane::app::ServeCommand",
            "--serve needs one event file, as in: quorvane --serve Swiss003.sbk");
        return std::nullopt;
    }
    request.file = files.front();
    if (parser.isSet(PortOption)) {
        const auto port = portNumber(parser.value(PortOption));
        if (!port) {
            // Both values go in with one arg call, so a "%1" typed as the port is shown as typed
            // and not taken for a placeholder.
            error = QCoreApplication::translate(
                        "quorvane::app::ServeCommand",
                        "The port must be a whole number from %1 to 65535, not \"%2\".")
                        .arg(QString::number(serve::LowestPort), parser.value(PortOption));
            return std::nullopt;
        }
        request.options.port = *port;
    }
    // Without --port the port stays as ShareOptions sets it; without --local this becomes false.
    request.options.localOnly = parser.isSet(LocalOption);
    return request;
}

int runServe(int& argc, char** argv, const QCommandLineParser& parser) {
    QCoreApplication app(argc, argv);
    // Comes before the options are parsed, because the parse error is itself a translated text.
    const auto translators = ui::installTranslations(QLocale(), ui::BuiltInTranslations);
    QTextStream& out = standardOutput();
    QTextStream& err = standardError();
    QString error;
    const auto request = parseServeOptions(parser, error);
    // A command line that names no file or no port is wrong in itself, as for every mode.
    if (!request) {
        err << error << Qt::endl;
        return 2;
    }
    // Declared before the live results that are built on its model, so it is destroyed after them.
    serve::WatchedEventFile event(request->file);
    if (const auto failure = event.load()) {
        err << *failure << Qt::endl;
        return 1;
    }
    serve::LiveResults live(event.model(), serve::publishedPages(print::resultWordsInLanguage()));
    if (const auto failure = live.start(request->options)) {
        err << *failure << Qt::endl;
        return 1;
    }
    // The handlers hold references to locals of this function, which stay valid because the event
    // loop runs inside it.
    QObject::connect(&event, &serve::WatchedEventFile::reloaded, [&] {
        live.modelChanged();
        out << QCoreApplication::translate("quorvane::app::ServeCommand", "Read %1 again.")
                   .arg(event.path())
            << Qt::endl;
    });
    // The live results are not told of a failed read, and the loop goes on, so a later good read
    // can still update them.
    QObject::connect(&event, &serve::WatchedEventFile::reloadFailed, [&](const QString& reason) {
        err << QCoreApplication::translate("quorvane::app::ServeCommand",
                                           "%1 The event as last read is still served.")
                   .arg(reason)
            << Qt::endl;
    });
    // Needs the application object, which owns the notifier. Until this call, Ctrl+C ends the
    // process at once without reaching the stop below.
    quitOnTerminationSignals();
    out << QCoreApplication::translate("quorvane::app::ServeCommand",
                                       "Serving the live results of %1, read-only, at:")
               .arg(event.path())
        << Qt::endl;
    for (const QString& address : serve::shareAddresses(live.options(), live.port())) {
        out << "  " << address << Qt::endl;
    }
    out << QCoreApplication::translate("quorvane::app::ServeCommand", "Stop with Ctrl+C.")
        << Qt::endl;
    const int status = QCoreApplication::exec();
    // Runs while the application object still exists; quit() makes exec() return 0, which becomes
    // the exit status.
    live.stop();
    out << QCoreApplication::translate("quorvane::app::ServeCommand", "Stopped.") << Qt::endl;
    return status;
}

} // namespace quorvane::app

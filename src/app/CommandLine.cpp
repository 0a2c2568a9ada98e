#include "app/CommandLine.h"

#include "Version.h"
#include "ui/common/Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>
#include <array>

namespace quorvane::app {

namespace {

const QString FileArgument = QStringLiteral("file");

// Qt's own options, which the application object takes out of the arguments once it is made.
// The parser must know them, or it would refuse a command line that Qt accepts; they stay out
// of the help.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr std::array<QtOption, 11> QtOptions{{{"platform", true},
                                              {"platformpluginpath", true},
                                              {"platformtheme", true},
                                              {"plugin", true},
                                              {"qwindowgeometry", true},
                                              {"qwindowicon", true},
                                              {"qwindowtitle", true},
                                              {"session", true},
                                              {"style", true},
                                              {"stylesheet", true},
                                              {"reverse", false}}};

void addQtOptions(QCommandLineParser& parser) {
    for (const QtOption& qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue) {
            option.setValueName(QStringLiteral("value"));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

QStringList argumentList(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

int refuse(const QString& fault) {
    QTextStream(stderr) << "quorvane: " << fault << "\nTry 'quorvane --help' for the options.\n";
    return 2;
}

const QString HelpOption = QStringLiteral("help");
const QString VersionOption = QStringLiteral("version");

// The descriptions are translated when the parser is made, so the help makes its own parser
// once the translations are in place.
void defineOptions(QCommandLineParser& parser, const std::vector<Mode>& modes) {
    // Qt's own options are written with one dash and a whole word (-platform offscreen).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "quorvane::app::CommandLine",
        "Scores a duplicate-bridge Swiss pairs event in IMPs and Victory Points."));
    parser.addOption(
        QCommandLineOption(QStringList{QStringLiteral("h"), HelpOption},
                           QCoreApplication::translate("quorvane::app::CommandLine",
                                                       "Shows these options and ends.")));
    parser.addOption(
        QCommandLineOption(QStringList{QStringLiteral("v"), VersionOption},
                           QCoreApplication::translate("quorvane::app::CommandLine",
                                                       "Shows the program's version and ends.")));
    parser.addPositionalArgument(
        FileArgument,
        QCoreApplication::translate("quorvane::app::CommandLine",
                                    "An event file to open at start, as File, Open does."),
        QCoreApplication::translate("quorvane::app::CommandLine", "[FILE.sbk]"));
    for (const Mode& mode : modes) {
        mode.addOptions(parser);
    }
    addQtOptions(parser);
}

// The usage line names the program as it was started, which Qt reads from the application
// object; a core application needs no display. The help is in the system's language where
// there is a translation, Qt's words for the usage line and headings included.
int showHelp(int& argc, char** argv, const std::vector<Mode>& modes) {
    const QCoreApplication app(argc, argv);
    const auto translators = ui::installTranslations(QLocale(), ui::BuiltInTranslations);
    QCommandLineParser parser;
    defineOptions(parser, modes);
    QTextStream(stdout) << parser.helpText();
    return 0;
}

} // namespace

QString eventFileArgument(const QCommandLineParser& parser) {
    const QStringList files = parser.positionalArguments();
    return files.isEmpty() ? QString() : files.constFirst();
}

QString platformArgument(const QCommandLineParser& parser) {
    return parser.value(QStringLiteral("platform"));
}

int runCommandLine(int& argc, char** argv, const std::vector<Mode>& modes, RunFunction runWindow) {
    QCommandLineParser parser;
    defineOptions(parser, modes);
    if (!parser.parse(argumentList(argc, argv))) {
        return refuse(parser.errorText());
    }
    if (parser.isSet(HelpOption)) {
        return showHelp(argc, argv, modes);
    }
    if (parser.isSet(VersionOption)) {
        QTextStream(stdout) << "quorvane " << Version << '\n';
        return 0;
    }
    if (parser.positionalArguments().size() > 1) {
        return refuse(QStringLiteral("name one event file at most."));
    }
    // Two modes at once would run the first and leave the other undone without a word.
    const Mode* chosen = nullptr;
    for (const Mode& mode : modes) {
        if (mode.isChosen(parser)) {
            if (chosen != nullptr) {
                return refuse(QStringLiteral("--export and --serve cannot be used together."));
            }
            chosen = &mode;
        }
    }
    return chosen != nullptr ? chosen->run(argc, argv, parser) : runWindow(argc, argv, parser);
}

} // namespace quorvane::app

#pragma once

// The command line's export: `quorvane --export pdf|html|csv [--page names|draw|raw|imps|standings]
// [--round N] --output PATH FILE.sbk` loads the event file, writes PATH and ends, with no window
// and no display.

#include <QString>
#include <optional>
#include <variant>

class QCommandLineParser;

namespace quorvane::app {

enum class ExportFormat { Pdf, Html, Csv };
enum class ExportPage { Names, Draw, Raw, Imps, Standings };

struct ExportRequest {
    ExportFormat format = ExportFormat::Html;
    ExportPage page = ExportPage::Standings;
    std::optional<int> round; // no value: the last round scored
    QString output;
    QString eventFile;
};

// Whether the raw arguments ask for an export, looked at before the application exists, so that
// an export can run on the offscreen platform.
bool exportInArguments(int argc, char* argv[]);

// --export, --page, --round and --output.
void addExportOptions(QCommandLineParser& parser);
// Whether the parsed command line asks for an export.
bool exportAsked(const QCommandLineParser& parser);
// The export the parsed command line asks for, or the reason it cannot be done, in a sentence.
std::variant<ExportRequest, QString> exportRequestFrom(const QCommandLineParser& parser);

// Carries out the export: 0 when PATH has been written; otherwise the reason goes to standard
// error and the result is 1 (the event file cannot be loaded, the round is no round of the event
// or not scored, the file or the PDF cannot be written).
int runExport(const ExportRequest& request);

// exportRequestFrom and runExport together; a command line that cannot be carried out is told on
// standard error and gives 2.
int exportFromCommandLine(const QCommandLineParser& parser);

} // namespace quorvane::app

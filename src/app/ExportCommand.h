#pragma once

// The command line's export: `quorvane --export pdf|html|csv [--page names|draw|raw|imps|standings]
// [--round N] --output PATH FILE.sbk` loads the event file, writes PATH and ends, with no window
// and no display. `--export results-pdf [--paper a4|letter] [--travellers]` writes the results
// sheets for the noticeboard, `--export site --output FOLDER` the web site of the event.

#include "app/CommandLine.h"

#include <QString>
#include <optional>
#include <variant>

namespace quorvane::app {

enum class ExportFormat { Pdf, Html, Csv, ResultsPdf, Site };
enum class ExportPaper { A4, Letter };
enum class ExportPage { Names, Draw, Raw, Imps, Standings };

struct ExportRequest {
    ExportFormat format = ExportFormat::Html;
    ExportPage page = ExportPage::Standings;
    std::optional<int> round; // no value: the last round scored
    ExportPaper paper = ExportPaper::A4;
    bool travellers = false;
    QString output;
    QString eventFile;
};

// --export, --page, --round, --paper, --travellers and --output.
void addExportOptions(QCommandLineParser& parser);
// Whether the parsed command line asks for an export.
bool exportAsked(const QCommandLineParser& parser);
// The export the parsed command line asks for, or the reason it cannot be done, in a sentence.
std::variant<ExportRequest, QString> exportRequestFrom(const QCommandLineParser& parser);

// Carries out the export: 0 when PATH has been written; otherwise the reason goes to standard
// error and the result is 1 (the event file cannot be loaded, the round is no round of the event
// or not scored, the file or the PDF cannot be written).
int runExport(const ExportRequest& request);

// The export as one of the program's modes: chosen by --export, it checks the command line
// (a faulty one is told on standard error and gives 2), then makes an application on the
// offscreen platform, so no display is needed, and runs the export.
int runExportMode(int& argc, char** argv, const QCommandLineParser& parser);
Mode exportMode();

} // namespace quorvane::app

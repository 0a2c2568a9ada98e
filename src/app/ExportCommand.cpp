/*
 * Writes one event's results to a file or folder without showing a window. runExportMode has
 * exportRequestFrom check the command line, then starts Qt offscreen and calls runExport. That
 * loads the event, lets exportRound settle the round and stores it in the model's CurrentRound,
 * where the later steps find it; exportTo then picks the writer, and a single page as PDF goes on
 * through exportEntered and writePage. Failures come back as text in a variant or an optional, and
 * end as a line on standard error and an exit status: 2 for a faulty request, 1 for an event or
 * export that fails.
 */
#include "app/ExportCommand.h"

#include "engine/EventFile.h"
#include "engine/Model.h"
#include "engine/Random.h"
#include "print/PrintError.h"
#include "print/ResultWordsInLanguage.h"
#include "print/ResultsSheets.h"
#include "publish/Csv.h"
#include "publish/EventWebPage.h"
#include "publish/ResultsView.h"
#include "publish/WebSiteFolder.h"
#include "ui/commands/ExportFiles.h"
#include "ui/commands/PrintCommand.h"
#include "ui/common/SystemPath.h"
#include "ui/common/Translations.h"
#include "ui/pages/DrawPage.h"
#include "ui/pages/IMPResultsPage.h"
#include "ui/pages/PairNamesPage.h"
#include "ui/pages/RawScoresPage.h"
#include "ui/pages/StandingsPage.h"
#include "ui/prompts/Prompts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QTextStream>
#include <array>
#include <memory>
#include <utility>

namespace quorvane::app {

namespace {

// The names are given without dashes, as the parser wants them. One parser holds the options of
// all modes, and it refuses a name it already has, so these must differ from the other modes'
// names.
const QString ExportOption = QStringLiteral("export");
const QString PageOption = QStringLiteral("page");
const QString RoundOption = QStringLiteral("round");
const QString OutputOption = QStringLiteral("output");
const QString PaperOption = QStringLiteral("paper");
const QString TravellersOption = QStringLiteral("travellers");

// The words of the command line and what they stand for.
template <typename T, std::size_t N> using Words = std::array<std::pair<const char*, T>, N>;

// The error messages in exportRequestFrom and the help in addExportOptions spell these words out
// again, so a word added to a table has to be added there too.
const Words<ExportFormat, 5> FormatWords{{{"pdf", ExportFormat::Pdf},
                                          {"html", ExportFormat::Html},
                                          {"csv", ExportFormat::Csv},
                                          {"results-pdf", ExportFormat::ResultsPdf},
                                          {"site", ExportFormat::Site}}};
const Words<ExportPaper, 2> PaperWords{{{"a4", ExportPaper::A4}, {"letter", ExportPaper::Letter}}};
const Words<ExportPage, 5> PageWords{{{"names", ExportPage::Names},
                                      {"draw", ExportPage::Draw},
                                      {"raw", ExportPage::Raw},
                                      {"imps", ExportPage::Imps},
                                      {"standings", ExportPage::Standings}}};

// Finds the value for a word, or an empty optional when the table lacks it. The comparison is
// exact, case included: "letter" gives ExportPaper::Letter, "Letter" gives nothing. Value is the
// plain enum type although the table is const, because decltype of an unparenthesised member gives
// the type it was declared with.
template <typename Table> auto lookUp(const Table& table, const QString& name) {
    using Value = decltype(table[0].second);
    for (const auto& [text, value] : table) {
        if (name == QLatin1String(text)) {
            return std::optional<Value>(value);
        }
    }
    return std::optional<Value>();
}

// The stream is a temporary, so the text is flushed at the end of the statement and is out before
// the program goes on.
void tell(const QString& text) {
    QTextStream(stderr) << text << '\n';
}

// However the two paths name them: through a link, "./", or another way round.
bool isSameFile(const QString& first, const QString& second) {
    // Both files must exist before the paths are compared: canonicalFilePath is empty for a
    // missing file, so two missing files would otherwise count as the same one. An output that is
    // yet to be created therefore passes.
    const QFileInfo a(first);
    const QFileInfo b(second);
    return a.exists() && b.exists() && a.canonicalFilePath() == b.canonicalFilePath();
}

// An export asks nothing; anything a page would say goes to standard error.
class ExportPrompts final : public ui::Prompts {
public:
    void showMessage(const QString& text) override { tell(text); }
    void announce(const QString& text) override { tell(text); }
    // Every question gets the answer that declines it: no, Cancel, NotNow or an empty optional. A
    // page that asks before it acts is thus told not to, and the export never waits for input.
    bool askYesNo(const QString& text) override {
        tell(text);
        return false;
    }
    ui::SaveChoice askSaveChanges(const QString& text) override {
        tell(text);
        return ui::SaveChoice::Cancel;
    }
    ui::RecoveryChoice askRecovery(const QString& text) override {
        tell(text);
        return ui::RecoveryChoice::NotNow;
    }
    std::optional<QString> chooseFile(const ui::FileRequest&) override { return std::nullopt; }
    void reportError(const QString& text) override { tell(text); }
    std::optional<int> chooseDrawBasis(const EventModel&) override { return std::nullopt; }
    std::optional<ui::AdjustmentEntry> askAdjustment(const EventModel&) override {
        return std::nullopt;
    }
    std::optional<ui::WithdrawalEntry> askWithdrawal(const EventModel&) override {
        return std::nullopt;
    }
};

// The result pages need their round scored; the draw and the raw scores can be had for any
// round of the event, and the names for none.
bool needsScores(ExportPage page) {
    return page == ExportPage::Imps || page == ExportPage::Standings;
}

// The round the export shows, or why there is none. The web page holds every round up to it,
// so every one of them must be scored.
std::variant<int, QString> exportRound(const EventModel& model, const ExportRequest& request) {
    // Zero here means that no round has been scored.
    const int last = publish::lastScoredRound(model);
    const bool whole =
        request.format == ExportFormat::Html || request.format == ExportFormat::ResultsPdf;
    // The web page and the results sheets need scores whatever --page says; the other formats go
    // by the page asked for.
    const bool scoresNeeded = whole || needsScores(request.page);
    if (!request.round) {
        if (last == 0 && scoresNeeded) {
            return ui::nothingScoredMessage();
        }
        // An event with no scores still has a first round, so a draw or names export without
        // --round takes round 1 when last is 0. With last at 3 it takes round 3.
        return std::max(last, 1);
    }
    const int r = *request.round;
    // This test has to come before the ScoresDone check below, which uses r as an index into
    // RoundList.
    if (r < 1 || r > model.NRoundsToPlay) {
        if (model.NRoundsToPlay == 1) {
            return QCoreApplication::translate(
                       "quorvane::app::ExportCommand",
                       "Round %1 is not a round of this event, which has one round.")
                .arg(r);
        }
        return QCoreApplication::translate(
                   "quorvane::app::ExportCommand",
                   "Round %1 is not a round of this event, which has %2 rounds.")
            .arg(r)
            .arg(model.NRoundsToPlay);
    }
    // The message names the first round that is lacking, not the one asked for: with last at 2, a
    // web page for round 5 is refused because round 3 has not been scored.
    if (whole && r > last) {
        return QCoreApplication::translate("quorvane::app::ExportCommand",
                                           "Round %1 has not been scored.")
            .arg(last + 1);
    }
    // A single page needs only its own round scored, so the rounds before it are not looked at.
    if (scoresNeeded && !model.RoundList[r].ScoresDone) {
        return QCoreApplication::translate("quorvane::app::ExportCommand",
                                           "Round %1 has not been scored.")
            .arg(r);
    }
    return r;
}

// The reason the file could not be written, or nothing once it is written.
std::optional<QString> writeBytes(const QString& path, const std::string& bytes) {
    // This and the other writers below turn their library's own exception into text, so that
    // runExport has one kind of failure to report. An exception of another type passes through.
    try {
        ui::writeExportFile(path, bytes);
    } catch (const ui::ExportError& failure) {
        return QString::fromStdString(failure.what());
    }
    return std::nullopt;
}

// The page's table as CSV, one header row and a row per record, for round r.
std::string pageCsv(const EventModel& model, ExportPage page, int r) {
    // Standings leaves the switch and is served by the last return. There is no default label, so
    // an ExportPage value added without a case here would also come out as the standings.
    switch (page) {
    case ExportPage::Names:
        return publish::namesCsv(model);
    case ExportPage::Draw:
        return publish::drawCsv(model, r);
    case ExportPage::Raw:
        return publish::rawScoresCsv(model, r);
    case ExportPage::Imps:
        return publish::impResultsCsv(model, r);
    case ExportPage::Standings:
        break;
    }
    return publish::standingsCsv(model, r);
}

// The results sheets, standings to score cards, as a PDF on the chosen paper.
std::optional<QString> writeResultsPdf(const EventModel& model, const ExportRequest& request) {
    const QPageSize paper(request.paper == ExportPaper::Letter ? QPageSize::Letter : QPageSize::A4);
    try {
        print::writeResultsPdf(model, request.output, paper, {request.travellers});
    } catch (const print::PrintError& failure) {
        return QString::fromStdString(failure.what());
    }
    return std::nullopt;
}

std::optional<QString> writeSite(const EventModel& model, const ExportRequest& request) {
    try {
        publish::writeWebSiteFolder(model, ui::systemPath(request.output),
                                    print::resultWordsInLanguage());
    } catch (const publish::WebSiteError& failure) {
        return QString::fromStdString(failure.what());
    }
    return std::nullopt;
}

// The page's printout, laid out as the Print button prints it, as a PDF.
template <typename Page>
std::optional<QString> writePage(const Page& page, EventModel& model,
                                 const ExportRequest& request) {
    // Every printout gives the event's name and date in the IMP Results page's font.
    ExportPrompts prompts;
    // This page is built only to read its label's font, and its entry routine is not called. The
    // prompts are declared first because the page is given them by reference and must be gone
    // before they are.
    const ui::IMPResultsPage fontSource(model, prompts);
    const ui::PrintOutcome outcome = ui::printJobToPdf(
        ui::printJobOf(page, fontSource.eventNameLabel()->font()), model, request.output);
    // The failure side is written as an optional so that both sides of the conditional have a
    // common type; nullopt and a bare QString have none.
    return outcome.succeeded ? std::nullopt : std::optional<QString>(outcome.message);
}

// The page filled by its own entry routine for the model's current round, never shown.
template <typename Page, typename... Services>
std::optional<QString> exportEntered(void (Page::*enter)(), EventModel& model,
                                     const ExportRequest& request, Services&... services) {
    // Page is deduced from the member pointer, so the entry routine must be declared in the page
    // class itself: a pointer to an inherited member has the base class's type, and the base would
    // be built instead. The services are whatever that page's constructor takes after the model,
    // and they belong to the caller, which keeps them until the page is gone.
    Page page(model, services...);
    (page.*enter)();
    return writePage(page, model, request);
}

std::optional<QString> exportGridPage(EventModel& model, const ExportRequest& request) {
    // CSV is made straight from the model, so no page is built for it. What remains after this is
    // PDF.
    if (request.format == ExportFormat::Csv) {
        return writeBytes(request.output, pageCsv(model, request.page, model.CurrentRound));
    }
    ExportPrompts prompts;
    // The Draw and Raw Scores pages ask for a random source in their constructors; the other pages
    // do without.
    Random random;
    switch (request.page) {
    case ExportPage::Names:
        return exportEntered(&ui::PairNamesPage::PairNamesEnter, model, request);
    case ExportPage::Draw:
        return exportEntered(&ui::DrawPage::DrawEnter, model, request, prompts, random);
    case ExportPage::Raw:
        return exportEntered(&ui::RawScoresPage::RawEnter, model, request, prompts, random);
    case ExportPage::Imps:
        return exportEntered(&ui::IMPResultsPage::IMPEnter, model, request, prompts);
    case ExportPage::Standings:
        break;
    }
    return exportEntered(&ui::StandingsPage::StandingsEnter, model, request, prompts);
}

std::optional<QString> exportTo(EventModel& model, const ExportRequest& request) {
    // The first three formats cover the event as a whole and ignore request.page here; only PDF
    // and CSV go on to a single page.
    switch (request.format) {
    case ExportFormat::Html:
        return writeBytes(request.output, publish::eventWebPage(model, model.CurrentRound,
                                                                print::resultWordsInLanguage()));
    case ExportFormat::ResultsPdf:
        return writeResultsPdf(model, request);
    case ExportFormat::Site:
        return writeSite(model, request);
    case ExportFormat::Pdf:
    case ExportFormat::Csv:
        break;
    }
    return exportGridPage(model, request);
}

} // namespace

void addExportOptions(QCommandLineParser& parser) {
    parser.addOption(
        {ExportOption,
         QCoreApplication::translate(
             "quorvane::app::ExportCommand",
             "Writes the event file as pdf, html, csv, results-pdf (the results sheets) or site "
             "(a folder of web pages) to --output, without a window."),
         QCoreApplication::translate("quorvane::app::ExportCommand", "format")});
    parser.addOption({PageOption,
                      QCoreApplication::translate("quorvane::app::ExportCommand",
                                                  "The page to export as pdf or csv: names, draw, "
                                                  "raw, imps or standings (the default)."),
                      QCoreApplication::translate("quorvane::app::ExportCommand", "page")});
    parser.addOption(
        {RoundOption,
         QCoreApplication::translate("quorvane::app::ExportCommand",
                                     "The round to export (the default: the last round scored)."),
         QCoreApplication::translate("quorvane::app::ExportCommand", "N")});
    parser.addOption({PaperOption,
                      QCoreApplication::translate(
                          "quorvane::app::ExportCommand",
                          "The paper of the results sheets: a4 (the default) or letter."),
                      QCoreApplication::translate("quorvane::app::ExportCommand", "paper")});
    // With no value name given, this option is a plain switch; the others name a value and so
    // require one.
    parser.addOption(
        {TravellersOption,
         QCoreApplication::translate("quorvane::app::ExportCommand",
                                     "The results sheets end with a traveller of every board.")});
    parser.addOption(
        {OutputOption,
         QCoreApplication::translate("quorvane::app::ExportCommand", "The file the export writes."),
         QCoreApplication::translate("quorvane::app::ExportCommand", "PATH")});
}

bool exportAsked(const QCommandLineParser& parser) {
    return parser.isSet(ExportOption);
}

// Checks what can be judged without opening the event, and stops at the first fault. It runs
// before the translations are installed, and its messages are fixed English text.
std::variant<ExportRequest, QString> exportRequestFrom(const QCommandLineParser& parser) {
    ExportRequest request;
    const QString format = parser.value(ExportOption);
    const auto knownFormat = lookUp(FormatWords, format);
    if (!knownFormat) {
        return QStringLiteral("Unknown export format \"%1\": use pdf, html, csv, results-pdf or "
                              "site.")
            .arg(format);
    }
    request.format = *knownFormat;
    // Options left out keep the defaults of ExportRequest. The isSet tests matter because the
    // value of an absent option is an empty string, which the look-ups and the number check would
    // refuse.
    if (parser.isSet(PaperOption)) {
        const QString paper = parser.value(PaperOption);
        const auto knownPaper = lookUp(PaperWords, paper);
        if (!knownPaper) {
            return QStringLiteral("Unknown paper \"%1\": use a4 or letter.").arg(paper);
        }
        request.paper = *knownPaper;
    }
    request.travellers = parser.isSet(TravellersOption);
    if (parser.isSet(PageOption)) {
        const QString page = parser.value(PageOption);
        const auto knownPage = lookUp(PageWords, page);
        if (!knownPage) {
            return QStringLiteral("Unknown page \"%1\": use names, draw, raw, imps or standings.")
                .arg(page);
        }
        request.page = *knownPage;
    }
    if (parser.isSet(RoundOption)) {
        bool isNumber = false;
        // Only the form is checked here. A round of 0 passes and is refused by exportRound, once
        // the event's number of rounds is known, and so ends with status 1 rather than 2.
        request.round = parser.value(RoundOption).toInt(&isNumber);
        if (!isNumber) {
            return QStringLiteral("The round must be a number, not \"%1\".")
                .arg(parser.value(RoundOption));
        }
    }
    request.output = parser.value(OutputOption);
    // An option left out and one given an empty value both arrive here as an empty string.
    if (request.output.isEmpty()) {
        return QStringLiteral("An export needs the file to write: --output PATH.");
    }
    request.eventFile = eventFileArgument(parser);
    // Only a missing file can be found here, as runCommandLine has already refused two or more.
    if (request.eventFile.isEmpty()) {
        return QStringLiteral("An export needs exactly one event file.");
    }
    // A slip of the command line must not write the results over the evening's event.
    if (isSameFile(request.output, request.eventFile)) {
        return QStringLiteral("The output file %1 is the event file itself: name another file.")
            .arg(request.output);
    }
    return request;
}

int runExport(const ExportRequest& request) {
    // The model takes tens of megabytes, too much for the stack, so it is made on the heap.
    auto model = std::make_unique<EventModel>();
    try {
        LoadEvent(*model, ui::systemPath(request.eventFile));
    } catch (const EventFileError& failure) {
        tell(QString::fromStdString(failure.what()));
        return 1;
    }
    // The round is settled before any writer is called, so a refused export leaves the output path
    // untouched.
    const std::variant<int, QString> round = exportRound(*model, request);
    if (const QString* refusal = std::get_if<QString>(&round)) {
        tell(*refusal);
        return 1;
    }
    // The page entry routines take no round and work from this field, so it must be set before
    // exportTo. The change stays in memory: the export does not save the event.
    model->CurrentRound = std::get<int>(round);
    const std::optional<QString> failure = exportTo(*model, request);
    if (failure) {
        tell(*failure);
        return 1;
    }
    return 0;
}

int runExportMode(int& argc, char** argv, const QCommandLineParser& parser) {
    const std::variant<ExportRequest, QString> request = exportRequestFrom(parser);
    if (const QString* refusal = std::get_if<QString>(&request)) {
        tell(*refusal);
        return 2;
    }
    // Qt picks its platform plugin while the application object is made, so this must be set
    // before the next line. It lets the export run on a machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The pages hold widgets, which need a QApplication, so it has to stand until runExport
    // returns. It keeps a reference to argc, which is why the count is passed by reference all the
    // way from the caller.
    const QApplication app(argc, argv);
    // The pages' headings and the messages in the language the window would use.
    const auto translators = ui::installTranslations(QLocale(), ui::BuiltInTranslations);
    return runExport(std::get<ExportRequest>(request));
}

// The functions are matched to Mode's fields by position: adding the options, telling whether they
// were used, and running.
Mode exportMode() {
    return {addExportOptions, exportAsked, runExportMode};
}

} // namespace quorvane::app

#include "ui/commands/ExportCommands.h"

#include "print/PrintError.h"
#include "print/ResultWordsInLanguage.h"
#include "print/ResultsSheets.h"
#include "print/SystemPrinter.h"
#include "publish/Csv.h"
#include "publish/EventWebPage.h"
#include "publish/ResultsView.h"
#include "publish/WebSiteFolder.h"
#include "ui/commands/ExportFiles.h"
#include "ui/commands/FileCommands.h"
#include "ui/commands/PageHost.h"
#include "ui/commands/PrintCommands.h"
#include "ui/commands/ResultsSheetsChoice.h"
#include "ui/common/BusyCursor.h"
#include "ui/common/SystemPath.h"
#include "ui/grid/StringGrid.h"
#include "ui/pages/DrawPage.h"
#include "ui/pages/GridPage.h"
#include "ui/pages/IMPResultsPage.h"
#include "ui/pages/PairNamesPage.h"
#include "ui/pages/RawScoresPage.h"
#include "ui/prompts/Prompts.h"
#include "ui/session/Session.h"

#include <QFileInfo>
#include <QPrinterInfo>

namespace quorvane::ui {

ExportCommands::ExportCommands(const EventModel& model, const Session& session, Prompts& prompts,
                               PageHost& pages, const PrintCommands& print, QObject* parent)
    : QObject(parent), m_model(model), m_session(session), m_prompts(prompts), m_pages(pages),
      m_print(print) {}

// The grid as the page shows it, a score still being typed included.
GridPage* ExportCommands::shownGridPageToExport() {
    auto* page = qobject_cast<GridPage*>(m_pages.shownPage());
    if (page == nullptr) {
        m_prompts.showMessage(tr("This page has no table to export."));
        return nullptr;
    }
    page->grid()->commitEditor();
    return page;
}

// An exported file is proposed under the event file's name, with the page's caption where it
// is one page's, in the folder the event files are chosen from.
std::optional<QString> ExportCommands::chooseExportFile(const QString& ending) {
    const QString name = QFileInfo(DefaultFileName(m_model)).completeBaseName() + ending;
    return m_prompts.chooseFile({FileDialogKind::Export, m_session.startFolder(), name});
}

// The page's printout, laid out exactly as the Print button prints it, into a PDF file.
void ExportCommands::exportPdf() {
    if (shownGridPageToExport() == nullptr) {
        return;
    }
    const std::optional<PrintJob> job = m_print.shownPagePrintJob();
    const std::optional<QString> file =
        chooseExportFile(QLatin1Char(' ') + m_pages.shownCaption() + QStringLiteral(".pdf"));
    if (!job || !file) {
        return;
    }
    const PrintOutcome outcome = printJobToPdf(*job, m_model, *file);
    if (outcome.succeeded) {
        m_prompts.announce(outcome.message);
    } else {
        m_prompts.reportError(outcome.message);
    }
}

// The web page shows the event as Save would write it: the page shown read back first, so
// scores just typed are in it.
void ExportCommands::exportWebPage() {
    m_pages.readBackShownPage();
    const int last = publish::lastScoredRound(m_model);
    if (last == 0) {
        m_prompts.showMessage(nothingScoredMessage());
        return;
    }
    exportToFile(
        QStringLiteral(".html"),
        [&] { return publish::eventWebPage(m_model, last, print::resultWordsInLanguage()); },
        tr("OK, the web page of the event has been written to %1"));
}

// The CSV holds one header row and a row per record, as a spreadsheet reads it, not the
// page's heading rows; typing not yet read back counts, as it would in a Save.
void ExportCommands::exportCsv() {
    if (shownGridPageToExport() == nullptr) {
        return;
    }
    m_pages.readBackShownPage();
    const QString caption = m_pages.shownCaption();
    exportToFile(
        QLatin1Char(' ') + caption + QStringLiteral(".csv"), [&] { return shownPageCsv(); },
        tr("OK, the %1 page has been written to %2").arg(caption));
}

std::string ExportCommands::shownPageCsv() const {
    const PrintedPages& pages = m_print.printedPages();
    const QWidget* shown = m_pages.shownPage();
    const int round = m_model.CurrentRound;
    if (shown == &pages.pairNames) {
        return publish::namesCsv(m_model);
    }
    if (shown == &pages.draw) {
        return publish::drawCsv(m_model, round);
    }
    if (shown == &pages.rawScores) {
        return publish::rawScoresCsv(m_model, round);
    }
    if (shown == &pages.impResults) {
        return publish::impResultsCsv(m_model, round);
    }
    return publish::standingsCsv(m_model, round);
}

// The sheets go on the paper "PDF of this page" takes: the default printer's, or A4.
void ExportCommands::exportResultsPdf() {
    const std::optional<publish::ResultsContents> contents =
        chooseResultsContents(m_model, m_pages, m_prompts);
    if (!contents) {
        return;
    }
    const std::optional<QString> file =
        chooseExportFile(QLatin1Char(' ') + tr("Results") + QStringLiteral(".pdf"));
    if (!file) {
        return;
    }
    try {
        const BusyCursor busy;
        print::writeResultsPdf(m_model, *file, print::paperOf(QPrinterInfo::defaultPrinter()),
                               *contents);
    } catch (const print::PrintError& failure) {
        m_prompts.reportError(QString::fromUtf8(failure.what()));
        return;
    }
    m_prompts.showMessage(pdfWrittenMessage(resultsSheetsName(), *file));
}

// The site is written into a folder that exists, chosen or made in the dialog, as a webmaster
// uploads a folder as it is; the event files' folder is where the dialog starts.
void ExportCommands::exportWebSite() {
    m_pages.readBackShownPage();
    if (publish::lastScoredRound(m_model) == 0) {
        m_prompts.showMessage(nothingScoredMessage());
        return;
    }
    const std::optional<QString> folder =
        m_prompts.chooseFile({FileDialogKind::ExportFolder, m_session.startFolder(), QString()});
    if (!folder) {
        return;
    }
    try {
        const BusyCursor busy;
        publish::writeWebSiteFolder(m_model, systemPath(*folder), print::resultWordsInLanguage());
    } catch (const publish::WebSiteError& failure) {
        m_prompts.reportError(QString::fromUtf8(failure.what()));
        return;
    }
    m_prompts.showMessage(
        tr("OK, the web site of the event has been written to the folder %1: its first page is "
           "index.html.")
            .arg(*folder));
}

void ExportCommands::exportToFile(const QString& ending, const std::function<std::string()>& bytes,
                                  const QString& confirmation) {
    const std::optional<QString> file = chooseExportFile(ending);
    if (!file) {
        return;
    }
    try {
        writeExportFile(*file, bytes());
    } catch (const ExportError& failure) {
        m_prompts.reportError(QString::fromStdString(failure.what()));
        return;
    }
    m_prompts.announce(confirmation.arg(*file));
}

} // namespace quorvane::ui

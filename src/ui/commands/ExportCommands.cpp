#include "ui/commands/ExportCommands.h"

#include "publish/Csv.h"
#include "publish/EventWebPage.h"
#include "publish/ResultsView.h"
#include "ui/commands/ExportFiles.h"
#include "ui/commands/FileCommands.h"
#include "ui/commands/PageHost.h"
#include "ui/commands/PrintCommands.h"
#include "ui/grid/StringGrid.h"
#include "ui/pages/GridPage.h"
#include "ui/prompts/Prompts.h"
#include "ui/session/Session.h"

#include <QFileInfo>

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
        QStringLiteral(".html"), [&] { return publish::eventWebPage(m_model, last); },
        tr("OK, the web page of the event has been written to %1"));
}

void ExportCommands::exportCsv() {
    const GridPage* page = shownGridPageToExport();
    if (page == nullptr) {
        return;
    }
    const QString caption = m_pages.shownCaption();
    exportToFile(
        QLatin1Char(' ') + caption + QStringLiteral(".csv"),
        [&] { return publish::csvText(gridRows(*page->grid())); },
        tr("OK, the %1 page has been written to %2").arg(caption));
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

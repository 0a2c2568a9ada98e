#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace quorvane {
struct EventModel;
}

namespace quorvane::ui {

class GridPage;
class PageHost;
class PrintCommands;
class Prompts;
class Session;

// File > Export: the page shown as its printout in a PDF, the web page of the whole event as it
// stands, the table of the page shown as CSV and the results sheets as a PDF, each to a file
// the director names, and the event's web site into a folder the director chooses.
class ExportCommands : public QObject {
    Q_OBJECT

public:
    ExportCommands(const EventModel& model, const Session& session, Prompts& prompts,
                   PageHost& pages, const PrintCommands& print, QObject* parent = nullptr);

    void exportPdf();
    void exportWebPage();
    void exportCsv();
    void exportResultsPdf();
    void exportWebSite();

private:
    // The page shown with any typing in its grid committed, or null, said, when it has no grid.
    GridPage* shownGridPageToExport();
    // The table of the page shown, as the command line's export writes it.
    std::string shownPageCsv() const;
    // The export file dialog, proposing the event file's name with the given ending.
    std::optional<QString> chooseExportFile(const QString& ending);
    // Asks for the file and writes what bytes() makes to it; the file's name fills the
    // confirmation's last placeholder.
    void exportToFile(const QString& ending, const std::function<std::string()>& bytes,
                      const QString& confirmation);

    const EventModel& m_model;
    const Session& m_session;
    Prompts& m_prompts;
    PageHost& m_pages;
    const PrintCommands& m_print;
};

} // namespace quorvane::ui

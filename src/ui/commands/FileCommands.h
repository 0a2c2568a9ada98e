#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QDateTime;
class QMenu;

namespace quorvane {
struct EventModel;
}

namespace quorvane::ui {

class PageHost;
class Prompts;
class Session;

// The File menu's commands on the event file: Open, Open Recent, Save and Save As, the question
// asked before unsaved changes would be lost, and the offer to restore a recovery copy.
class FileCommands : public QObject {
    Q_OBJECT

public:
    FileCommands(EventModel& model, Session& session, Prompts& prompts, PageHost& pages,
                 QObject* parent = nullptr);

    // File, Open: asks about unsaved changes, then for a file, and opens it.
    void open();
    // File, Save: reads back the page shown and writes the event to its file; asks for a file
    // when it has none yet.
    void save();
    // File, Save As: the same, always asking for the file.
    void saveAs();
    // Opens the file as Open does once the file is chosen, asking first about unsaved changes;
    // replaces the event with the file's and refills the page shown. False when the director
    // cancelled or the file could not be loaded, which was then reported.
    bool openFile(const QString& path);
    // File, Open Recent: opens the file, or takes it off the list when it no longer exists.
    void openRecent(const QString& path);
    // Asks about unsaved changes when there are some; false when the director cancelled.
    bool settleUnsavedChanges();
    // File, New Event and File, Close: asks about unsaved changes, then puts an empty event in
    // place of the one open, belonging to no file. False when the director cancelled.
    bool startAfresh();
    // Help, Open the Sample Event: the sample installed with the program, opened as a copy that
    // belongs to no file, so that saving asks for a name and the sample stays as installed.
    void openSampleEvent();
    // Asks about unsaved changes, then opens the file as a copy belonging to no file; false
    // when the director cancelled or the file could not be loaded, which was then reported.
    bool openUntitledCopy(const QString& path);
    // Offers to restore the copy a run that ended without saving left at that time.
    void offerRecovery(const QDateTime& left);

    // The menu that lists the recent files, filled now and again whenever the list changes.
    void showRecentFilesIn(QMenu* menu);
    // Fills the menu again from the settings, as when the window takes its own.
    void rebuildRecentMenu();

private:
    static QString recoveryDescription(const EventModel& copy, const QString& source);
    bool saveEvent(bool chooseFile);
    bool loadEventFile(const QString& path);
    // Runs an operation on the event file; true when it failed and the failure was shown.
    bool reportsFailure(const std::function<void()>& fileOperation);

    EventModel& m_model;
    Session& m_session;
    Prompts& m_prompts;
    PageHost& m_pages;
    QMenu* m_recentMenu = nullptr;
};

// The name the file dialog proposes: "Swiss", the current round with at least three digits,
// ".sbk".
QString DefaultFileName(const EventModel& model);

} // namespace quorvane::ui

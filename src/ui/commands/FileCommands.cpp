#include "ui/commands/FileCommands.h"

#include "engine/EventFile.h"
#include "engine/Model.h"
#include "ui/commands/PageHost.h"
#include "ui/common/SampleEvent.h"
#include "ui/common/SystemPath.h"
#include "ui/prompts/Prompts.h"
#include "ui/session/Session.h"
#include "ui/session/Settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <memory>

namespace quorvane::ui {

namespace {

// The model is too large for the stack: the empty event is made on the heap.
void clearEvent(EventModel& model) {
    model = *std::make_unique<EventModel>();
}

} // namespace

QString DefaultFileName(const EventModel& model) {
    QString round = QString::number(model.CurrentRound);
    while (round.size() < 3) {
        round.prepend(QLatin1Char('0'));
    }
    return QStringLiteral("Swiss") + round + QStringLiteral(".sbk");
}

FileCommands::FileCommands(EventModel& model, Session& session, Prompts& prompts, PageHost& pages,
                           QObject* parent)
    : QObject(parent), m_model(model), m_session(session), m_prompts(prompts), m_pages(pages) {}

// The copy is read once to be described and again, into the event, to be restored. A copy that
// cannot be read is reported and dropped, so that it is not offered again at every start.
// Discarding is asked once more; a No there brings the offer back.
void FileCommands::offerRecovery(const QDateTime& left) {
    const auto copy = std::make_unique<EventModel>();
    const std::string path = systemPath(m_session.recoveryPath());
    if (reportsFailure([&] { LoadEvent(*copy, path); })) {
        m_session.discard();
        return;
    }
    const QString question = tr("Restore the unsaved event from %1?\n\n%2")
                                 .arg(QLocale().toString(left, QLocale::ShortFormat),
                                      recoveryDescription(*copy, m_session.recoverySource()));
    for (;;) {
        switch (m_prompts.askRecovery(question)) {
        case RecoveryChoice::Restore:
            if (reportsFailure([&] { LoadEvent(m_model, path); })) {
                m_session.discard();
                return;
            }
            m_session.restoredFromRecovery();
            m_pages.ShowCurrentPage();
            return;
        case RecoveryChoice::Discard:
            if (m_prompts.askYesNo(tr("Discard the unsaved event for good? It cannot be brought "
                                      "back."))) {
                m_session.discard();
                return;
            }
            break;
        case RecoveryChoice::NotNow:
            m_session.keepLeftOver();
            return;
        }
    }
}

// The event's name and date, how many of its rounds are scored, and the file it came from.
QString FileCommands::recoveryDescription(const EventModel& copy, const QString& source) {
    int scored = 0;
    for (int r = 1; r <= copy.NRoundsToPlay; ++r) {
        scored += copy.RoundList[r].ScoresDone ? 1 : 0;
    }
    const QString event = tr("%1, %2: %3 of %4 rounds scored")
                              .arg(QString::fromStdString(copy.EventNameStr),
                                   QString::fromStdString(copy.EventDateStr),
                                   QString::number(scored), QString::number(copy.NRoundsToPlay));
    return source.isEmpty() ? tr("%1; never saved to a file.").arg(event)
                            : tr("%1; last saved to or opened from %2.").arg(event, source);
}

// Saving and opening put the file at the head of the list.
void FileCommands::showRecentFilesIn(QMenu* menu) {
    m_recentMenu = menu;
    rebuildRecentMenu();
    connect(&m_session, &Session::stateChanged, this, &FileCommands::rebuildRecentMenu);
}

void FileCommands::rebuildRecentMenu() {
    m_recentMenu->clear();
    const QStringList files = m_session.settings().recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString& path = files[i];
        auto* action = m_recentMenu->addAction(tr("&%1 %2").arg(QString::number(i + 1), path));
        action->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    m_recentMenu->setEnabled(!files.isEmpty());
}

bool FileCommands::settleUnsavedChanges() {
    m_session.checkpoint();
    if (!m_session.isModified()) {
        return true;
    }
    switch (m_prompts.askSaveChanges(
        tr("The event has changes that have not been saved. Save them first?"))) {
    case SaveChoice::Save:
        return saveEvent(false);
    case SaveChoice::Discard:
        m_session.discard();
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

// Once the event has a file, Save writes to it without asking, as a director saving between
// rounds expects; Save As, or Save before there is a file, asks where. A failure of the file is
// shown as an error and ends the command without the success message.
// The file is chosen before the page is read back, so that a cancelled dialog changes nothing.
bool FileCommands::saveEvent(bool chooseFile) {
    QString path = m_session.currentFile();
    if (chooseFile || path.isEmpty()) {
        const QString current = QFileInfo(m_session.currentFile()).fileName();
        const std::optional<QString> file =
            m_prompts.chooseFile({FileDialogKind::Save, m_session.startFolder(),
                                  current.isEmpty() ? DefaultFileName(m_model) : current});
        if (!file) {
            return false;
        }
        path = *file;
    }
    m_pages.readBackShownPage();
    if (reportsFailure([&] { SaveEvent(m_model, systemPath(path)); })) {
        return false;
    }
    m_session.savedTo(path);
    m_prompts.announce(tr("OK, all information has been saved to %1").arg(path));
    return true;
}

void FileCommands::save() {
    saveEvent(false);
}

void FileCommands::saveAs() {
    saveEvent(true);
}

void FileCommands::open() {
    if (!settleUnsavedChanges()) {
        return;
    }
    const std::optional<QString> file =
        m_prompts.chooseFile({FileDialogKind::Open, m_session.startFolder(), QString()});
    if (!file) {
        m_prompts.announce(tr("No information reloaded."));
        return;
    }
    loadEventFile(*file);
}

bool FileCommands::openFile(const QString& path) {
    return settleUnsavedChanges() && loadEventFile(path);
}

// On a failure the model and the page keep what they had, as the reader changes nothing then.
bool FileCommands::loadEventFile(const QString& path) {
    if (reportsFailure([&] { LoadEvent(m_model, systemPath(path)); })) {
        return false;
    }
    m_session.loadedFrom(path);
    m_prompts.announce(tr("OK, all information has been reloaded from %1").arg(path));
    m_pages.ShowCurrentPage();
    return true;
}

bool FileCommands::startAfresh() {
    if (!settleUnsavedChanges()) {
        return false;
    }
    clearEvent(m_model);
    m_session.beganUntitled();
    return true;
}

void FileCommands::openSampleEvent() {
    const QString sample = sampleEventFile(QCoreApplication::applicationDirPath());
    if (sample.isEmpty()) {
        m_prompts.reportError(
            tr("The sample event is not installed: it belongs at %1.")
                .arg(sampleEventPlaces(QCoreApplication::applicationDirPath()).constFirst()));
        return;
    }
    openUntitledCopy(sample);
}

bool FileCommands::openUntitledCopy(const QString& path) {
    if (!settleUnsavedChanges() || reportsFailure([&] { LoadEvent(m_model, systemPath(path)); })) {
        return false;
    }
    m_session.beganUntitled();
    m_pages.ShowCurrentPage();
    return true;
}

void FileCommands::openRecent(const QString& path) {
    if (!QFileInfo::exists(path)) {
        m_session.settings().removeRecentFile(path);
        rebuildRecentMenu();
        m_prompts.showMessage(tr("The file %1 no longer exists; it has been taken off the list "
                                 "of recent files.")
                                  .arg(path));
        return;
    }
    openFile(path);
}

// The event file's errors are complete sentences naming the file and the line.
bool FileCommands::reportsFailure(const std::function<void()>& fileOperation) {
    try {
        fileOperation();
    } catch (const std::exception& failure) {
        m_prompts.reportError(QString::fromStdString(failure.what()));
        return true;
    }
    return false;
}

} // namespace quorvane::ui

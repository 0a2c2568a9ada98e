#pragma once

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>
#include <utility>

namespace quorvane {
struct EventModel;
}

namespace quorvane::serve {

// The event of one file, read again whenever the file changes on disk, as a results screen in
// the club room follows the director's saves. A save writes a new file and renames it over
// the old one, which ends the watch on the old file: the watch is taken up again on the new
// one, and the folder is watched too, for a file removed and then written anew. A file that
// fails to load leaves the event as it was loaded last.
class WatchedEventFile : public QObject {
    Q_OBJECT

public:
    explicit WatchedEventFile(QString path, QObject* parent = nullptr);
    ~WatchedEventFile() override;

    // Loads the file and starts watching it; the reason in a sentence when it cannot be loaded.
    std::optional<QString> load();
    const EventModel& model() const { return *m_model; }
    const QString& path() const { return m_path; }

signals:
    // The event has been read again from the file.
    void reloaded();
    // The file changed but could not be read; the event is kept as it was.
    void reloadFailed(const QString& reason);

private:
    void fileChanged();
    void folderChanged();
    void reload();
    void watch();
    // The load's failure in a sentence, and whether it is worth trying again.
    struct Failure {
        QString reason;
        bool passing;
    };
    std::optional<Failure> tryLoad();
    // When and how large the file was at the last attempt to load it.
    std::pair<QDateTime, qint64> stamp() const;

    QString m_path;
    std::unique_ptr<EventModel> m_model;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QTimer m_retry;
    bool m_retrying = false; // the failure has been reported once already
    std::pair<QDateTime, qint64> m_loaded;
};

} // namespace quorvane::serve

#include "serve/WatchedEventFile.h"

#include "engine/EventFile.h"
#include "engine/Model.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <new>

namespace quorvane::serve {

namespace {

// A save by another program may come as several changes in a row; reading once they have
// stopped for this long reads the file whole.
constexpr auto SettleTime = std::chrono::milliseconds(200);
constexpr auto RetryTime = std::chrono::seconds(1);

} // namespace

WatchedEventFile::WatchedEventFile(QString path, QObject* parent)
    : QObject(parent), m_path(QFileInfo(path).absoluteFilePath()),
      m_model(std::make_unique<EventModel>()) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleTime);
    m_settle.callOnTimeout(this, &WatchedEventFile::reload);
    m_retry.setSingleShot(true);
    m_retry.setInterval(RetryTime);
    m_retry.callOnTimeout(this, &WatchedEventFile::reload);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &WatchedEventFile::fileChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &WatchedEventFile::folderChanged);
}

WatchedEventFile::~WatchedEventFile() = default;

std::pair<QDateTime, qint64> WatchedEventFile::stamp() const {
    const QFileInfo file(m_path);
    return {file.lastModified(), file.exists() ? file.size() : -1};
}

std::optional<WatchedEventFile::Failure> WatchedEventFile::tryLoad() {
    m_loaded = stamp();
    try {
        auto fresh = std::make_unique<EventModel>();
        LoadEvent(*fresh, QFile::encodeName(m_path).toStdString());
        *m_model = *fresh;
    } catch (const EventFileError& error) {
        // A fault on a line is in the file and stays until the next save; one on no line is
        // the system's.
        return Failure{QString::fromStdString(error.what()), error.line() == 0};
    } catch (const std::bad_alloc&) {
        return Failure{QCoreApplication::translate("quorvane::serve::WatchedEventFile",
                                                   "There was not enough memory to read %1.")
                           .arg(m_path),
                       true};
    }
    watch();
    return std::nullopt;
}

std::optional<QString> WatchedEventFile::load() {
    const auto failure = tryLoad();
    return failure ? std::optional(failure->reason) : std::nullopt;
}

void WatchedEventFile::watch() {
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!m_watcher.directories().contains(folder)) {
        m_watcher.addPath(folder);
    }
    if (!m_watcher.files().contains(m_path) && QFileInfo::exists(m_path)) {
        m_watcher.addPath(m_path);
    }
}

void WatchedEventFile::fileChanged() {
    watch();
    m_settle.start();
}

// Other files in the folder come and go, the save's own temporary file among them; only a
// change to this file's time or size is a change of the event.
void WatchedEventFile::folderChanged() {
    watch();
    if (stamp() != m_loaded) {
        m_settle.start();
    }
}

void WatchedEventFile::reload() {
    watch();
    if (!QFileInfo::exists(m_path)) {
        return; // gone for now; the folder's watch sees it come back
    }
    m_retry.stop();
    if (const auto failure = tryLoad()) {
        if (!m_retrying) {
            emit reloadFailed(failure->reason);
        }
        m_retrying = failure->passing;
        if (m_retrying) {
            m_retry.start();
        }
        return;
    }
    m_retrying = false;
    emit reloaded();
}

} // namespace quorvane::serve

#include "ui/session/RecoveryFile.h"

#include "engine/EventFile.h"
#include "ui/common/SystemPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

namespace quorvane::ui {

namespace {

// Far beyond any path; a note grown past it is no note of this program's.
constexpr qint64 MaxSourceNote = 64 * 1024;

} // namespace

RecoveryFile::RecoveryFile(const QString& folder) : m_folder(folder) {
    if (!QDir().mkpath(folder)) {
        return;
    }
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("recovery.lock")));
    // Only a lock whose program has ended is stale, however long a run lasts.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
    }
}

RecoveryFile::~RecoveryFile() = default;

QString RecoveryFile::path() const {
    return QDir(m_folder).filePath(QStringLiteral("unsaved-event.sbk"));
}

std::optional<QDateTime> RecoveryFile::leftOver() const {
    const QFileInfo file(path());
    if (!isOwned() || !file.isFile()) {
        return std::nullopt;
    }
    return file.lastModified();
}

void RecoveryFile::write(const EventModel& model) const {
    if (isOwned()) {
        SaveEvent(model, systemPath(path()));
    }
}

QString RecoveryFile::sourcePath() const {
    return QDir(m_folder).filePath(QStringLiteral("unsaved-event.source"));
}

// A note that cannot be written costs the offer only the file's name.
void RecoveryFile::noteSource(const QString& eventFile) const {
    if (!isOwned()) {
        return;
    }
    QSaveFile note(sourcePath());
    if (note.open(QIODevice::WriteOnly)) {
        note.write(eventFile.toUtf8());
        note.commit();
    }
}

QString RecoveryFile::source() const {
    QFile note(sourcePath());
    if (!isOwned() || !note.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(note.read(MaxSourceNote));
}

void RecoveryFile::remove() const {
    if (isOwned()) {
        QFile::remove(path());
        QFile::remove(sourcePath());
    }
}

} // namespace quorvane::ui

#include "ui/session/RecoveryFile.h"

#include "engine/EventFile.h"
#include "ui/common/SystemPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace quorvane::ui {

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

void RecoveryFile::remove() const {
    if (isOwned()) {
        QFile::remove(path());
    }
}

} // namespace quorvane::ui

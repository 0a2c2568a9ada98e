/*
 * Tracks whether the event differs from what was last saved, and keeps a recovery copy while it
 * does. checkpoint takes the model's fingerprint into m_last; updateModified compares its contents
 * with m_savedContents and adds m_typed, which marks input not yet read back. The timer or a
 * checkpoint after scoring asks the recovery writer for a copy when the contents are neither saved
 * nor already copied or requested. Saving, loading, starting afresh or returning to the saved
 * contents removes the copy.
 */
#include "ui/session/Session.h"

#include "ui/session/RecoveryFile.h"
#include "ui/session/RecoveryWriter.h"
#include "ui/session/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QtDebug>

namespace quorvane::ui {

// The event counts as saved at the start. m_savedContents is initialised from m_last, so m_last
// has to be declared before it in the class.
Session::Session(const EventModel& model, std::unique_ptr<Settings> settings, QObject* parent)
    : QObject(parent), m_model(model), m_snapshots(model), m_settings(std::move(settings)),
      m_last(fingerprintOf(model)), m_savedContents(m_last.contents),
      m_recoveryTimer(new QTimer(this)) {
    m_recoveryTimer->setObjectName(QStringLiteral("RecoveryTimer"));
    m_recoveryTimer->setInterval(RecoveryIntervalMs);
    connect(m_recoveryTimer, &QTimer::timeout, this, &Session::recoveryTimeReached);
}

Session::~Session() = default;

void Session::useSettings(std::unique_ptr<Settings> settings) {
    m_settings = std::move(settings);
}

QString Session::startFolder() const {
    if (!m_currentFile.isEmpty()) {
        const QFileInfo file(m_currentFile);
        // The file's folder may have gone since, for example with a removed drive; the settings
        // then supply one.
        if (file.dir().exists()) {
            return file.absolutePath();
        }
    }
    return m_settings->lastFolderElseDocuments();
}

void Session::checkpoint(Checkpoint kind) {
    const EventFingerprint now = fingerprintOf(m_model);
    // The comparison includes the current round, so moving from round 2 to 3 emits eventChanged,
    // yet leaves the event unmodified because updateModified looks at the contents alone.
    if (now != m_last) {
        m_last = now;
        emit eventChanged();
    }
    updateModified();
    if (kind == Checkpoint::AfterScoring) {
        writeRecoveryIfBehind();
    }
}

void Session::markTyped() {
    if (!m_typed) {
        m_typed = true;
        updateModified();
    }
}

void Session::pageReadBack() {
    // m_modified is left for the next checkpoint to settle. Updating it here would use the old
    // fingerprint, and could remove the recovery copy before the values just read are counted.
    m_typed = false;
}

void Session::updateModified() {
    const bool modified = m_typed || m_savedContents != m_last.contents;
    if (!modified) {
        // Runs whether or not the flag changes, so putting a changed score back to its saved value
        // also drops the copy.
        removeRecovery();
    }
    if (modified != m_modified) {
        m_modified = modified;
        emit stateChanged();
    }
}

// The model and the file must already agree, since the model's present contents become the saved
// ones. stateChanged is emitted even if the modified flag was clear, as the path may be new.
void Session::setClean(const QString& path) {
    m_currentFile = path;
    m_settings->addRecentFile(path);
    m_settings->setLastFolder(QFileInfo(path).absolutePath());
    markNothingToSave();
    emit stateChanged();
}

void Session::markNothingToSave() {
    m_last = fingerprintOf(m_model);
    m_savedContents = m_last.contents;
    m_typed = false;
    m_modified = false;
    discard();
}

void Session::beganUntitled() {
    m_currentFile.clear();
    markNothingToSave();
    emit stateChanged();
    emit eventReplaced();
    emit eventChanged();
}

void Session::savedTo(const QString& path) {
    setClean(path);
}

void Session::loadedFrom(const QString& path) {
    setClean(path);
    emit eventReplaced();
    emit eventChanged();
}

void Session::discard() {
    removeRecovery();
}

// A write under way is given up first, or it would bring the file back.
void Session::removeRecovery() {
    if (m_recoveryWriter) {
        m_recoveryWriter->stop();
    }
    if (m_recovery) {
        m_recovery->remove();
    }
    // With the marks kept, the same contents coming up again would be taken as copied and never
    // written.
    m_recoveryContents.reset();
    m_recoveryRequested.reset();
}

std::optional<QDateTime> Session::startRecovery(const QString& folder) {
    m_recoveryWriter.reset(); // it writes the file about to be replaced
    m_recovery = std::make_unique<RecoveryFile>(folder);
    // m_recovery stays set here, but without a writer writeRecoveryIfBehind returns at once.
    if (!m_recovery->isOwned()) {
        qWarning("Another copy of the program keeps the recovery file in %s; this one keeps none.",
                 qUtf8Printable(folder));
        return std::nullopt;
    }
    m_recoveryWriter = std::make_unique<RecoveryWriter>(m_snapshots, *m_recovery);
    connect(m_recoveryWriter.get(), &RecoveryWriter::written, this,
            [this](std::uint64_t contents) { m_recoveryContents = contents; });
    connect(m_recoveryWriter.get(), &RecoveryWriter::notWritten, this,
            &Session::recoveryNotWritten);
    m_recoveryTimer->start();
    // A file found here lasts only until the next checkpoint of an unmodified event or the next
    // discard, so its fate has to be settled before then.
    return m_recovery->leftOver();
}

QString Session::recoveryPath() const {
    return m_recovery ? m_recovery->path() : QString();
}

QString Session::recoverySource() const {
    return m_recovery ? m_recovery->source() : QString();
}

void Session::keepLeftOver() {
    qWarning("The unsaved event left by an earlier run is kept for the next start; this run keeps "
             "no recovery copy of its own.");
    m_recoveryTimer->stop();
    m_recoveryWriter.reset(); // it writes through the file given up next
    // With the object gone, removeRecovery can no longer reach the file, so later saves leave it
    // in place. Its lock is released as well.
    m_recovery.reset();
}

void Session::restoredFromRecovery() {
    m_currentFile.clear();
    m_last = fingerprintOf(m_model);
    // An empty optional equals no fingerprint, so the event stays modified until it is saved.
    m_savedContents.reset();
    // The file already holds this event, so no write is requested until the contents change.
    m_recoveryContents = m_last.contents;
    m_typed = false;
    updateModified();
    emit stateChanged();
    emit eventReplaced();
    emit eventChanged();
}

void Session::recoveryTimeReached() {
    if (m_typed) {
        // A directly connected slot runs before emit returns, so a checkpoint it takes brings the
        // typed values into m_last for the write below.
        emit typingWantedInRecovery();
    }
    writeRecoveryIfBehind();
}

void Session::writeRecoveryIfBehind() {
    // The requested mark stops a timer tick from asking again for contents still being written;
    // newer contents differ from it and go through.
    if (!m_recoveryWriter || m_savedContents == m_last.contents ||
        m_recoveryContents == m_last.contents || m_recoveryRequested == m_last.contents) {
        return;
    }
    m_recoveryRequested = m_last.contents;
    m_recovery->noteSource(m_currentFile);
    m_recoveryWriter->write(m_last.contents);
}

// A copy that cannot be written is no reason to stop the director's work; the copy is a safety
// net, and the event itself is saved with its own messages. The next checkpoint or the timer
// tries again.
void Session::recoveryNotWritten(const QString& reason) {
    if (!reason.isEmpty()) {
        qWarning("Cannot write the recovery file: %s", qUtf8Printable(reason));
    }
    // Left set, this mark would block another request for the same contents.
    m_recoveryRequested.reset();
}

} // namespace quorvane::ui

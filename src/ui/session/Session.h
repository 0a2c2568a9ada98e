#pragma once

#include "serve/EventSnapshots.h"
#include "ui/session/EventFingerprint.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

namespace quorvane {
struct EventModel;
}

namespace quorvane::ui {

class RecoveryFile;
class RecoveryWriter;
class Settings;

// The window's state around the event: the file it belongs to, whether it has changes not yet
// saved, the recovery copy kept while it has, and the settings remembered between runs.
//
// Changes are found without the pages' help: at each checkpoint (a page left, a page's button,
// a round stepped) the model's fingerprint is compared with the one it had when last saved or
// loaded; typing on a page counts at once, until the page is read back. A change undone before
// the next checkpoint is no change.
class Session : public QObject {
    Q_OBJECT

public:
    // Checkpoints after which the recovery copy is brought up to date at once, not only by the
    // timer.
    enum class Checkpoint { Ordinary, AfterScoring };

    static constexpr int RecoveryIntervalMs = 2 * 60 * 1000;

    Session(const EventModel& model, std::unique_ptr<Settings> settings, QObject* parent = nullptr);
    ~Session() override;

    Settings& settings() { return *m_settings; }
    // The copies of the event made for the recovery copy and the live results alike.
    serve::EventSnapshots& snapshots() { return m_snapshots; }
    void useSettings(std::unique_ptr<Settings> settings);

    // The event file the event was last opened from or saved to; empty when none.
    const QString& currentFile() const { return m_currentFile; }
    bool isModified() const { return m_modified; }
    // Where a file dialog for this event starts: the current file's folder, else the last
    // folder used, else Documents.
    QString startFolder() const;

    void checkpoint(Checkpoint kind = Checkpoint::Ordinary);
    // The director has typed on a page what the model does not hold yet.
    void markTyped();
    // The page typed on has been read back into the model: what it held now counts only as far
    // as it changed the model.
    void pageReadBack();

    // The event now in the model is the one in that file.
    void savedTo(const QString& path);
    void loadedFrom(const QString& path);
    // The event now in the model belongs to no file and has nothing to save: a new event, or a
    // copy of one that must never be written over. Like a load, it starts a history of its own.
    void beganUntitled();
    // The unsaved changes are given up, or the left-over copy is not wanted: the recovery copy
    // goes.
    void discard();

    // Keeps a recovery copy in that folder from now on; gives the time of a copy left there by
    // a run that ended with unsaved changes, if there is one.
    std::optional<QDateTime> startRecovery(const QString& folder);
    QString recoveryPath() const;
    // The event file the left-over copy's event came from; empty when none is known.
    QString recoverySource() const;
    // The left-over copy is kept for the next start: this run writes no copy of its own over it.
    void keepLeftOver();
    // The left-over copy, now loaded, is the event with unsaved changes and no file.
    void restoredFromRecovery();

signals:
    // The file or the modified mark changed.
    void stateChanged();
    // The model's event changed (found at a checkpoint, or by loading).
    void eventChanged();
    // Another event took the model's place: one loaded or restored.
    void eventReplaced();
    // The recovery copy is due while typing on a page has not been read back: a slot connected
    // here reads it into the model, and the copy is written after it returns.
    void typingWantedInRecovery();

private:
    void setClean(const QString& path);
    void markNothingToSave();
    void updateModified();
    void writeRecoveryIfBehind();
    void removeRecovery();
    void recoveryNotWritten(const QString& reason);
    void recoveryTimeReached();

    const EventModel& m_model;
    serve::EventSnapshots m_snapshots; // outlives the recovery writer that asks for them
    std::unique_ptr<Settings> m_settings;
    QString m_currentFile;
    EventFingerprint m_last;                      // at the latest checkpoint
    std::optional<std::uint64_t> m_savedContents; // none: it always needs saving
    bool m_typed = false;
    bool m_modified = false;
    std::unique_ptr<RecoveryFile> m_recovery;
    std::unique_ptr<RecoveryWriter> m_recoveryWriter; // ends before the file it writes
    std::optional<std::uint64_t> m_recoveryContents;  // what the recovery copy holds
    std::optional<std::uint64_t> m_recoveryRequested; // what it is being brought to
    QTimer* m_recoveryTimer;                          // named "RecoveryTimer"
};

} // namespace quorvane::ui

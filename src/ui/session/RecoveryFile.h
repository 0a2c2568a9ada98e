#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

class QLockFile;

namespace quorvane {
struct EventModel;
}

namespace quorvane::ui {

// The copy of an event with unsaved changes that a run keeps in the user's data folder, so that
// the next run can offer it back when this one ends without saving (a crash, a power cut). One
// running copy of the program owns the folder's recovery file at a time; another finds it
// taken and keeps none, rather than offer or overwrite the first one's.
class RecoveryFile {
public:
    explicit RecoveryFile(const QString& folder);
    ~RecoveryFile();

    // Whether this run owns the recovery file.
    bool isOwned() const { return m_lock != nullptr; }
    QString path() const;
    // When the file found there was last written; none when there is none (or not owned).
    std::optional<QDateTime> leftOver() const;
    // Writes the event through the event file's writer, which replaces the file whole or not
    // at all; throws its error when the folder cannot take it.
    void write(const EventModel& model) const;
    // The event file the copy's event was last opened from or saved to, noted beside the copy
    // so that the offer can name it; empty for an event never in a file.
    void noteSource(const QString& eventFile) const;
    QString source() const;
    void remove() const;

private:
    QString sourcePath() const;

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace quorvane::ui

#pragma once

#include "serve/EventSnapshots.h"

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <cstdint>
#include <memory>
#include <optional>

namespace quorvane {
struct EventModel;
}

namespace quorvane::ui {

class RecoveryFile;

// Brings the recovery copy up to date without holding up the window: at the largest event the
// copy is a 40 MB file, a tenth of a second to write and sync, due just as a round is scored and
// its results are about to show. The copy is written from a snapshot of the event (made without
// holding up the window, and shared with the live results) on a thread of its own. A snapshot
// that does not match the event it was asked for (the event changed while it was being made)
// is not written; the next request writes the event as it then is.
class RecoveryWriter : public QObject {
    Q_OBJECT

public:
    RecoveryWriter(serve::EventSnapshots& snapshots, const RecoveryFile& file,
                   QObject* parent = nullptr);
    // Waits for a write under way: the file is then whole, old or new.
    ~RecoveryWriter() override;

    // The event as it is now, whose fingerprint's contents are given, is to be the copy; a
    // request while another is under way takes its place.
    void write(std::uint64_t contents);
    // Gives up what is under way, waiting for a write already started to end, so that the
    // file can be removed without a late write bringing it back.
    void stop();

signals:
    // The file holds the event of those contents.
    void written(std::uint64_t contents);
    // The file was left as it was: the copy did not match its request (no reason), or the
    // folder would not take it.
    void notWritten(const QString& reason);

private:
    void snapshotTaken(const std::shared_ptr<const EventModel>& snapshot);
    void startWriting();
    void writingEnded(int generation, std::uint64_t contents, bool matched, const QString& failure);

    serve::EventSnapshots& m_snapshots;
    const RecoveryFile& m_file;
    std::uint64_t m_wantedContents = 0;
    bool m_waiting = false;                   // a request waits for its snapshot
    std::shared_ptr<const EventModel> m_next; // taken, waiting for the writer
    std::uint64_t m_nextContents = 0;
    bool m_busy = false;  // a write is under way
    int m_generation = 0; // tells a write that ends from one given up
    QThreadPool m_writer;
};

} // namespace quorvane::ui

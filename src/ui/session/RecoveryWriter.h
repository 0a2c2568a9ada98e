#pragma once

#include "engine/ModelSnapshot.h"

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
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
// its results are about to show. The event is copied on the window's thread a piece at a time
// with the event loop running between the pieces, and the copy is written on a thread of its
// own. A copy that does not match the event it was asked for (the event changed while it was
// being made) is not written; the next request writes the event as it then is.
class RecoveryWriter : public QObject {
    Q_OBJECT

public:
    RecoveryWriter(const EventModel& model, const RecoveryFile& file, QObject* parent = nullptr);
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
    void makeRoom();
    void roomMade(const std::shared_ptr<EventModel>& room);
    void copySlice();
    void startWriting();
    void writingEnded(int generation, std::uint64_t contents, bool matched, const QString& failure);

    const EventModel& m_model;
    const RecoveryFile& m_file;
    ModelSnapshot m_snapshot;
    std::shared_ptr<EventModel> m_copy;    // made on the window's thread
    std::shared_ptr<EventModel> m_writing; // the writer's alone while it writes
    std::uint64_t m_copyContents = 0;
    bool m_makingRoom = false;
    bool m_copying = false;
    bool m_copyReady = false;
    bool m_busy = false;  // a write is under way
    int m_generation = 0; // tells a write that ends from one given up
    QTimer m_slice;
    QThreadPool m_writer;
};

} // namespace quorvane::ui

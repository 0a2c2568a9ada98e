#include "ui/session/RecoveryWriter.h"

#include "engine/Model.h"
#include "ui/session/EventFingerprint.h"
#include "ui/session/RecoveryFile.h"

#include <exception>

namespace quorvane::ui {

RecoveryWriter::RecoveryWriter(serve::EventSnapshots& snapshots, const RecoveryFile& file,
                               QObject* parent)
    : QObject(parent), m_snapshots(snapshots), m_file(file) {
    m_writer.setMaxThreadCount(1);
    connect(&m_snapshots, &serve::EventSnapshots::taken, this, &RecoveryWriter::snapshotTaken);
}

RecoveryWriter::~RecoveryWriter() {
    m_writer.waitForDone();
}

void RecoveryWriter::write(std::uint64_t contents) {
    m_wantedContents = contents;
    m_waiting = true;
    m_snapshots.request();
}

void RecoveryWriter::stop() {
    m_waiting = false;
    m_next.reset();
    m_writer.waitForDone();
    m_busy = false;
    ++m_generation;
}

// Any snapshot taken after the request is of the event as it was then or later.
void RecoveryWriter::snapshotTaken(const std::shared_ptr<const EventModel>& snapshot) {
    if (!m_waiting) {
        return;
    }
    m_waiting = false;
    m_next = snapshot;
    m_nextContents = m_wantedContents;
    if (!m_busy) {
        startWriting();
    }
}

// The snapshot is checked against the event it was asked for on the writer's thread: its
// fingerprint takes milliseconds at the largest event. The writer lets go of it there too.
void RecoveryWriter::startWriting() {
    m_busy = true;
    const int generation = m_generation;
    const std::uint64_t contents = m_nextContents;
    m_writer.start([this, generation, contents, writing = std::move(m_next)] {
        const bool matched = fingerprintOf(*writing).contents == contents;
        QString failure;
        if (matched) {
            try {
                m_file.write(*writing);
            } catch (const std::exception& error) {
                failure = QString::fromLocal8Bit(error.what());
            }
        }
        QMetaObject::invokeMethod(
            this,
            [this, generation, contents, matched, failure] {
                writingEnded(generation, contents, matched, failure);
            },
            Qt::QueuedConnection);
    });
    m_next.reset();
}

void RecoveryWriter::writingEnded(int generation, std::uint64_t contents, bool matched,
                                  const QString& failure) {
    if (generation != m_generation) {
        return; // given up: stop() has already waited for it
    }
    m_busy = false;
    if (matched && failure.isEmpty()) {
        emit written(contents);
    } else {
        emit notWritten(failure);
    }
    if (m_next) {
        startWriting();
    }
}

} // namespace quorvane::ui

#include "ui/session/RecoveryWriter.h"

#include "engine/Model.h"
#include "ui/session/EventFingerprint.h"
#include "ui/session/RecoveryFile.h"

#include <chrono>
#include <exception>

namespace quorvane::ui {

namespace {

// The longest the window's thread copies at a time.
constexpr auto SliceBudget = std::chrono::milliseconds(1);

} // namespace

RecoveryWriter::RecoveryWriter(const EventModel& model, const RecoveryFile& file, QObject* parent)
    : QObject(parent), m_model(model), m_file(file) {
    m_slice.setSingleShot(true);
    m_slice.setInterval(0);
    connect(&m_slice, &QTimer::timeout, this, &RecoveryWriter::copySlice);
    m_writer.setMaxThreadCount(1);
}

RecoveryWriter::~RecoveryWriter() {
    m_writer.waitForDone();
}

void RecoveryWriter::write(std::uint64_t contents) {
    m_copyContents = contents;
    m_copyReady = false;
    m_copying = true;
    if (!m_copy) {
        makeRoom();
        return; // the copy begins once its room is made
    }
    m_snapshot.begin(m_model, *m_copy);
    m_slice.start();
}

// The room for a copy is 40 MB, made zero: made on the writer's thread when first needed,
// neither at the program's start nor while a page waits.
void RecoveryWriter::makeRoom() {
    if (m_makingRoom) {
        return;
    }
    m_makingRoom = true;
    m_writer.start([this] {
        auto room = std::make_shared<EventModel>();
        QMetaObject::invokeMethod(
            this, [this, room] { roomMade(room); }, Qt::QueuedConnection);
    });
}

void RecoveryWriter::roomMade(const std::shared_ptr<EventModel>& room) {
    m_makingRoom = false;
    if (!m_copy) {
        m_copy = room;
    }
    if (m_copying) {
        m_snapshot.begin(m_model, *m_copy);
        m_slice.start();
    }
}

void RecoveryWriter::stop() {
    m_slice.stop();
    m_copying = false;
    m_copyReady = false;
    m_writer.waitForDone();
    m_busy = false;
    ++m_generation;
}

void RecoveryWriter::copySlice() {
    if (!m_copying) {
        return;
    }
    const bool complete = m_snapshot.copyFor(SliceBudget);
    if (!complete) {
        m_slice.start();
        return;
    }
    m_copying = false;
    m_copyReady = true;
    if (!m_busy) {
        startWriting();
    }
}

// The copy is checked against the event it was asked for on the writer's thread too: its
// fingerprint takes milliseconds at the largest event.
void RecoveryWriter::startWriting() {
    std::swap(m_copy, m_writing);
    m_copyReady = false;
    m_busy = true;
    const int generation = m_generation;
    const std::uint64_t contents = m_copyContents;
    m_writer.start([this, generation, contents] {
        const bool matched = fingerprintOf(*m_writing).contents == contents;
        QString failure;
        if (matched) {
            try {
                m_file.write(*m_writing);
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
    if (m_copyReady) {
        startWriting();
    }
}

} // namespace quorvane::ui

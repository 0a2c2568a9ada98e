// The recovery copy is written from a snapshot of the event on a thread of its own; what it
// writes must be the event it was asked for, whole, and nothing once it is stopped.

#include "engine/EventFile.h"
#include "engine/Model.h"
#include "serve/EventSnapshots.h"
#include "ui/session/EventFingerprint.h"
#include "ui/session/RecoveryFile.h"
#include "ui/session/RecoveryWriter.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using quorvane::EventModel;
using quorvane::ui::RecoveryFile;
using quorvane::ui::RecoveryWriter;
using namespace Qt::Literals::StringLiterals;

namespace {

std::unique_ptr<EventModel> smallEvent() {
    auto model = std::make_unique<EventModel>();
    model->EventNameStr = "Club Swiss";
    model->NPairs = 4;
    model->NTables = 2;
    model->NBdsPerRound = 2;
    model->NRoundsToPlay = 2;
    model->RoundList[2].RawScore[1][1] = 420;
    return model;
}

std::uint64_t contentsOf(const EventModel& model) {
    return quorvane::ui::fingerprintOf(model).contents;
}

// A small event, a recovery file of its own in the folder, and the writer between them.
struct Writing {
    explicit Writing(const QString& folder) : file(folder), writer(snapshots, file) {}
    void request() { writer.write(contentsOf(*model)); }

    std::unique_ptr<EventModel> model = smallEvent();
    quorvane::serve::EventSnapshots snapshots{*model};
    RecoveryFile file;
    RecoveryWriter writer;
};

} // namespace

class RecoveryWriterTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    void writesTheEventAskedFor() {
        Writing w(m_folder.filePath(u"written"_s));
        QVERIFY(w.file.isOwned());
        QSignalSpy written(&w.writer, &RecoveryWriter::written);
        w.request();
        QVERIFY(written.wait());
        QCOMPARE(written.first().first().value<std::uint64_t>(), contentsOf(*w.model));
        const auto read = std::make_unique<EventModel>();
        quorvane::LoadEvent(*read, QFile::encodeName(w.file.path()).toStdString());
        QCOMPARE(quorvane::eventFileText(*read), quorvane::eventFileText(*w.model));
    }

    // The event changed after the request and before its copy was made: the copy is not the
    // event asked for, and the file is left alone.
    void aCopyThatIsNotTheEventAskedForIsNotWritten() {
        Writing w(m_folder.filePath(u"changed"_s));
        QSignalSpy notWritten(&w.writer, &RecoveryWriter::notWritten);
        w.request();
        w.model->RoundList[2].RawScore[1][1] = 450;
        QVERIFY(notWritten.wait());
        QCOMPARE(notWritten.first().first().toString(), QString());
        QVERIFY(!QFile::exists(w.file.path()));
    }

    // A folder that takes no file gives its reason.
    void aFolderThatTakesNoFileIsReported() {
        Writing w(m_folder.filePath(u"gone"_s));
        QVERIFY(QDir(m_folder.filePath(u"gone"_s)).removeRecursively());
        QSignalSpy notWritten(&w.writer, &RecoveryWriter::notWritten);
        w.request();
        QVERIFY(notWritten.wait());
        QVERIFY(!notWritten.first().first().toString().isEmpty());
    }

    // Stopped at once, or while writing, nothing lands after stop() returns.
    void nothingIsWrittenOnceStopped() {
        Writing w(m_folder.filePath(u"stopped"_s));
        QSignalSpy written(&w.writer, &RecoveryWriter::written);
        w.request();
        w.writer.stop();
        QFile::remove(w.file.path());
        QTest::qWait(100);
        QVERIFY(!QFile::exists(w.file.path()));
        QVERIFY(written.isEmpty());
    }
};

QTEST_MAIN(RecoveryWriterTest)
#include "recovery_writer_test.moc"

// The file --serve follows, read again after a save even when the first try falls short of
// what the system had to give just then: here the process's open files, all taken.

#include "engine/EventFile.h"
#include "engine/Model.h"
#include "serve/WatchedEventFile.h"
#include "support/SmallEvent.h"
#include "support/SoftOpenFilesLimit.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

using quorvane::test::setSoftOpenFilesLimit;

namespace {

void saveEventNamed(const QString& path, const std::string& name) {
    auto model = smallEvent(6, 2, 2, 4);
    model->EventNameStr = name;
    quorvane::SaveEvent(*model, path.toStdString());
}

// The lowest descriptor free: with the soft limit there, no file can be opened.
int lowestFreeDescriptor() {
    const int probe = ::dup(0);
    ::close(probe);
    return probe;
}

} // namespace

class WatchedEventFileTest : public QObject {
    Q_OBJECT

private slots:
    void aReadShortOfDescriptorsIsTriedAgain() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("The sanitizers' own checks need descriptors of their own, which this test takes.");
#endif
        QTemporaryDir folder;
        const QString file = folder.filePath(u"Swiss001.sbk"_s);
        saveEventNamed(file, "First Swiss");
        quorvane::serve::WatchedEventFile event(file);
        QCOMPARE(event.load(), std::nullopt);
        QSignalSpy failed(&event, &quorvane::serve::WatchedEventFile::reloadFailed);
        QSignalSpy reloaded(&event, &quorvane::serve::WatchedEventFile::reloaded);

        rlimit was{};
        getrlimit(RLIMIT_NOFILE, &was);
        saveEventNamed(file, "Second Swiss");
        setSoftOpenFilesLimit(static_cast<rlim_t>(lowestFreeDescriptor()));
        const bool failedFirst = failed.wait(5'000);
        setSoftOpenFilesLimit(was.rlim_cur);
        QVERIFY(failedFirst);
        QVERIFY2(failed.first().first().toString().contains(u"Swiss001.sbk"_s),
                 qPrintable(failed.first().first().toString()));
        QCOMPARE(event.model().EventNameStr, std::string("First Swiss"));

        // No further change of the file: the retry alone reads it.
        QVERIFY(reloaded.wait(5'000));
        QCOMPARE(event.model().EventNameStr, std::string("Second Swiss"));
        QCOMPARE(failed.size(), 1);
    }

    // A fault in the file's contents is the file's until the next save: no retry.
    void aFileAtFaultIsNotTriedAgain() {
        QTemporaryDir folder;
        const QString file = folder.filePath(u"Swiss001.sbk"_s);
        saveEventNamed(file, "First Swiss");
        quorvane::serve::WatchedEventFile event(file);
        QCOMPARE(event.load(), std::nullopt);
        QSignalSpy failed(&event, &quorvane::serve::WatchedEventFile::reloadFailed);
        QSignalSpy reloaded(&event, &quorvane::serve::WatchedEventFile::reloaded);
        {
            QFile broken(file);
            QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
            broken.write("Name\r\nDate\r\n 12 1001 8 8 1\r\n");
        }
        QVERIFY(failed.wait(5'000));
        QTest::qWait(2'500);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(reloaded.size(), 0);
        QCOMPARE(event.model().EventNameStr, std::string("First Swiss"));
    }
};

QTEST_GUILESS_MAIN(WatchedEventFileTest)
#include "watched_event_file_test.moc"

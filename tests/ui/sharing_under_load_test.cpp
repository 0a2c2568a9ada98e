// The window at the desktop's usual limit of 1024 open files, sharing its live results, while a
// crowd on the network holds more connections than that: Save still writes the event file,
// the window keeps taking input, and the pages show the saved event once the crowd has gone.
// The crowd is this test program run again as a process of its own (--trickle), so that its
// connections count against its own limit, not the window's.

#include "engine/EventFile.h"
#include "serve/LiveResults.h"
#include "support/LoopbackHttp.h"
#include "support/RawConnection.h"
#include "support/SmallEvent.h"
#include "support/WindowHarness.h"
#include "ui/live/LiveResultsControl.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <string_view>
#include <sys/resource.h>
#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int CrowdConnections = 1'100;
constexpr int CrowdAddresses = 50;

// Holds the connections, each sending the start of a request and then a byte every two
// seconds, for the seconds given; says "ready" once they are all open.
int trickle(quint16 port, int seconds) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    std::vector<std::unique_ptr<loopback::RawConnection>> crowd;
    for (int i = 0; i < CrowdConnections; ++i) {
        const QByteArray from = "127.0.6." + QByteArray::number(i % CrowdAddresses + 1);
        crowd.push_back(std::make_unique<loopback::RawConnection>(port, from.constData()));
        crowd.back()->send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (int s = 0; s < seconds; s += 2) {
        for (auto& connection : crowd) {
            connection->send("a");
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    return 0;
}

} // namespace

class SharingUnderLoadTest : public QObject {
    Q_OBJECT

private slots:
    // The window's soft limit as a desktop session gives it; the hard one is left for the
    // crowd's process to raise its own to.
    void initTestCase() {
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &limit), 0);
        QVERIFY2(limit.rlim_max >= 2'500, "the crowd needs 2500 open files");
        limit.rlim_cur = 1024;
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &limit), 0);
    }

    void saveIsWrittenWhileACrowdHoldsConnections() {
        QTemporaryDir folder;
        const QString file = folder.filePath(u"Swiss001.sbk"_s);
        auto event = smallEvent(8, 3, 2, 6);
        event->EventNameStr = "Before the crowd";
        quorvane::SaveEvent(*event, file.toStdString());
        quorvane::test::WindowHarness h;
        QVERIFY(h.start());
        QVERIFY(h.window.openEventFile(file));
        quorvane::serve::LiveResults& live = h.window.liveResults().live();
        QCOMPARE(live.start({0, true}), std::nullopt);
        QNetworkAccessManager client;
        QTRY_VERIFY_WITH_TIMEOUT(
            loopback::fetch(client, live.port(), u"/"_s).body.contains("Before the crowd"), 10'000);

        QProcess crowd;
        crowd.start(QCoreApplication::applicationFilePath(),
                    {u"--trickle"_s, QString::number(live.port()), u"6"_s});
        QVERIFY(crowd.waitForStarted(10'000));
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += crowd.readAllStandardOutput()).contains("ready"), 20'000);
        // The crowd has the connections; the window keeps turning its event loop meanwhile.
        QTest::qWait(1'000);
        QVERIFY(h.showPage(u"Event Setup"_s));
        h.setText("EventName", u"Saved under the crowd"_s);
        h.window.SaveClick();
        QCOMPARE(h.prompts.errors(), QStringList());
        auto saved = std::make_unique<quorvane::EventModel>();
        quorvane::LoadEvent(*saved, file.toStdString());
        QCOMPARE(saved->EventNameStr, std::string("Saved under the crowd"));

        QVERIFY(crowd.waitForFinished(30'000));
        QCOMPARE(crowd.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(
            loopback::fetch(client, live.port(), u"/"_s).body.contains("Saved under the crowd"),
            15'000);
    }
};

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == "--trickle") {
        return trickle(static_cast<quint16>(std::atoi(argv[2])), std::atoi(argv[3]));
    }
    QApplication app(argc, argv);
    SharingUnderLoadTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "sharing_under_load_test.moc"

// What keeps one device, or a crowd, from taking what the rest of the program needs: a cap on
// connections from one address and in all, the latter lowered to leave a reserve of
// descriptors under the open-files limit. Every connection goes to 127.0.0.1, from addresses
// of 127.0.0.0/8 as different phones would come.

#include "serve/OpenFiles.h"
#include "support/RawConnection.h"
#include "support/SoftOpenFilesLimit.h"
#include "support/TestSite.h"

#include <QTest>
#include <memory>
#include <sys/resource.h>
#include <vector>

using loopback::RawConnection;
using loopback::statusOf;
using namespace std::chrono_literals;

using quorvane::test::setSoftOpenFilesLimit;
using quorvane::test::softOpenFilesLimit;

namespace {

const QByteArray Standings = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

using Connections = std::vector<std::unique_ptr<RawConnection>>;

// Opens the connections from the address, each asking for the standings.
void openAsking(Connections& connections, quint16 port, const char* from, int count) {
    for (int i = 0; i < count; ++i) {
        connections.push_back(std::make_unique<RawConnection>(port, from));
        connections.back()->send(Standings);
    }
}

// How many of the connections have had their answer within the time.
int answered(Connections& connections, std::chrono::milliseconds within) {
    int count = 0;
    for (auto& connection : connections) {
        count += statusOf(connection->receive(1, within)) == 200 ? 1 : 0;
    }
    return count;
}

} // namespace

class ConnectionLimitsTest : public QObject {
    Q_OBJECT

private slots:
    // Past its share, a device's connections are closed as they come; another phone is served.
    void oneAddressHoldsAFewDozenAtMost() {
        quorvane::serve::ServerLimits limits;
        limits.connectionsPerAddress = 8;
        TestSite site(limits);
        QVERIFY(site.start());
        Connections device;
        openAsking(device, site.port(), "127.0.0.7", 12);
        QCOMPARE(answered(device, 2'000ms), 8);
        int ended = 0;
        for (auto& connection : device) {
            ended += connection->ended() && connection->received().isEmpty() ? 1 : 0;
        }
        QCOMPARE(ended, 4);
        Connections phone;
        openAsking(phone, site.port(), "127.0.0.8", 1);
        QCOMPARE(answered(phone, 2'000ms), 1);
        QCOMPARE(quorvane::serve::ServerLimits{}.connectionsPerAddress, 32U);
    }

    // Past the cap in all, a connection waits to be taken until another one ends.
    void theCapInAllHoldsTheRestWaiting() {
        quorvane::serve::ServerLimits limits;
        limits.connections = 12;
        TestSite site(limits);
        QVERIFY(site.start());
        Connections first;
        for (const char* from : {"127.0.1.1", "127.0.1.2", "127.0.1.3"}) {
            openAsking(first, site.port(), from, 4);
        }
        QCOMPARE(answered(first, 2'000ms), 12);
        Connections waiting;
        openAsking(waiting, site.port(), "127.0.1.4", 3);
        QCOMPARE(answered(waiting, 500ms), 0);
        first.clear();
        QCOMPARE(answered(waiting, 5'000ms), 3);
    }

    void theReserveOfDescriptorsIsKept() {
        const rlim_t was = softOpenFilesLimit();
        setSoftOpenFilesLimit(1024);
        const unsigned underTheDesktopLimit = quorvane::serve::connectionCapacity(1024);
        setSoftOpenFilesLimit(200);
        const unsigned underATinyLimit = quorvane::serve::connectionCapacity(1024);
        quorvane::serve::raiseOpenFilesLimit();
        rlimit raised{};
        getrlimit(RLIMIT_NOFILE, &raised);
        setSoftOpenFilesLimit(was);
        QCOMPARE(underTheDesktopLimit, 1024U - quorvane::serve::ReservedDescriptors);
        QCOMPARE(underATinyLimit, 16U);
        QCOMPARE(raised.rlim_cur, raised.rlim_max);
    }
};

QTEST_GUILESS_MAIN(ConnectionLimitsTest)
#include "connection_limits_test.moc"

// Where the live results listen and which addresses the players are given. Nothing listens
// here: the addresses are only listed.

#include "serve/ShareOptions.h"

#include <QTest>
#include <QUrl>

using quorvane::serve::listenAddress;
using quorvane::serve::shareAddresses;
using quorvane::serve::ShareOptions;

class ShareOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void listensWhereChosen() {
        QCOMPARE(ShareOptions{}.port, quint16(8080));
        QVERIFY(!ShareOptions{}.localOnly);
        QCOMPARE(listenAddress({8080, false}), QHostAddress(QHostAddress::Any));
        QCOMPARE(listenAddress({8080, true}), QHostAddress(QHostAddress::LocalHost));
    }

    void thisComputerOnlyGivesTheLoopback() {
        QCOMPARE(shareAddresses({9000, true}, 9000),
                 QStringList{QStringLiteral("http://127.0.0.1:9000/")});
    }

    // On the network, every address is one a phone on the same network could open: IPv4, not
    // the loopback, not link-local; the loopback stands alone only when no network is up.
    void networkAddressesArePlayersAddresses() {
        const QStringList addresses = shareAddresses({8080, false}, 8123);
        QVERIFY(!addresses.isEmpty());
        for (const QString& address : addresses) {
            const QUrl url(address);
            QCOMPARE(url.scheme(), QStringLiteral("http"));
            QCOMPARE(url.port(), 8123);
            QCOMPARE(url.path(), QStringLiteral("/"));
            const QHostAddress host(url.host());
            QCOMPARE(host.protocol(), QAbstractSocket::IPv4Protocol);
            QVERIFY(!host.isLinkLocal());
            if (host.isLoopback()) {
                QCOMPARE(addresses.size(), 1);
            }
        }
    }
};

QTEST_GUILESS_MAIN(ShareOptionsTest)
#include "share_options_test.moc"

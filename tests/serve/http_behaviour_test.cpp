// HTTP as browsers and proxies expect it of the live results: connections kept or ended as the
// client asks, a half-closed client still answered, one answer per request, and a request that
// is not one refused, never answered as a page. Every exchange is a raw socket on 127.0.0.1.

#include "support/RawConnection.h"
#include "support/TestSite.h"

#include <QTest>
#include <thread>

using loopback::completeAnswers;
using loopback::RawConnection;
using loopback::statusOf;
using namespace std::chrono_literals;

namespace {

QByteArray get(QByteArrayView path, QByteArrayView version = "HTTP/1.1",
               QByteArrayView extra = {}) {
    return "GET " + path.toByteArray() + ' ' + version.toByteArray() + "\r\nHost: 127.0.0.1\r\n" +
           extra.toByteArray() + "\r\n";
}

// Well short of the idle time: a connection ended in this time was ended on purpose.
constexpr auto Promptly = 2'000ms;

} // namespace

class HttpBehaviourTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestSite> m_site;

private slots:
    void init() {
        m_site = std::make_unique<TestSite>();
        QVERIFY(m_site->start());
    }
    void cleanup() { m_site.reset(); }

    void endsTheConnectionWhenAsked_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::newRow("Connection: close") << get("/", "HTTP/1.1", "Connection: close\r\n");
        QTest::newRow("HTTP/1.0") << get("/", "HTTP/1.0");
        QTest::newRow("HTTP/1.0, upper case close")
            << get("/round/1", "HTTP/1.0", "Connection: CLOSE\r\n");
    }
    void endsTheConnectionWhenAsked() {
        QFETCH(QByteArray, request);
        RawConnection client(m_site->port());
        QVERIFY(client.send(request));
        QVERIFY(client.endsWithin(Promptly));
        QCOMPARE(statusOf(client.received()), 200);
        QCOMPARE(completeAnswers(client.received()), 1);
    }

    void keepsTheConnectionOtherwise() {
        RawConnection client(m_site->port());
        for (int i = 1; i <= 20; ++i) {
            QVERIFY(client.send(get("/")));
            QCOMPARE(completeAnswers(client.receive(i)), i);
        }
        QVERIFY(!client.ended());
        QCOMPARE(client.received().count("HTTP/1.1 200 OK\r\n"), 20);
        QVERIFY(client.received().count(QByteArray::fromStdString(TestSite::standings())) == 20);
    }

    // A client that has sent its request and closed its sending side still reads the answer.
    void answersAHalfClosedClient() {
        RawConnection client(m_site->port());
        QVERIFY(client.send(get("/pair/3")));
        client.closeSending();
        QCOMPARE(statusOf(client.receive(1)), 200);
        QVERIFY(client.received().endsWith("\r\n\r\nPair 3"));
    }

    // The pages are no WebSocket: the upgrade is not taken, and the request gets the one answer
    // a plain GET gets.
    void answersAnUpgradeRequestOnce() {
        RawConnection client(m_site->port());
        QVERIFY(client.send(get("/round/2", "HTTP/1.1",
                                "Connection: Upgrade\r\nUpgrade: websocket\r\n"
                                "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                "Sec-WebSocket-Version: 13\r\n")));
        client.receive(1);
        client.receive(2, 300ms);
        QCOMPARE(statusOf(client.received()), 200);
        QCOMPARE(client.received().count("HTTP/1.1 "), 1);
        QVERIFY(client.received().endsWith("\r\n\r\nRound 2"));
    }

    void refusesAnUnsupportedVersion_data() {
        QTest::addColumn<QByteArray>("version");
        QTest::newRow("2.0") << QByteArray("HTTP/2.0");
        QTest::newRow("9.9") << QByteArray("HTTP/9.9");
    }
    void refusesAnUnsupportedVersion() {
        QFETCH(QByteArray, version);
        RawConnection client(m_site->port());
        QVERIFY(client.send(get("/", version)));
        QVERIFY(client.endsWithin(Promptly));
        QCOMPARE(statusOf(client.received()), 505);
    }

    // Refused with 400 or ended without a word, but never answered as a request for a page, and
    // never left open for what follows to be read as another request.
    void refusesWhatIsNoRequest_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("garbage") << QByteArray("GARBAGE\r\n\r\n");
        QTest::newRow("no version") << QByteArray("GET /\r\n\r\n");
        QTest::newRow("another protocol") << get("/", "HTTX/1.1");
        QTest::newRow("a word too many") << get("/", "HTTP/1.1 extra");
        QTest::newRow("no path") << QByteArray("GET HTTP/1.1\r\nHost: x\r\n\r\n");
        QTest::newRow("a version without its minor number") << get("/", "HTTP/3");
        QTest::newRow("binary") << QByteArray(
            "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n", 16);
        QTest::newRow("the same length twice")
            << get("/", "HTTP/1.1", "Content-Length: 0\r\nContent-Length: 0\r\n");
        QTest::newRow("two lengths")
            << get("/", "HTTP/1.1", "Content-Length: 0\r\nContent-Length: 24\r\n") + get("/admin");
        QTest::newRow("a length beside chunks")
            << get("/", "HTTP/1.1", "Content-Length: 3\r\nTransfer-Encoding: chunked\r\n") +
                   "0\r\n\r\n";
        QTest::newRow("a length that is no number")
            << get("/", "HTTP/1.1", "Content-Length: abc\r\n");
        QTest::newRow("a negative length") << get("/", "HTTP/1.1", "Content-Length: -1\r\n");
        QTest::newRow("a list of lengths")
            << get("/", "HTTP/1.1", "Content-Length: 1, 1\r\n") + "x";
        QTest::newRow("a body on a GET")
            << get("/", "HTTP/1.1", "Content-Length: 24\r\n") + get("/admin");
    }
    void refusesWhatIsNoRequest() {
        QFETCH(QByteArray, bytes);
        RawConnection client(m_site->port());
        QVERIFY(client.send(bytes));
        QVERIFY(client.endsWithin(Promptly));
        const QByteArray& answer = client.received();
        QVERIFY2(answer.isEmpty() || statusOf(answer) == 400, answer.constData());
        QVERIFY(!answer.contains(" 200 OK\r\n"));
        QVERIFY(!answer.contains(" 404 "));
        // The next client is served as before.
        RawConnection next(m_site->port());
        QVERIFY(next.send(get("/")));
        QCOMPARE(statusOf(next.receive(1)), 200);
    }

    // Thousands of requests sent on one connection in one go are all answered, in order, and a
    // client on another connection is answered meanwhile. How fast is bench_serve's to say; the
    // count here stays small enough for a sanitizer build on two cores.
    void answersPipelinedRequestsAndOthersMeanwhile() {
        constexpr int Requests = 3'000;
        RawConnection pipelining(m_site->port());
        QByteArray requests;
        for (int i = 0; i < Requests; ++i) {
            requests += "GET /pair/" + QByteArray::number(i % 8 + 1) +
                        " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        }
        bool sent = false;
        std::thread sender([&] { sent = pipelining.send(requests); });
        RawConnection other(m_site->port(), "127.0.0.2");
        QVERIFY(other.send(get("/round/3")));
        QCOMPARE(statusOf(other.receive(1)), 200);
        QVERIFY(other.received().endsWith("Round 3"));
        const QByteArray& answers = pipelining.receive(Requests, 60'000ms);
        sender.join();
        QVERIFY(sent);
        QCOMPARE(answers.count("HTTP/1.1 200 OK\r\n"), Requests);
        QVERIFY(answers.endsWith("\r\n\r\nPair " + QByteArray::number((Requests - 1) % 8 + 1)));
        QVERIFY(!pipelining.ended());
    }
};

QTEST_GUILESS_MAIN(HttpBehaviourTest)
#include "http_behaviour_test.moc"

// The live results as a phone sees them: a real server on a free port of 127.0.0.1, asked by a
// real HTTP client, over a small event scored in the test.

#include "engine/Model.h"
#include "engine/Scoring.h"
#include "serve/LiveResults.h"
#include "serve/LiveServer.h"
#include "serve/PageStore.h"
#include "support/LoopbackHttp.h"
#include "support/RawConnection.h"
#include "support/SmallEvent.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace quorvane;
using loopback::exchangeRaw;
using loopback::fetch;
using loopback::statusOf;

namespace {

// The content type is compared whole, so a page sent without its charset fails as one of the wrong
// type would.
const QByteArray Html = QByteArrayLiteral("text/html; charset=utf-8");

// Eight pairs over three rounds of two boards, round 1 drawn; pair 3 has a name to escape.
std::unique_ptr<EventModel> drawnEvent() {
    // Eight pairs make four tables a round, which is what the four seatings below fill; rounds 2
    // and 3 stay undrawn.
    auto model = smallEvent(8, 3, 2, 6);
    // PairList counts from 1, so this is the pair behind /pair/3. The name holds an ampersand and
    // angle brackets, the characters that HTML must have escaped.
    model->PairList[3].Name = "Ann & Bob <Smith>";
    seat(*model, 1, {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
    return model;
}

// Scores round 1 as the Raw Scores page does when it is left with every score typed.
void scoreRoundOne(EventModel& model) {
    // RoundList and RawScore are used from 1 while the scores array counts from 0, hence the t - 1
    // and b - 1 below: table 3, board 1 takes scores[2][0], which is -620.
    RoundRec& round = model.RoundList[1];
    const int scores[4][2] = {{420, -50}, {100, 200}, {-620, 140}, {50, 50}};
    for (int t = 1; t <= 4; ++t) {
        for (int b = 1; b <= 2; ++b) {
            round.RawScore[t][b] = scores[t - 1][b - 1];
        }
    }
    // The round is marked done, then scored, then its results posted. This alters the model alone;
    // a running server has to be told through modelChanged() before its pages can be expected to
    // differ.
    round.ScoresDone = true;
    ScoreRound(model, round);
    PostRoundResults(model, 1);
}

// Builds a request's head, ending it with the blank line. Whatever is given as extra must be whole
// header lines, each with its own \r\n, or it would run into that blank line; a body is appended
// by the caller.
QByteArray request(QByteArrayView method, QByteArrayView path, QByteArrayView extra = {}) {
    return method.toByteArray() + ' ' + path.toByteArray() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
           extra.toByteArray() + "\r\n";
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and, for those with data, around
// each row. So every case starts from a newly drawn event and a server of its own, and may change
// either without upsetting the next.
class LiveServerTest : public QObject {
    Q_OBJECT

private:
    // m_live works on the model it was given at construction, so the model must outlive it.
    // Declared first, m_model is destroyed last.
    std::unique_ptr<EventModel> m_model;
    std::unique_ptr<serve::LiveResults> m_live;
    QNetworkAccessManager m_client;

    // Needs m_live to be set. Each start asks for a free port, so the number is read anew rather
    // than kept across a restart.
    quint16 port() const { return m_live->port(); }

    // The event's pages, all made; the server on a free port of the loopback.
    void startSharing(serve::ServerLimits limits = {}) {
        // Port 0 lets the system choose, and port() must then tell the real number. The wait runs
        // the event loop and counts only signals that come while it runs, so the first pages must
        // be finished from that loop, not inside start(). A failed check returns from this helper
        // alone, not from the test that called it.
        m_live = std::make_unique<serve::LiveResults>(*m_model, serve::publishedPages(), limits);
        QSignalSpy current(m_live.get(), &serve::LiveResults::siteCurrent);
        QCOMPARE(m_live->start({0, true}), std::nullopt);
        QVERIFY(m_live->isSharing());
        QVERIFY(port() != 0);
        QVERIFY(current.wait(10'000));
    }

    void changeAndWait() {
        // The spy is in place before the change is announced, and returning only after siteCurrent
        // means that a fetch made next sees pages made from the changed model.
        QSignalSpy current(m_live.get(), &serve::LiveResults::siteCurrent);
        m_live->modelChanged();
        QVERIFY(current.wait(10'000));
    }

private slots:
    void init() {
        m_model = drawnEvent();
        startSharing();
    }
    // Only the server goes here. The model it reads stays until init() replaces it, when nothing
    // uses it any longer.
    void cleanup() { m_live.reset(); }

    void pagesAreServed_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("expected");
        // Pair 3 sits at table 2 of round 1, so its escaped name is due on the round's page as
        // well as on the standings and its own page.
        QTest::newRow("standings and draw") << QStringLiteral("/") << QByteArray("Ann &amp; Bob");
        QTest::newRow("round 1") << QStringLiteral("/round/1") << QByteArray("Ann &amp; Bob");
        QTest::newRow("pair 3") << QStringLiteral("/pair/3")
                                << QByteArray("Ann &amp; Bob &lt;Smith&gt;");
        QTest::newRow("a query is no other page")
            << QStringLiteral("/?from=qr") << QByteArray("Ann &amp; Bob");
    }
    void pagesAreServed() {
        QFETCH(QString, path);
        QFETCH(QByteArray, expected);
        const auto reply = fetch(m_client, port(), path);
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.contentType, Html);
        QVERIFY(reply.etag.startsWith('"'));
        QVERIFY(reply.body.startsWith("<!DOCTYPE html>"));
        QVERIFY(reply.body.contains("http-equiv=\"refresh\" content=\"30\""));
        QVERIFY2(reply.body.contains(expected), reply.body.constData());
        // Holds for every row, whatever text it expects: the name as typed must not reach a page
        // as markup.
        QVERIFY(!reply.body.contains("<Smith>"));
    }

    void unchangedPageAnswers304() {
        const auto first = fetch(m_client, port(), QStringLiteral("/pair/3"));
        QCOMPARE(first.status, 200);
        // The tag sent back came through the same client, so it names the same form of the page,
        // the compressed one. A tag that does not match must bring the whole page again.
        const auto again = fetch(m_client, port(), QStringLiteral("/pair/3"), "GET",
                                 {{"If-None-Match", first.etag}});
        QCOMPARE(again.status, 304);
        QCOMPARE(again.etag, first.etag);
        QVERIFY(again.body.isEmpty());
        const auto other = fetch(m_client, port(), QStringLiteral("/pair/3"), "GET",
                                 {{"If-None-Match", "\"another\""}});
        QCOMPARE(other.status, 200);
        QCOMPARE(other.body, first.body);
    }

    void headAnswersWithoutBody() {
        // HEAD must give the headers that GET gives, the same tag and length included, with
        // nothing after them.
        const auto get = fetch(m_client, port(), QStringLiteral("/round/1"));
        const auto head = fetch(m_client, port(), QStringLiteral("/round/1"), "HEAD");
        QCOMPARE(head.status, 200);
        QCOMPARE(head.contentType, Html);
        QCOMPARE(head.etag, get.etag);
        QCOMPARE(head.contentLength, get.contentLength);
        QVERIFY(head.body.isEmpty());
    }

    // A client that does not ask for gzip gets the page as it is, Content-Length and all; one
    // that does gets it compressed, under a tag of its own. Qt's client asks for gzip and
    // inflates the answer itself, so the fetches above read the compressed form.
    void gzipOnlyForThoseWhoAskForIt() {
        // Raw bytes are used because they carry only the headers written here, with no
        // Accept-Encoding added by a client.
        const QByteArray plain = exchangeRaw(port(), request("GET", "/pair/3"));
        QCOMPARE(statusOf(plain), 200);
        QVERIFY(!plain.contains("Content-Encoding"));
        // The body starts 4 bytes after the blank line is found, past \r\n\r\n. Its size is then
        // compared with the length the server declared.
        const QByteArray body = plain.mid(plain.indexOf("\r\n\r\n") + 4);
        QVERIFY(body.startsWith("<!DOCTYPE html>"));
        QVERIFY(plain.contains("\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n"));
        const QByteArray gzip =
            exchangeRaw(port(), request("GET", "/pair/3", "Accept-Encoding: gzip\r\n"));
        QCOMPARE(statusOf(gzip), 200);
        QVERIFY(gzip.contains("\r\nContent-Encoding: gzip\r\n"));
        QVERIFY(gzip.contains("\r\nVary: Accept-Encoding\r\n"));
        // 1f 8b are the two bytes that open any gzip stream.
        QVERIFY(gzip.mid(gzip.indexOf("\r\n\r\n") + 4).startsWith("\x1f\x8b"));
        // Gives the tag with its quotes, from after the 6 characters of "ETag: " to the end of the
        // line. Were the header missing from both answers, indexOf would give -1 and the cut would
        // start at 5, within the status line; the two would come out alike and the comparison
        // below would fail.
        const auto tagIn = [](const QByteArray& answer) {
            const qsizetype at = answer.indexOf("ETag: ") + 6;
            return answer.mid(at, answer.indexOf('\r', at) - at);
        };
        QVERIFY(tagIn(gzip) != tagIn(plain));
        // Qt's client must hold the compressed form's tag, which shows that it was sent that form.
        QCOMPARE(fetch(m_client, port(), QStringLiteral("/pair/3")).etag, tagIn(gzip));
    }

    void scoredRoundShowsOnNextFetch() {
        const auto before = fetch(m_client, port(), QStringLiteral("/"));
        QVERIFY(before.body.contains("No round has been scored yet."));
        scoreRoundOne(*m_model);
        changeAndWait();
        // The tag from before the scoring is sent along: a server still holding the old page would
        // answer 304, so 200 with another tag proves that the page was made again.
        const auto after =
            fetch(m_client, port(), QStringLiteral("/"), "GET", {{"If-None-Match", before.etag}});
        QCOMPARE(after.status, 200);
        QVERIFY(after.etag != before.etag);
        QVERIFY2(after.body.contains("Standings after round 1"), after.body.constData());
        const auto round = fetch(m_client, port(), QStringLiteral("/round/1"));
        QVERIFY2(round.body.contains("Matches of round 1") && round.body.contains("Datums"),
                 round.body.constData());
    }

    // Pages come and go with the event's rounds and pairs.
    void pagesFollowTheEventsSize() {
        QCOMPARE(fetch(m_client, port(), QStringLiteral("/pair/9")).status, 404);
        // The new event is assigned into the existing object, since m_live reads that one;
        // pointing m_model at another would destroy the model under the server. Pair 10 and round
        // 4 then exist, while pair 11 is still one too many.
        auto bigger = smallEvent(10, 4, 2, 8);
        *m_model = *bigger;
        changeAndWait();
        QCOMPARE(fetch(m_client, port(), QStringLiteral("/pair/10")).status, 200);
        QCOMPARE(fetch(m_client, port(), QStringLiteral("/round/4")).status, 200);
        QCOMPARE(fetch(m_client, port(), QStringLiteral("/pair/11")).status, 404);
    }

    void refusals_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        // Each length given matches its body, 4 bytes for "a=1\n" and 2 for "{}", so the method is
        // the only ground for refusal.
        QTest::newRow("POST") << request("POST", "/", "Content-Length: 4\r\n") + "a=1\n" << 405;
        QTest::newRow("PUT") << request("PUT", "/round/1", "Content-Length: 2\r\n") + "{}" << 405;
        QTest::newRow("DELETE") << request("DELETE", "/pair/3") << 405;
        QTest::newRow("OPTIONS") << request("OPTIONS", "/") << 405;
        // These go out as raw bytes, so the path reaches the server exactly as spelt, with its
        // dots and percent signs.
        QTest::newRow("dot dot") << request("GET", "/../etc/passwd") << 404;
        QTest::newRow("encoded dot dot") << request("GET", "/%2e%2e/%2e%2e/etc/passwd") << 404;
        QTest::newRow("encoded slashes")
            << request("GET", "/round%2f..%2f..%2fetc%2fpasswd") << 404;
        QTest::newRow("dot dot after a page") << request("GET", "/round/1/../../etc/passwd") << 404;
        QTest::newRow("unknown path") << request("GET", "/admin") << 404;
        QTest::newRow("the event file") << request("GET", "/Swiss001.sbk") << 404;
        // Rounds and pairs count from 1, and the event has three rounds and eight pairs: 0, 4 and
        // 9 are the nearest numbers outside.
        QTest::newRow("round 0") << request("GET", "/round/0") << 404;
        QTest::newRow("round beyond the event") << request("GET", "/round/4") << 404;
        QTest::newRow("pair beyond the event") << request("GET", "/pair/9") << 404;
        QTest::newRow("1 MB header")
            << request("GET", "/", "X-Filler: " + QByteArray(1 << 20, 'a') + "\r\n") << 431;
        // Refused on its headers: the body is never read.
        QTest::newRow("1 MB body")
            << request("POST", "/", "Content-Length: 1048576\r\n") + QByteArray(1 << 20, 'a')
            << 405;
        QTest::newRow("chunked body")
            << request("POST", "/", "Transfer-Encoding: chunked\r\n") + "4\r\nabcd\r\n0\r\n\r\n"
            << 405;
    }
    void refusals() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        const QByteArray answer = exchangeRaw(port(), bytes);
        QCOMPARE(statusOf(answer), status);
        // A passwd file has a line beginning with root:, so this catches its contents in an answer
        // whatever the status says.
        QVERIFY(!answer.contains("root:"));
        // HTTP requires a 405 to list the methods that are allowed.
        if (status == 405) {
            QVERIFY(answer.contains("\r\nAllow: GET, HEAD\r\n"));
        }
        // The server is as good as before for the next client.
        QCOMPARE(fetch(m_client, port(), QStringLiteral("/")).status, 200);
    }

    void keepsTheConnectionForMoreRequests() {
        // All three requests go out as one run of bytes, so the later ones are already there while
        // the first is being answered.
        const QByteArray answer = exchangeRaw(
            port(), request("GET", "/") + request("GET", "/round/1") + request("GET", "/pair/3"),
            3);
        QCOMPARE(loopback::completeAnswers(answer), 3);
        QCOMPARE(answer.count("HTTP/1.1 200 OK\r\n"), 3);
    }

    // A request's headers must all be in within the time allowed, however the bytes trickle in;
    // a connection kept waiting for its next request is closed the same way.
    void closesAConnectionWhoseRequestTrickles() {
        // The server from init() has the default limits, so it is ended and another started with a
        // short request time.
        m_live.reset();
        serve::ServerLimits limits;
        limits.requestTime = std::chrono::milliseconds(600);
        startSharing(limits);
        loopback::RawConnection trickling(port());
        QVERIFY(trickling.isOpen());
        // The last header is never finished, so no blank line comes and the request stays
        // incomplete. At one byte every 50 ms the 101 bytes would take about 5 seconds; the 600 ms
        // should run out after some 12 of them. If each byte started the time afresh, the
        // connection would outlast the loop.
        const QByteArray bytes =
            "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: " + QByteArray(60, 'a');
        QElapsedTimer clock;
        clock.start();
        for (const char c : bytes) {
            // endsWithin() is both the pause between bytes and the check for the end. A send that
            // fails also stops the loop.
            if (!trickling.send(QByteArrayView(&c, 1)) ||
                trickling.endsWithin(std::chrono::milliseconds(50))) {
                break;
            }
        }
        QVERIFY(trickling.ended());
        QVERIFY(trickling.received().isEmpty());
        QVERIFY2(clock.elapsed() < 2'000, QByteArray::number(clock.elapsed()).constData());

        // Here a full request is answered first and nothing more is sent, so it is the wait for a
        // second request that must run out.
        loopback::RawConnection idle(port());
        QVERIFY(idle.send(request("GET", "/round/1")));
        QCOMPARE(statusOf(idle.receive(1)), 200);
        QVERIFY(idle.endsWithin(std::chrono::milliseconds(5'000)));
    }

    void stopEndsServing() {
        // Taken before stop(), because the fetch below has to knock at the port that was in use.
        // Its status of 0 means that no HTTP answer came.
        const quint16 was = port();
        m_live->stop();
        QVERIFY(!m_live->isSharing());
        QCOMPARE(fetch(m_client, was, QStringLiteral("/")).status, 0);
        // Started again, the pages are made afresh.
        QSignalSpy current(m_live.get(), &serve::LiveResults::siteCurrent);
        // The same object is started again, on a port that may differ from the first, hence port()
        // and not the number kept above.
        QCOMPARE(m_live->start({0, true}), std::nullopt);
        QVERIFY(current.wait(10'000));
        QCOMPARE(fetch(m_client, port(), QStringLiteral("/pair/3")).status, 200);
    }

    // Straight after Start no version of the pages may be in yet: the phone is asked to try
    // again shortly rather than told there is no such page.
    void pageNotMadeYetAsksToTryAgain() {
        // The store and server are used without LiveResults, so nothing fills the store until the
        // test does. The store comes first because the server uses it and must be gone before it.
        serve::PageStore store;
        serve::LiveServer server(store);
        QCOMPARE(server.start(QHostAddress(QHostAddress::LocalHost), 0), std::nullopt);
        const QByteArray waiting = exchangeRaw(server.port(), request("GET", "/round/2"));
        QCOMPARE(statusOf(waiting), 503);
        QVERIFY(waiting.contains("\r\nRetry-After: 2\r\n"));
        // A path that could not be a page in any event is refused at once, even with no pages in.
        QCOMPARE(statusOf(exchangeRaw(server.port(), request("GET", "/admin"))), 404);
        auto event = std::shared_ptr<const EventModel>(drawnEvent());
        // The renderers return fixed text, so the body can be compared exactly. put() is all it
        // takes: the next request finds the new version, with no signal to wait for.
        store.put(std::make_shared<serve::SiteVersion>(
            event, serve::PageRenderer{[](const EventModel&) { return std::string("<p>All</p>"); },
                                       [](const EventModel&, int r) {
                                           return "<p>Round " + std::to_string(r) + "</p>";
                                       },
                                       [](const EventModel&, int) { return std::string(); }}));
        const QByteArray ready = exchangeRaw(server.port(), request("GET", "/round/2"));
        QCOMPARE(statusOf(ready), 200);
        QVERIFY(ready.endsWith("\r\n\r\n<p>Round 2</p>"));
        // With a version in, a round beyond the event's three is a plain 404 and no longer a
        // matter of trying again.
        QCOMPARE(statusOf(exchangeRaw(server.port(), request("GET", "/round/4"))), 404);
        server.stop();
        QVERIFY(!server.isRunning());
    }

    void busyPortIsReported() {
        // A second server over the same model asks for the port the first one holds. start()
        // reports this as text, compared only up to the colon, as the reason after it comes from
        // elsewhere and may vary.
        serve::LiveResults second(*m_model);
        const auto failure = second.start({port(), true});
        QVERIFY(failure.has_value());
        QVERIFY2(
            failure->startsWith(
                QStringLiteral("The live results could not be shared on port %1: ").arg(port())),
            qPrintable(*failure));
        QVERIFY(!second.isSharing());
        // The failed start must leave the first server answering on that port.
        QCOMPARE(fetch(m_client, port(), QStringLiteral("/")).status, 200);
    }
};

// Runs the tests under a QCoreApplication: the spies and the network client get the event loop
// they need, and no display is required.
QTEST_GUILESS_MAIN(LiveServerTest)
#include "live_server_test.moc"

// What the server reads from a request before any page is looked at: the paths that name pages,
// where a request ends, and the matching of entity tags.

#include "serve/CachedPage.h"
#include "serve/PageKey.h"
#include "serve/RequestFraming.h"

#include <QTest>

#include <zlib.h>

using quorvane::serve::acceptsGzip;
using quorvane::serve::cachedPage;
using quorvane::serve::matchesIfNoneMatch;
using quorvane::serve::PageKey;
using quorvane::serve::pageKeyForPath;
using quorvane::serve::RequestFraming;

namespace {

// Calls the parsing and matching functions and cachedPage directly, with no server or socket. Qt
// Test runs each slot ending in _data first and then its namesake once per row; QFETCH finds the
// columns by name and type, so a change to a column must be made in both. The two slots without a
// table check the bytes and tags that cachedPage makes, and inflated turns the gzip form back for
// the comparison. No state passes from one slot to another.
QByteArray inflated(const QByteArray& gzip) {
    z_stream stream{};
    // 15 asks for the largest window, 32 KiB, and the added 16 makes zlib accept a gzip wrapper
    // only, so a bare zlib or deflate stream ends in an empty result.
    if (inflateInit2(&stream, 15 + 16) != Z_OK) {
        return {};
    }
    // One buffer of 1,048,576 bytes has to hold the whole page, since inflate is called just once.
    // A larger page would come back empty, not cut short.
    QByteArray out(1 << 20, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.constData()));
    stream.avail_in = static_cast<uInt>(gzip.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // With Z_FINISH, Z_STREAM_END comes only when the entire stream was read and its trailing
    // checksum and length agree. Truncated or damaged input therefore gives an empty array, which
    // cannot equal a real page.
    const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END;
    out.truncate(whole ? static_cast<qsizetype>(stream.total_out) : 0);
    inflateEnd(&stream);
    return out;
}

} // namespace

class RequestRulesTest : public QObject {
    Q_OBJECT

private slots:
    void pathsNamePages_data() {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<bool>("names");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("number");
        const int standings = static_cast<int>(PageKey::Kind::Standings);
        const int round = static_cast<int>(PageKey::Kind::Round);
        const int pair = static_cast<int>(PageKey::Kind::Pair);
        QTest::newRow("standings") << QByteArray("/") << true << standings << 0;
        QTest::newRow("round") << QByteArray("/round/12") << true << round << 12;
        QTest::newRow("pair") << QByteArray("/pair/1000") << true << pair << 1000;
        // Each page has one exact spelling: "/round/01", "/round/1/" and "/round/%31" are refused,
        // not taken as other ways to write "/round/1".
        for (const char* path : {"",
                                 "//",
                                 "/index.html",
                                 "/round",
                                 "/round/",
                                 "/round/0",
                                 "/round/01",
                                 "/round/+1",
                                 "/round/-1",
                                 "/round/1/",
                                 "/round/1x",
                                 "/round/99999",
                                 "/pair/1.5",
                                 "/Pair/1",
                                 "/../etc/passwd",
                                 "/%2e%2e/etc/passwd",
                                 "/round/%31",
                                 "/round/1/../../etc/passwd",
                                 "/event.sbk",
                                 "/pair/ 1"}) {
            // The path doubles as the row's name, so a failure shows which one was accepted. The
            // two zeros are fillers that the test doesn't compare when no page is named.
            QTest::newRow(*path == 0 ? "(empty)" : path) << QByteArray(path) << false << 0 << 0;
        }
    }
    void pathsNamePages() {
        QFETCH(QByteArray, path);
        QFETCH(bool, names);
        QFETCH(int, kind);
        QFETCH(int, number);
        const auto key = pageKeyForPath(path);
        QCOMPARE(key.has_value(), names);
        // QCOMPARE has already left the function on a mismatch, so key holds a value whenever this
        // branch is entered.
        if (names) {
            QCOMPARE(static_cast<int>(key->kind), kind);
            QCOMPARE(key->number, number);
        }
    }

    void framingIsSound_data() {
        QTest::addColumn<QByteArrayList>("headers"); // name, value, name, value...
        QTest::addColumn<bool>("sound");
        QTest::newRow("no body") << QByteArrayList{"Host", "x"} << true;
        QTest::newRow("a length") << QByteArrayList{"Content-Length", "12"} << true;
        QTest::newRow("a length in lower case") << QByteArrayList{"content-length", "0"} << true;
        QTest::newRow("chunked alone") << QByteArrayList{"Transfer-Encoding", "chunked"} << true;
        // The names differ in case on purpose: a case-sensitive comparison would see one length
        // here and miss the second.
        QTest::newRow("two lengths")
            << QByteArrayList{"Content-Length", "5", "content-length", "7"} << false;
        // Repetition alone is enough to refuse, even where both values agree.
        QTest::newRow("the same length twice")
            << QByteArrayList{"Content-Length", "5", "Content-Length", "5"} << false;
        QTest::newRow("a list of lengths") << QByteArrayList{"Content-Length", "5, 5"} << false;
        QTest::newRow("negative") << QByteArrayList{"Content-Length", "-1"} << false;
        QTest::newRow("no number") << QByteArrayList{"Content-Length", "abc"} << false;
        QTest::newRow("empty") << QByteArrayList{"Content-Length", ""} << false;
        QTest::newRow("a length beside chunks")
            << QByteArrayList{"Content-Length", "3", "Transfer-Encoding", "chunked"} << false;
    }
    void framingIsSound() {
        QFETCH(QByteArrayList, headers);
        QFETCH(bool, sound);
        // The object gathers what it learns over all the headers, so each row needs a fresh one,
        // and the verdict is asked for after the last take.
        RequestFraming framing;
        for (qsizetype i = 0; i + 1 < headers.size(); i += 2) {
            framing.take(headers[i].toStdString(), headers[i + 1].toStdString());
        }
        QCOMPARE(framing.isSound(), sound);
    }

    void entityTagsMatch_data() {
        QTest::addColumn<QByteArray>("ifNoneMatch");
        QTest::addColumn<bool>("matches");
        QTest::newRow("the tag") << QByteArray("\"abc-1\"") << true;
        QTest::newRow("weak form") << QByteArray("W/\"abc-1\"") << true;
        // The uneven spaces around the commas check that blanks are not counted as part of a tag.
        QTest::newRow("in a list") << QByteArray("\"x\", \"abc-1\" ,\"y\"") << true;
        QTest::newRow("any") << QByteArray("*") << true;
        QTest::newRow("another tag") << QByteArray("\"abc-2\"") << false;
        // The quotes belong to the tag, so the same characters without them don't match.
        QTest::newRow("unquoted") << QByteArray("abc-1") << false;
        QTest::newRow("none") << QByteArray() << false;
    }
    void entityTagsMatch() {
        QFETCH(QByteArray, ifNoneMatch);
        QFETCH(bool, matches);
        QCOMPARE(matchesIfNoneMatch(ifNoneMatch, "\"abc-1\""), matches);
    }

    void tagsFollowTheBytes() {
        const auto page = cachedPage("<p>one</p>");
        QCOMPARE(page.plain.body, QByteArray("<p>one</p>"));
        QVERIFY(page.plain.etag.startsWith('"') && page.plain.etag.endsWith('"'));
        // Separate calls with equal bytes must agree on the tag, or a page made anew without
        // changes would no longer match what a browser holds.
        QCOMPARE(cachedPage("<p>one</p>").plain.etag, page.plain.etag);
        QVERIFY(cachedPage("<p>two</p>").plain.etag != page.plain.etag);
        QVERIFY(cachedPage("<p>one</p> ").plain.etag != page.plain.etag);
        // Each form has its own tag, so a cache never takes one for the other.
        QVERIFY(page.gzip.etag != page.plain.etag);
        QCOMPARE(cachedPage("<p>one</p>").gzip.etag, page.gzip.etag);
    }

    void gzipFormInflatesToThePage() {
        std::string html = "<!DOCTYPE html>\n<table>";
        // The rows bring the page to 98,668 bytes: well within the buffer of inflated, and
        // repetitive enough that the gzip form must stay below a tenth of it, at most 9,866 bytes.
        for (int i = 0; i < 5000; ++i) {
            html += "<tr><td>" + std::to_string(i % 37) + "</td></tr>";
        }
        const auto page = cachedPage(html);
        // These two bytes open every gzip stream.
        QVERIFY(page.gzip.body.startsWith("\x1f\x8b"));
        QVERIFY(page.gzip.body.size() * 10 < page.plain.body.size());
        QCOMPARE(inflated(page.gzip.body), page.plain.body);
    }

    void gzipIsTakenWhenAccepted_data() {
        QTest::addColumn<QByteArray>("acceptEncoding");
        QTest::addColumn<bool>("takes");
        QTest::newRow("browser") << QByteArray("gzip, deflate, br") << true;
        QTest::newRow("upper case with weight") << QByteArray("br;q=1.0, GZIP;q=0.5") << true;
        // A weight of zero means the client refuses the coding, so finding the name in the list
        // isn't enough.
        QTest::newRow("refused") << QByteArray("gzip;q=0, deflate") << false;
        QTest::newRow("refused with decimals") << QByteArray("gzip; q=0.000") << false;
        // "x-gzip2" contains "gzip", so a plain substring search would wrongly accept this row.
        QTest::newRow("other codings") << QByteArray("deflate, br, x-gzip2") << false;
        QTest::newRow("none") << QByteArray() << false;
    }
    void gzipIsTakenWhenAccepted() {
        QFETCH(QByteArray, acceptEncoding);
        QFETCH(bool, takes);
        QCOMPARE(acceptsGzip(acceptEncoding), takes);
    }
};

QTEST_GUILESS_MAIN(RequestRulesTest)
#include "request_rules_test.moc"

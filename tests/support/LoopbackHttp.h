#pragma once

// HTTP on the loopback for the tests of the live results: a real client (Qt's network access
// manager) for what a browser would do, and a raw socket for requests no polite client sends.
// Every exchange is bounded in time and goes to 127.0.0.1 only.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <chrono>

namespace loopback {

inline constexpr std::chrono::milliseconds Deadline{10'000};

struct Reply {
    int status = 0; // 0 when no answer came
    QByteArray contentType;
    QByteArray etag;
    QByteArray contentLength;
    QByteArray allow;
    QByteArray body;
};

// A port nothing listens on just now, from the system's own choice on the loopback.
inline quint16 freeLoopbackPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

inline QUrl pageUrl(quint16 port, const QString& path) {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path));
}

// One request through the network access manager, with extra headers as name, value pairs.
inline Reply fetch(QNetworkAccessManager& client, quint16 port, const QString& path,
                   const QByteArray& method = "GET",
                   const QList<std::pair<QByteArray, QByteArray>>& headers = {}) {
    QNetworkRequest request(pageUrl(port, path));
    // Qt's own cache would answer a repeated GET itself; the server is what is under test.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    for (const auto& [name, value] : headers) {
        request.setRawHeader(name, value);
    }
    // A HEAD sent as a custom verb would wait for the body the Content-Length announces.
    QNetworkReply* reply =
        method == "HEAD" ? client.head(request) : client.sendCustomRequest(request, method);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(Deadline, &loop, &QEventLoop::quit);
    loop.exec();
    Reply result;
    if (reply->isFinished()) {
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.contentType = reply->rawHeader("Content-Type");
        result.etag = reply->rawHeader("ETag");
        result.contentLength = reply->rawHeader("Content-Length");
        result.allow = reply->rawHeader("Allow");
        result.body = reply->readAll();
    } else {
        reply->abort();
    }
    reply->deleteLater();
    return result;
}

// How many whole answers the bytes hold, each its header and as many body bytes as its
// Content-Length says.
inline int completeAnswers(const QByteArray& received) {
    int answers = 0;
    qsizetype at = 0;
    for (;;) {
        const qsizetype headerEnd = received.indexOf("\r\n\r\n", at);
        if (headerEnd < 0) {
            return answers;
        }
        qsizetype length = 0;
        for (const QByteArray& line : received.mid(at, headerEnd - at).split('\n')) {
            if (line.toLower().startsWith("content-length:")) {
                length = line.mid(15).trimmed().toLongLong();
            }
        }
        at = headerEnd + 4 + length;
        if (at > received.size()) {
            return answers;
        }
        ++answers;
    }
}

// Sends the bytes as they are on a new connection and collects what comes back until the
// expected number of whole answers is in, the server closes the connection or the deadline
// passes.
inline QByteArray exchangeRaw(quint16 port, const QByteArray& request, int answers = 1) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    if (!socket.waitForConnected(static_cast<int>(Deadline.count()))) {
        return {};
    }
    socket.write(request);
    QByteArray received;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < Deadline.count() && completeAnswers(received) < answers &&
           socket.state() == QAbstractSocket::ConnectedState) {
        socket.waitForReadyRead(50);
        received += socket.readAll();
    }
    received += socket.readAll();
    return received;
}

// The status code on the first line of a raw answer; 0 when there is none.
inline int statusOf(const QByteArray& response) {
    const QList<QByteArray> words = response.left(response.indexOf('\r')).split(' ');
    return words.size() >= 2 && words[0].startsWith("HTTP/1.") ? words[1].toInt() : 0;
}

} // namespace loopback

#pragma once

#include <QAbstractHttpServer>

namespace quorvane::serve {

class PageStore;

// Answers requests from the pages in the store and from nothing else: GET and HEAD of "/",
// "/round/N" and "/pair/P" while the event has that round or pair, with an ETag and a 304 for a
// matching If-None-Match; 405 for any other method, 404 for any other path, 503 (try again in a
// moment) for a page of the event not generated yet. It runs on the server's thread and never
// touches the event or the disk.
class PageServer : public QAbstractHttpServer {
    Q_OBJECT

public:
    explicit PageServer(const PageStore& store, QObject* parent = nullptr);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    const PageStore& m_store;
};

} // namespace quorvane::serve

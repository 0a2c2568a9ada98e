/*
 * Answers HTTP requests through Qt's HTTP server classes by looking the path up in the page store.
 * handleRequest settles the method first, then turns the path into a key and the store's status
 * into a page, a 503 or a 404. Answers go out through respond, which writes the parts in wire
 * order; the 304 alone writes its own headers.
 */
#include "serve/PageServer.h"

#include "serve/PageKey.h"
#include "serve/PageStore.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>

namespace quorvane::serve {

namespace {

using Status = QHttpServerResponder::StatusCode;

const QByteArray HtmlType = QByteArrayLiteral("text/html; charset=utf-8");

// Sent with every answer: the pages are plain documents that need nothing from elsewhere, and
// a phone should ask again rather than show a copy it kept.
void writeCommonHeaders(QHttpServerResponder& responder) {
    responder.writeHeader("Content-Type", HtmlType);
    responder.writeHeader("Cache-Control", "no-cache");
    responder.writeHeader("X-Content-Type-Options", "nosniff");
    // Inline styles apply, while scripts, images, fonts and frames are blocked; a page that comes
    // to need one of these needs this policy changed too.
    responder.writeHeader("Content-Security-Policy",
                          "default-src 'none'; style-src 'unsafe-inline'");
    responder.writeHeader("Referrer-Policy", "no-referrer");
}

// The status, the common headers, the extra ones and the body; HEAD gets all but the body, with
// the Content-Length the body would have.
void respond(QHttpServerResponder& responder, bool isHead, Status status, const QByteArray& body,
             QHttpServerResponder::HeaderList extra = {}) {
    // The order is that of the message itself: status line, headers, then body. A header cannot be
    // added once the body has begun.
    responder.writeStatusLine(status);
    writeCommonHeaders(responder);
    responder.writeHeaders(extra);
    responder.writeHeader("Content-Length", QByteArray::number(body.size()));
    responder.writeBody(QByteArray()); // ends the header
    if (!isHead) {
        // Written as a QByteArray, a large body joins the socket's buffer shared, not copied:
        // a megabyte saved per answer at the largest event.
        responder.socket()->write(body);
    }
}

QByteArray shortPage(QByteArrayView title, QByteArrayView text, QByteArrayView head = {}) {
    return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">" +
           head.toByteArray() + "<title>" + title.toByteArray() + "</title></head><body><p>" +
           text.toByteArray() + "</p></body></html>\n";
}

void respondNotFound(QHttpServerResponder& responder, bool isHead) {
    respond(responder, isHead, Status::NotFound,
            shortPage("Not found", "There is no such page. <a href=\"/\">The standings</a>"));
}

void respondPage(QHttpServerResponder& responder, bool isHead, const CachedPage& page,
                 const QHttpServerRequest& request) {
    // An empty gzip body means there is no compressed form, and the plain one is sent even to a
    // client that accepts gzip.
    const bool gzip = !page.gzip.body.isEmpty() && acceptsGzip(request.value("Accept-Encoding"));
    const PageBytes& form = gzip ? page.gzip : page.plain;
    // Compared with the tag of the form this client would get, so a change of accepted encoding
    // brings a full answer.
    if (matchesIfNoneMatch(request.value("If-None-Match"), form.etag)) {
        // Written by hand because respond would add a Content-Type and a Content-Length for a body
        // this answer does not have.
        responder.writeStatusLine(Status::NotModified);
        responder.writeHeader("ETag", form.etag);
        responder.writeHeader("Cache-Control", "no-cache");
        responder.writeHeader("Vary", "Accept-Encoding");
        responder.writeBody(QByteArray());
        return;
    }
    if (gzip) {
        // Vary goes out with both forms, so that a cache between does not hand gzipped bytes to a
        // client that cannot read them.
        respond(responder, isHead, Status::Ok, form.body,
                {{"ETag", form.etag}, {"Content-Encoding", "gzip"}, {"Vary", "Accept-Encoding"}});
    } else {
        respond(responder, isHead, Status::Ok, form.body,
                {{"ETag", form.etag}, {"Vary", "Accept-Encoding"}});
    }
}

} // namespace

// The store is kept by reference and has to outlive the server.
PageServer::PageServer(const PageStore& store, QObject* parent)
    : QAbstractHttpServer(parent), m_store(store) {}

// Returning true tells Qt the request is dealt with, refusals included; false would pass it on to
// missingHandler.
bool PageServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    auto responder = makeResponder(request, socket);
    const auto method = request.method();
    const bool isHead = method == QHttpServerRequest::Method::Head;
    if (method != QHttpServerRequest::Method::Get && !isHead) {
        // HEAD has been ruled out here, so the body is sent.
        respond(responder, false, Status::MethodNotAllowed,
                shortPage("Not allowed", "These pages can only be read."),
                {{"Allow", "GET, HEAD"}});
        return true;
    }
    // The path stays percent-encoded, as pageKeyForPath expects: "/round/%31" is not decoded to
    // "/round/1", and its '%' fails the digit test, giving 404.
    const auto key = pageKeyForPath(request.url().path(QUrl::FullyEncoded).toLatin1());
    const auto found = key ? m_store.find(*key) : PageStore::Lookup{};
    switch (found.status) {
    case PageStore::Status::Ready:
        respondPage(responder, isHead, found.page, request);
        break;
    case PageStore::Status::NotReady:
        respond(responder, isHead, Status::ServiceUnavailable,
                shortPage("One moment", "The page is being brought up to date.",
                          "<meta http-equiv=\"refresh\" content=\"2\">"),
                {{"Retry-After", "2"}});
        break;
    case PageStore::Status::NoSuchPage:
        respondNotFound(responder, isHead);
        break;
    }
    return true;
}

// Gives the same 404 page as an unknown path does in handleRequest.
void PageServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    auto responder = makeResponder(request, socket);
    respondNotFound(responder, request.method() == QHttpServerRequest::Method::Head);
}

} // namespace quorvane::serve

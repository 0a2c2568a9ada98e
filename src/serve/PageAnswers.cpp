/*
 * Turns a request into a queued libmicrohttpd answer in two steps. refuseByHeaders judges the
 * method and the framing headers; answerRequest then maps the path to a page key, takes the
 * current version from the store and asks it for the page. answerRequest holds its shared pointer
 * to that version until the answer is queued, so a replacement put in meanwhile cannot free it
 * halfway. The short error pages are built for each request and released after queuing, whereas a
 * page's own response stays with the page.
 */
#include "serve/PageAnswers.h"

#include "serve/HttpResponses.h"
#include "serve/PageKey.h"
#include "serve/PageStore.h"
#include "serve/RequestFraming.h"

#include <microhttpd.h>

#include <cstring>
#include <exception>

namespace quorvane::serve {

namespace {

// The text goes in unescaped, which is what lets the not-found page carry a link; callers pass
// literals only.
QByteArray shortPage(QByteArrayView title, QByteArrayView text, QByteArrayView head = {}) {
    return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">" +
           head.toByteArray() + "<title>" + title.toByteArray() + "</title></head><body><p>" +
           text.toByteArray() + "</p></body></html>\n";
}

// Queues the response and lets go of this hold on it; a null response (no memory) closes the
// connection.
bool queue(MHD_Connection* connection, unsigned status, MHD_Response* response) {
    if (response == nullptr) {
        return false;
    }
    const bool queued = MHD_queue_response(connection, status, response) == MHD_YES;
    // Runs whether or not queuing worked: a queued response lives on through the library's own
    // reference until it is sent.
    MHD_destroy_response(response);
    return queued;
}

// Null when no response could be made, so a caller that adds headers of its own has to check
// first.
MHD_Response* shortAnswer(const QByteArray& body) {
    MHD_Response* response = responseOf(body);
    if (response != nullptr) {
        addCommonHeaders(response);
    }
    return response;
}

bool answerNotFound(MHD_Connection* connection) {
    return queue(connection, MHD_HTTP_NOT_FOUND,
                 shortAnswer(shortPage("Not found",
                                       "There is no such page. <a href=\"/\">The standings</a>")));
}

bool answerNotReady(MHD_Connection* connection) {
    MHD_Response* response =
        shortAnswer(shortPage("One moment", "The page is being brought up to date.",
                              "<meta http-equiv=\"refresh\" content=\"2\">"));
    // The refresh in the page makes a browser ask again after 2 seconds by itself; this header
    // tells other clients the same.
    if (response != nullptr) {
        MHD_add_response_header(response, MHD_HTTP_HEADER_RETRY_AFTER, "2");
    }
    return queue(connection, MHD_HTTP_SERVICE_UNAVAILABLE, response);
}

bool answerNotAllowed(MHD_Connection* connection) {
    MHD_Response* response = shortAnswer(shortPage("Not allowed", "These pages can only be read."));
    if (response != nullptr) {
        MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, "GET, HEAD");
    }
    return queue(connection, MHD_HTTP_METHOD_NOT_ALLOWED, response);
}

bool answerBadRequest(MHD_Connection* connection) {
    return queue(connection, MHD_HTTP_BAD_REQUEST,
                 shortAnswer(shortPage("Bad request", "The request is not valid.")));
}

// Called once for each header, repeated ones included, as long as it returns MHD_YES; stopping
// early would hide a second Content-Length. A header without a value counts as an empty one, which
// is no plain number.
MHD_Result takeFramingHeader(void* framing, MHD_ValueKind, const char* name, const char* value) {
    static_cast<RequestFraming*>(framing)->take(name, value == nullptr ? "" : value);
    return MHD_YES;
}

bool hasBodyOrDoubtfulFraming(MHD_Connection* connection) {
    RequestFraming framing;
    MHD_get_connection_values(connection, MHD_HEADER_KIND, takeFramingHeader, &framing);
    // Both tests are needed: a lone Transfer-Encoding is sound but means a body, while a lone
    // "Content-Length: 0" passes both and the request goes on.
    return !framing.isSound() || framing.hasBody();
}

QByteArrayView headerValue(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value == nullptr ? QByteArrayView() : QByteArrayView(value, std::strlen(value));
}

bool answerPage(MHD_Connection* connection, const ServedPage& page) {
    const bool gzip = acceptsGzip(headerValue(connection, MHD_HTTP_HEADER_ACCEPT_ENCODING));
    const PageBytes& form = page.form(gzip);
    // Each form has its own ETag, so the form is chosen before the comparison: the tag of the
    // gzipped page does not vouch for the plain one.
    if (matchesIfNoneMatch(headerValue(connection, MHD_HTTP_HEADER_IF_NONE_MATCH), form.etag)) {
        MHD_Response* response =
            MHD_create_response_from_buffer(0, nullptr, MHD_RESPMEM_PERSISTENT);
        if (response != nullptr) {
            MHD_add_response_header(response, MHD_HTTP_HEADER_ETAG, form.etag.constData());
            MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-cache");
            MHD_add_response_header(response, MHD_HTTP_HEADER_VARY,
                                    MHD_HTTP_HEADER_ACCEPT_ENCODING);
        }
        return queue(connection, MHD_HTTP_NOT_MODIFIED, response);
    }
    // The page's own response, shared by every answer of this form: queuing takes a hold of
    // its own.
    MHD_Response* response = page.response(gzip);
    return response != nullptr && MHD_queue_response(connection, MHD_HTTP_OK, response) == MHD_YES;
}

// Method names are case-sensitive in HTTP, so "get" is refused.
bool isReadOnly(const char* method) {
    return std::strcmp(method, MHD_HTTP_METHOD_GET) == 0 ||
           std::strcmp(method, MHD_HTTP_METHOD_HEAD) == 0;
}

} // namespace

std::optional<bool> refuseByHeaders(MHD_Connection* connection, const char* method) {
    // The method is judged first, so a POST with a body gets 405 and not 400.
    if (!isReadOnly(method)) {
        return answerNotAllowed(connection);
    }
    if (hasBodyOrDoubtfulFraming(connection)) {
        return answerBadRequest(connection);
    }
    return std::nullopt;
}

bool answerRequest(const PageStore& store, MHD_Connection* connection, const char* url) {
    const auto key = pageKeyForPath(QByteArrayView(url, static_cast<qsizetype>(std::strlen(url))));
    // Decided before the store is asked: a malformed path gets 404 even while no version is in.
    if (!key) {
        return answerNotFound(connection);
    }
    const auto version = store.current();
    if (!version) {
        return answerNotReady(connection);
    }
    try {
        const auto page = version->page(*key);
        // A well-formed path can still name a round or pair the event lacks; the version then
        // gives no page.
        return page ? answerPage(connection, *page) : answerNotFound(connection);
    } catch (const std::exception&) {
        // Only a lack of memory can stop a page being made; the phone asks again shortly.
        return answerNotReady(connection);
    }
}

} // namespace quorvane::serve

/*
 * Wraps page bytes in libmicrohttpd responses and sets their common headers.
 */
#include "serve/HttpResponses.h"

#include <microhttpd.h>

namespace quorvane::serve {

namespace {

void releaseBytes(void* bytes) {
    delete static_cast<QByteArray*>(bytes);
}

} // namespace

MHD_Response* responseOf(const QByteArray& body) {
    // On the heap because the response keeps a pointer into its bytes and may still be sending
    // after this returns; releaseBytes deletes it.
    auto* share = new QByteArray(body);
    MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
        static_cast<size_t>(share->size()), share->data(), releaseBytes, share);
    // With no response made, nothing would call releaseBytes.
    if (response == nullptr) {
        delete share;
    }
    return response;
}

void addCommonHeaders(MHD_Response* response) {
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/html; charset=utf-8");
    // no-cache lets a browser store the page but makes it revalidate before each reuse.
    MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-cache");
    MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
    MHD_add_response_header(response, "Content-Security-Policy",
                            "default-src 'none'; style-src 'unsafe-inline'");
    MHD_add_response_header(response, "Referrer-Policy", "no-referrer");
}

} // namespace quorvane::serve

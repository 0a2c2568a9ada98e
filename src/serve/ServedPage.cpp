/*
 * Builds a page's HTTP responses once, when the page is made, and then picks one for each request.
 * form() and response() make the same choice, so the ETag read from one belongs to the answer sent
 * with the other.
 */
#include "serve/ServedPage.h"

#include "serve/HttpResponses.h"

#include <microhttpd.h>

namespace quorvane::serve {

namespace {

MHD_Response* pageResponse(const PageBytes& form, bool gzip) {
    MHD_Response* response = responseOf(form.body);
    if (response == nullptr) {
        return nullptr;
    }
    addCommonHeaders(response);
    MHD_add_response_header(response, MHD_HTTP_HEADER_ETAG, form.etag.constData());
    // Named on the plain form too, so that a cache never hands one form to a client that needs the
    // other.
    MHD_add_response_header(response, MHD_HTTP_HEADER_VARY, MHD_HTTP_HEADER_ACCEPT_ENCODING);
    if (gzip) {
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_ENCODING, "gzip");
    }
    return response;
}

} // namespace

// m_page is declared before the responses, so its bytes are in place when they are made.
ServedPage::ServedPage(CachedPage page)
    : m_page(std::move(page)), m_plain(pageResponse(m_page.plain, false)),
      m_gzip(m_page.gzip.body.isEmpty() ? nullptr : pageResponse(m_page.gzip, true)) {}

ServedPage::~ServedPage() {
    // A response still being sent lives on until its last answer is out.
    if (m_plain != nullptr) {
        MHD_destroy_response(m_plain);
    }
    if (m_gzip != nullptr) {
        MHD_destroy_response(m_gzip);
    }
}

const PageBytes& ServedPage::form(bool gzip) const {
    return gzip && hasGzip() ? m_page.gzip : m_page.plain;
}

MHD_Response* ServedPage::response(bool gzip) const {
    return gzip && hasGzip() ? m_gzip : m_plain;
}

} // namespace quorvane::serve

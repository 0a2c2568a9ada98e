#pragma once

#include "serve/CachedPage.h"

struct MHD_Response;

namespace quorvane::serve {

// A page ready to go out: its bytes, and one HTTP response for each of its forms, headers and
// all, made once and handed to every client that asks for that form. Each response keeps its
// own share of the bytes, so the page may be dropped while answers from it are still being
// sent.
class ServedPage {
public:
    explicit ServedPage(CachedPage page);
    ~ServedPage();
    ServedPage(const ServedPage&) = delete;
    ServedPage& operator=(const ServedPage&) = delete;

    const CachedPage& page() const { return m_page; }
    // The form for a client that takes gzip or not: the plain one when the page could not be
    // compressed.
    const PageBytes& form(bool gzip) const;
    // Null only when there was no memory for it.
    MHD_Response* response(bool gzip) const;

private:
    bool hasGzip() const { return m_gzip != nullptr; }

    CachedPage m_page;
    MHD_Response* m_plain = nullptr;
    MHD_Response* m_gzip = nullptr;
};

} // namespace quorvane::serve

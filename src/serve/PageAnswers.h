#pragma once

#include <optional>

struct MHD_Connection;

namespace quorvane::serve {

class PageStore;

// Refuses a request by its headers alone, before any of its body is read, the connection then
// ending with the answer: 405 for a method other than GET and HEAD, 400 for a request that has
// a body (these pages take none) or whose end is in doubt. No value when the request may go
// on; false when a refusal could not be queued, and the connection is then to close.
std::optional<bool> refuseByHeaders(MHD_Connection* connection, const char* method);

// Answers a whole request from the version of the pages in the store and from nothing else:
// "/", "/round/N" and "/pair/P" while the event has that round or pair, gzipped for a client
// that takes it, with an ETag and a 304 for a matching If-None-Match; 404 for any other path
// and 503 (try again in a moment) before the first version is in. It never touches the event
// or the disk. False when the answer could not be queued.
bool answerRequest(const PageStore& store, MHD_Connection* connection, const char* url);

} // namespace quorvane::serve

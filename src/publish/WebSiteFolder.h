#pragma once

#include "engine/Model.h"
#include "publish/ResultWords.h"

#include <filesystem>
#include <stdexcept>

namespace quorvane::publish {

// A page of the web site could not be written; what() names the file and the reason.
class WebSiteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes every page of the event's web site (writeWebSite) into folder, made when missing.
// Each page replaces the file of its name only once it is wholly written, so a page a failure
// interrupts leaves the earlier one whole; other files in the folder are left alone. Throws
// WebSiteError at the first page that cannot be written.
void writeWebSiteFolder(const EventModel& model, const std::filesystem::path& folder,
                        const ResultWords& words = {});

} // namespace quorvane::publish

/*
 * Saves the pages that writeWebSite produces, each by way of a temporary file, and turns a failed
 * step into a WebSiteError that passes back through writeWebSite and ends the run.
 */
#include "publish/WebSiteFolder.h"

#include "publish/WebSite.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace quorvane::publish {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void refuse(const fs::path& file, const std::string& reason) {
    throw WebSiteError("The web site could not be written to " + file.string() + ": " + reason);
}

void makeFolder(const fs::path& folder) {
    std::error_code failed;
    fs::create_directories(folder, failed);
    if (failed || !fs::is_directory(folder)) {
        refuse(folder, failed ? failed.message() : std::string("it is not a folder"));
    }
}

// The page goes to a file beside its own name and is renamed over it once it is complete.
void writePage(const fs::path& folder, const std::string& name, const std::string& page) {
    const fs::path target = folder / name;
    // Kept in the same folder so that the rename stays within one file system; "round-2.html" is
    // first written as ".round-2.html.partial".
    const fs::path partial = folder / ("." + name + ".partial");
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(page.data(), static_cast<std::streamsize>(page.size()));
        // Closing flushes the buffer, so a disk that fills up at the last moment shows in the
        // check below.
        out.close();
        if (!out) {
            // Read before remove, which can overwrite errno.
            const std::string reason = std::strerror(errno);
            std::error_code ignored;
            fs::remove(partial, ignored);
            refuse(target, reason);
        }
    }
    std::error_code failed;
    fs::rename(partial, target, failed);
    if (failed) {
        // Taken before remove reuses failed for its own result.
        const std::string reason = failed.message();
        fs::remove(partial, failed);
        refuse(target, reason);
    }
}

} // namespace

void writeWebSiteFolder(const EventModel& model, const fs::path& folder, const ResultWords& words) {
    makeFolder(folder);
    writeWebSite(
        model,
        [&](const std::string& name, const std::string& page) { writePage(folder, name, page); },
        words);
}

} // namespace quorvane::publish

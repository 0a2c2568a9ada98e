#pragma once

// The temporary file a save writes beside its target before renaming it over the target.

#include <string>
#include <string_view>

#include <sys/types.h>

namespace quorvane {

// ".Swiss003.sbk.quorvane-" for the target folder/Swiss003.sbk: hidden, so that the Open dialog
// does not show it, and recognisably the temporary file of that target and of this program. Six
// random characters follow.
std::string temporaryPrefix(const std::string& target);

// Removes the temporary files of target that earlier saves, killed part-way, left behind. A
// save still running holds a lock on its own, which is left alone.
void removeStaleTemporaries(const std::string& target);

// A temporary file of the target, locked while it is written, and removed again unless it has
// been renamed over the target.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target);
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    bool created() const { return m_fd >= 0; }

    // Each returns 0 on success, else the error.
    int write(std::string_view piece);
    // Gives the file its permissions, syncs and closes it, and renames it over the target.
    int replaceTarget(mode_t permissions);

    // The device and file number of the file written, to recognise it after the rename.
    dev_t device() const { return m_device; }
    ino_t fileNumber() const { return m_fileNumber; }

private:
    std::string m_target;
    std::string m_name;
    int m_fd = -1;
    off_t m_written = 0;
    off_t m_writtenBack = 0;
    dev_t m_device = 0;
    ino_t m_fileNumber = 0;
};

} // namespace quorvane

#include "engine/EventFileTemporary.h"

#include <cerrno>
#include <filesystem>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {

namespace {

constexpr std::string_view RandomPart = "XXXXXX";

std::string folderOf(const std::string& target) {
    const std::string folder = std::filesystem::path(target).parent_path().string();
    return folder.empty() ? "." : folder;
}

std::string nameOf(const std::string& target) {
    return std::filesystem::path(target).filename().string();
}

// Another process may be saving the same target: its file is locked and stays. A file that
// cannot be opened is left as well; the save itself does not depend on it.
void removeIfUnlocked(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        return;
    }
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        ::unlink(path.c_str());
    }
    ::close(fd);
}

// How much written data may wait in memory before the disk is set to work on it, so that the
// disk writes while the rest of the file is made and the final sync has little left to wait for.
constexpr off_t WritebackStep = off_t{8} << 20;

} // namespace

// Appended rather than joined with +, which GCC 12 at -O3 takes for an overlapping copy.
std::string temporaryPrefix(const std::string& target) {
    std::string prefix = ".";
    prefix.append(nameOf(target)).append(".quorvane-");
    return prefix;
}

void removeStaleTemporaries(const std::string& target) {
    const std::string folder = folderOf(target);
    const std::string prefix = temporaryPrefix(target);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() == prefix.size() + RandomPart.size() && name.starts_with(prefix)) {
            removeIfUnlocked(std::string(folder).append("/").append(name));
        }
    }
    ::closedir(dir);
}

TemporaryFile::TemporaryFile(const std::string& target)
    : m_target(target),
      m_name(folderOf(target).append("/").append(temporaryPrefix(target)).append(RandomPart)) {
    m_fd = ::mkostemp(m_name.data(), O_CLOEXEC);
    struct stat status {};
    if (m_fd >= 0 && (::flock(m_fd, LOCK_EX) != 0 || ::fstat(m_fd, &status) != 0)) {
        const int error = errno;
        ::close(m_fd);
        ::unlink(m_name.c_str());
        m_fd = -1;
        errno = error;
    }
    m_device = status.st_dev;
    m_fileNumber = status.st_ino;
}

// Still open means not renamed.
TemporaryFile::~TemporaryFile() {
    if (m_fd >= 0) {
        ::unlink(m_name.c_str());
        ::close(m_fd);
    }
}

int TemporaryFile::write(std::string_view piece) {
    while (!piece.empty()) {
        const ssize_t written = ::write(m_fd, piece.data(), piece.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return errno;
        }
        if (written == 0) {
            return EIO; // never for a file, but looping on it would never end
        }
        piece.remove_prefix(static_cast<std::size_t>(written));
        m_written += written;
    }
#ifdef SYNC_FILE_RANGE_WRITE
    if (m_written - m_writtenBack >= WritebackStep) {
        // Only a start: the final sync reports what fails.
        ::sync_file_range(m_fd, m_writtenBack, m_written - m_writtenBack, SYNC_FILE_RANGE_WRITE);
        m_writtenBack = m_written;
    }
#endif
    return 0;
}

int TemporaryFile::replaceTarget(mode_t permissions) {
    if (::fchmod(m_fd, permissions) != 0 || ::fsync(m_fd) != 0) {
        return errno;
    }
    // Renamed while still open and locked, so that no other save takes it for stale.
    if (::rename(m_name.c_str(), m_target.c_str()) != 0) {
        return errno;
    }
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) != 0 ? errno : 0;
}

} // namespace quorvane

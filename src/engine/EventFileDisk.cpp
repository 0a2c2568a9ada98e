#include "engine/EventFile.h"

#include "engine/EventFileTemporary.h"
#include "engine/LargePages.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {

namespace {

// The largest event writes well under 200 MB; a larger file is no event file, and reading it
// whole could exhaust the memory.
constexpr off_t LargestFile = off_t{1} << 30;

// The system's text for an error, to follow a colon: "permission denied".
std::string systemProblem(int error) {
    std::string text = std::strerror(error);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') {
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    }
    return text;
}

[[noreturn]] void fail(EventFileOperation operation, const std::string& path, int error) {
    throw EventFileError(operation, path, 0, systemProblem(error));
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    int get() const { return m_fd; }

private:
    int m_fd;
};

EventFileError tooLarge(const std::string& path) {
    return EventFileError(EventFileOperation::Load, path, 0,
                          "the file is larger than any event file");
}

// Only an ordinary file is an event file. Read, a pipe or a device could keep the program
// waiting forever; saved over, it would be replaced by an ordinary file, and what it was lost.
void refuseUnlessOrdinary(const struct stat& status, EventFileOperation operation,
                          const std::string& path) {
    if (S_ISDIR(status.st_mode)) {
        fail(operation, path, EISDIR);
    }
    if (!S_ISREG(status.st_mode)) {
        throw EventFileError(operation, path, 0, "it is not an ordinary file");
    }
}

// The size of the file open as file; a file larger than any event file could exhaust memory.
std::size_t ordinaryFileSize(const FileDescriptor& file, const std::string& path) {
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        fail(EventFileOperation::Load, path, errno);
    }
    refuseUnlessOrdinary(status, EventFileOperation::Load, path);
    if (status.st_size > LargestFile) {
        throw tooLarge(path);
    }
    return static_cast<std::size_t>(status.st_size);
}

// A file's bytes, in memory that is not cleared before the file is read into it: clearing the
// 40 MB of the largest event would take as long as reading them.
class FileText {
public:
    explicit FileText(std::size_t capacity) { growTo(capacity); }

    char* end() { return m_bytes.get() + m_size; }
    std::size_t room() const { return m_capacity - m_size; }
    std::size_t size() const { return m_size; }
    void filled(std::size_t n) { m_size += n; }
    std::string_view view() const { return {m_bytes.get(), m_size}; }

    void growTo(std::size_t capacity) {
        std::unique_ptr<char[]> bytes(new char[capacity]);
        adviseLargePages(bytes.get(), capacity);
        std::copy_n(m_bytes.get(), m_size, bytes.get());
        m_bytes = std::move(bytes);
        m_capacity = capacity;
    }

private:
    std::unique_ptr<char[]> m_bytes;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

// Reads to the end rather than to the size the file had when it was opened; a file that has
// grown beyond any event file meanwhile is refused.
FileText readToEnd(const FileDescriptor& file, std::size_t size, const std::string& path) {
    const auto largest = static_cast<std::size_t>(LargestFile);
    FileText text(size + 1); // one more, so that the end is seen without growing
    for (;;) {
        if (text.room() == 0) {
            if (text.size() > largest) {
                throw tooLarge(path);
            }
            text.growTo(std::min(text.size() * 2, largest + 1));
        }
        const ssize_t got = ::read(file.get(), text.end(), text.room());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            fail(EventFileOperation::Load, path, errno);
        }
        if (got == 0) {
            break;
        }
        text.filled(static_cast<std::size_t>(got));
    }
    return text;
}

FileText readWholeFile(const std::string& path) {
    // Not blocking, so that opening a pipe does not wait for a writer.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        fail(EventFileOperation::Load, path, errno);
    }
    return readToEnd(file, ordinaryFileSize(file, path), path);
}

// A replaced file keeps its permissions; a new one gets those the user's mask allows, as if it
// had been created directly. The program has one thread, so reading the mask by setting it
// back at once is safe.
mode_t permissionsFor(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        return status.st_mode & 07777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The data is already on the disk; syncing the folder only makes the rename itself survive a
// power cut, so a failure here does not undo a save that has otherwise succeeded.
void syncFolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    const FileDescriptor dir(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) {
        ::fsync(dir.get());
    }
}

// The file that path names once every symbolic link on the way is followed, so that a save
// through a link replaces the file it points to and keeps the link. A link that points nowhere
// yet names the file to create.
std::string followLinks(const std::string& path) {
    constexpr int MostLinks = 40; // as the system allows when it opens a file
    std::filesystem::path current = path;
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return current.string();
        }
        if (links == MostLinks) {
            fail(EventFileOperation::Save, path, ELOOP);
        }
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(current, error);
        if (error) {
            fail(EventFileOperation::Save, path, error.value());
        }
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
}

// Success is reported only when the name the director chose leads to the file just written,
// which another program could have changed meanwhile.
bool leadsTo(const std::string& path, const TemporaryFile& written) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && status.st_dev == written.device() &&
           status.st_ino == written.fileNumber();
}

// A target that is there already must be an ordinary file, checked before anything is written
// beside it.
void refuseExistingUnlessOrdinary(const std::string& target, const std::string& path) {
    struct stat status {};
    if (::stat(target.c_str(), &status) == 0) {
        refuseUnlessOrdinary(status, EventFileOperation::Save, path);
    }
}

} // namespace

void SaveEvent(const EventModel& model, const std::string& path) {
    const std::string target = followLinks(path);
    refuseExistingUnlessOrdinary(target, path);
    // A file the director may not write keeps its contents, as it would if it were rewritten in
    // place; the rename alone would replace it.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) {
        fail(EventFileOperation::Save, path, errno);
    }
    removeStaleTemporaries(target);
    TemporaryFile temporary(target);
    if (!temporary.created()) {
        fail(EventFileOperation::Save, path, errno);
    }
    try {
        writeEventText(model, [&temporary, &path](std::string_view piece) {
            if (const int error = temporary.write(piece); error != 0) {
                fail(EventFileOperation::Save, path, error);
            }
        });
    } catch (const EventFileError& error) {
        throw error.inFile(path);
    }
    if (const int error = temporary.replaceTarget(permissionsFor(target)); error != 0) {
        fail(EventFileOperation::Save, path, error);
    }
    syncFolderOf(target);
    if (!leadsTo(path, temporary)) {
        throw EventFileError(EventFileOperation::Save, path, 0,
                             "the event was written to " + target +
                                 ", but the name no longer leads there");
    }
}

void LoadEvent(EventModel& model, const std::string& path) {
    const FileText text = readWholeFile(path);
    try {
        readEvent(text.view(), model);
    } catch (const EventFileError& error) {
        throw error.inFile(path);
    }
}

} // namespace quorvane

/*
 * Exercises saving and loading event files against a real folder: permissions, links, special
 * files, size limits and leftover temporary files. The fixture gives every fixture test its own
 * scratch folder and a freshly built known event, and most checks compare the bytes on disk with
 * the text that knownEventFile returns. Tests of refused saves go through one helper, which
 * compares the folder's file names before and after and hands back the message; the callers check
 * contents or file types themselves. Some tests change state of the whole process, such as the
 * umask or the file size limit, and put it back before their checks, so that later tests are not
 * affected.
 */
#include "engine/EventFile.h"

#include "EventFileTesting.h"
#include "engine/EventFileTemporary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace quorvane;
using testing_support::buildKnownEvent;
using testing_support::knownEventFile;
using testing_support::readFileBytes;
using testing_support::sameModel;

namespace fs = std::filesystem;

namespace {

class EventFileDiskTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string of our
        // own that ends in them.
        std::string folder = (fs::temp_directory_path() / "quorvane-file-XXXXXX").string();
        ASSERT_NE(::mkdtemp(folder.data()), nullptr);
        m_folder = folder;
        buildKnownEvent(*m_model);
    }
    void TearDown() override {
        // A test that stops early may leave the folder without write permission, and its entries
        // could then not be removed, so the owner's rights come back first.
        fs::permissions(m_folder, fs::perms::owner_all);
        fs::remove_all(m_folder);
    }

    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    void writeBytes(const std::string& name, const std::string& bytes) const {
        // The stream is a temporary, so it is closed and its bytes are written out by the end of
        // this statement; callers may read or save over the file at once.
        std::ofstream(path(name), std::ios::binary) << bytes;
    }

    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        // Looks at this folder only, not inside subfolders. Iteration order is unspecified, hence
        // the sort: expected lists must be in byte order too.
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Runs a save that must fail and returns its message; the earlier file must stay whole and
    // no temporary file may be left.
    std::string failedSave(const std::string& target) {
        const auto before = filesInFolder();
        try {
            SaveEvent(*m_model, target);
            ADD_FAILURE() << "the save succeeded";
        } catch (const EventFileError& error) {
            EXPECT_EQ(error.operation(), EventFileOperation::Save);
            // Compares names only. A caller with an earlier file must still compare its bytes,
            // since an overwritten file keeps its name.
            EXPECT_EQ(filesInFolder(), before);
            return error.what();
        }
        // Reached only after an unexpected success; the empty text then also fails the caller's
        // comparison of the message.
        return {};
    }

    fs::path m_folder;
    // GoogleTest builds a new fixture object for each test, so a test may alter this event without
    // spoiling it for the others.
    std::unique_ptr<EventModel> m_model = std::make_unique<EventModel>();
};

TEST_F(EventFileDiskTest, SavesAndLoadsTheKnownEvent) {
    SaveEvent(*m_model, path("Swiss005.sbk"));
    EXPECT_EQ(readFileBytes(path("Swiss005.sbk")), knownEventFile());
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"Swiss005.sbk"});

    auto loaded = std::make_unique<EventModel>();
    loaded->MaxBoardNo = 24;
    LoadEvent(*loaded, path("Swiss005.sbk"));
    EXPECT_TRUE(sameModel(*loaded, *m_model));
}

TEST_F(EventFileDiskTest, ReplacesAnEarlierFileKeepingItsPermissions) {
    writeBytes("Swiss005.sbk", "an older save\r\n");
    // Mode 0640 is neither the 0600 of a private temporary file nor the 0644 that a umask of 022
    // gives a new one, so it can only come from the file being replaced.
    fs::permissions(path("Swiss005.sbk"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    SaveEvent(*m_model, path("Swiss005.sbk"));
    EXPECT_EQ(readFileBytes(path("Swiss005.sbk")), knownEventFile());
    EXPECT_EQ(fs::status(path("Swiss005.sbk")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"Swiss005.sbk"});
}

TEST_F(EventFileDiskTest, ANewFileGetsThePermissionsTheMaskAllows) {
    // A new file asks for 0666, and 0666 without the bits of 027 is 0640, the mode expected below.
    // The mask belongs to the whole process, so it is restored before the check.
    const mode_t mask = ::umask(027);
    SaveEvent(*m_model, path("Swiss005.sbk"));
    ::umask(mask);
    EXPECT_EQ(fs::status(path("Swiss005.sbk")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(EventFileDiskTest, AFailedLoadNamesTheFileAndChangesNothing) {
    writeBytes("refused.sbk", "Name\r\nDate\r\n 12 1001 8 8 1\r\n");
    writeBytes("empty.sbk", "");
    const std::string known = knownEventFile();
    std::size_t cut = 0;
    for (int line = 0; line < 775; ++line) {
        cut = known.find("\r\n", cut) + 2;
    }
    writeBytes("cut.sbk", known.substr(0, cut));
    ASSERT_EQ(::mkfifo(path("pipe.sbk").c_str(), 0600), 0);
    writeBytes("huge.sbk", "");
    fs::resize_file(path("huge.sbk"), (std::uintmax_t{1} << 30) + 1); // sparse: takes no room
    const auto before = std::make_unique<EventModel>(*m_model);
    struct Case {
        std::string file;
        std::string message;
    };
    const Case cases[] = {
        {path("missing.sbk"),
         "Cannot load the event file " + path("missing.sbk") + ": no such file or directory."},
        {path("refused.sbk"), "Cannot load the event file " + path("refused.sbk") +
                                  ": on line 3, the number of pairs is 1001, outside 0 to 1000."},
        {m_folder.string(),
         "Cannot load the event file " + m_folder.string() + ": is a directory."},
        {path("empty.sbk"),
         "Cannot load the event file " + path("empty.sbk") + ": the file is empty."},
        {path("cut.sbk"), "Cannot load the event file " + path("cut.sbk") +
                              ": it ends at line 775, in the record of round 5."}};
    // The same event goes through every case and is compared after each one, so a load that
    // changed part of it before failing is reported with the file that caused it.
    for (const Case& c : cases) {
        try {
            LoadEvent(*m_model, c.file);
            ADD_FAILURE() << c.file << " was loaded";
        } catch (const EventFileError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        EXPECT_TRUE(sameModel(*m_model, *before)) << c.file;
    }
}

// Neither a folder nor a file that may not be written is changed: the rename alone would replace
// a read-only file.
TEST_F(EventFileDiskTest, ASaveWhereWritingIsNotAllowedLeavesTheEarlierFileWhole) {
    writeBytes("Swiss005.sbk", "an older save\r\n");
    const fs::path readOnly[] = {m_folder, path("Swiss005.sbk")};
    for (const fs::path& protectedPath : readOnly) {
        const auto permissions = fs::status(protectedPath).permissions();
        // For the folder, read still lets failedSave list it and execute still lets names in it be
        // looked up; only creating, renaming and removing entries is barred.
        fs::permissions(protectedPath, fs::perms::owner_read | fs::perms::owner_exec);
        // Root passes this check whatever the mode bits say, and no refusal could then be
        // provoked. The skip leaves the function at once, with the path still protected; TearDown
        // copes with that.
        if (::access(protectedPath.c_str(), W_OK) == 0) {
            GTEST_SKIP() << "this user may write anywhere";
        }
        EXPECT_EQ(failedSave(path("Swiss005.sbk")),
                  "Cannot save the event file " + path("Swiss005.sbk") + ": permission denied.");
        // Must come before the next pass: with the folder writable again, only the file's own mode
        // can cause the second refusal.
        fs::permissions(protectedPath, permissions);
        EXPECT_EQ(readFileBytes(path("Swiss005.sbk")), "an older save\r\n") << protectedPath;
    }
}

// A file size limit stands in for a full disk: the write stops part-way through the file.
TEST_F(EventFileDiskTest, ASaveThatFailsPartWayLeavesTheEarlierFileWhole) {
    writeBytes("Swiss005.sbk", "an older save\r\n");
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Only the soft limit drops, to 4096 bytes. Keeping the hard limit lets an ordinary user raise
    // the soft one again afterwards.
    const rlimit small{4096, limit.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the save can report.
    const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The message is kept and compared later, because the limit applies to every file this process
    // writes, including any test output sent to a file.
    const std::string message = failedSave(path("Swiss005.sbk"));
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Restored after the limit, so that no write can meet the small limit while the signal is
    // deadly again.
    std::signal(SIGXFSZ, signalBefore);
    EXPECT_EQ(message, "Cannot save the event file " + path("Swiss005.sbk") + ": file too large.");
    EXPECT_EQ(readFileBytes(path("Swiss005.sbk")), "an older save\r\n");
}

TEST_F(EventFileDiskTest, ASaveOverAFolderOrIntoAMissingOneFails) {
    fs::create_directory(path("Swiss005.sbk"));
    EXPECT_EQ(failedSave(path("Swiss005.sbk")),
              "Cannot save the event file " + path("Swiss005.sbk") + ": is a directory.");
    // failedSave would see the same name if a file had taken the folder's place, so the type is
    // checked as well.
    EXPECT_TRUE(fs::is_directory(path("Swiss005.sbk")));
    EXPECT_EQ(failedSave(path("missing/Swiss005.sbk")), "Cannot save the event file " +
                                                            path("missing/Swiss005.sbk") +
                                                            ": no such file or directory.");
}

// A fifo, a socket or a device saved over, directly or through a link, would be replaced by an
// ordinary file; it is refused in the words a load uses, and stays what it was. A device node
// can be made only by a user allowed to.
TEST_F(EventFileDiskTest, ASaveOverWhatIsNotAnOrdinaryFileChangesNothing) {
    ASSERT_EQ(::mkfifo(path("pipe.sbk").c_str(), 0600), 0);
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = path("socket.sbk");
    // The socket path must fit a small fixed array. Strictly less leaves at least one byte of the
    // zeroed address as the terminator; a very long temporary folder path stops the test here.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    // Binding is what creates the socket's entry in the folder.
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    std::vector<std::string> specials = {"pipe.sbk", "socket.sbk"};
    if (::mknod(path("device.sbk").c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0) {
        specials.push_back("device.sbk");
    }
    for (const std::string& name : specials) {
        const auto before = fs::symlink_status(path(name)).type();
        // A relative link is resolved from the folder that holds it, so bare names suffice. For
        // the fifo the chain runs link-to-link-to-pipe.sbk, link-to-pipe.sbk, pipe.sbk.
        fs::create_symlink(name, m_folder / ("link-to-" + name));
        fs::create_symlink("link-to-" + name, m_folder / ("link-to-link-to-" + name));
        for (const std::string& target : {name, "link-to-" + name, "link-to-link-to-" + name}) {
            // The message names the path the caller gave, not the one the links lead to.
            EXPECT_EQ(failedSave(path(target)), "Cannot save the event file " + path(target) +
                                                    ": it is not an ordinary file.");
            EXPECT_EQ(fs::symlink_status(path(name)).type(), before) << target;
        }
    }
    ::close(listening);
}

TEST_F(EventFileDiskTest, ASaveOfCountsBeyondTheModelNamesTheFile) {
    // One more than the 100 rounds allowed. The folder is empty here, so failedSave also shows
    // that no file appeared.
    m_model->NRoundsToPlay = 101;
    EXPECT_EQ(failedSave(path("Swiss005.sbk")),
              "Cannot save the event file " + path("Swiss005.sbk") +
                  ": the number of rounds is 101, outside 0 to 100.");
}

// A save through a link writes the file at the end of the chain and keeps every link, as a save
// straight to that file would; the temporary file lies beside the real file, so the rename stays
// within one folder.
TEST_F(EventFileDiskTest, SavesThroughSymbolicLinksIntoTheFileTheyPointTo) {
    fs::create_directory(m_folder / "real");
    writeBytes("real/Swiss005.sbk", "an older save\r\n");
    // The three links cover a relative target, an absolute one that leads to another link, and a
    // target that does not exist until the save creates it.
    fs::create_symlink("real/Swiss005.sbk", m_folder / "link.sbk");
    fs::create_symlink(m_folder / "link.sbk", m_folder / "link-to-link.sbk");
    fs::create_symlink("real/not-yet.sbk", m_folder / "dangling.sbk");
    for (const char* name : {"link.sbk", "link-to-link.sbk"}) {
        // The old text is put back before each save, so the second link cannot pass on what the
        // first one wrote.
        writeBytes("real/Swiss005.sbk", "an older save\r\n");
        SaveEvent(*m_model, path(name));
        EXPECT_EQ(readFileBytes(path("real/Swiss005.sbk")), knownEventFile()) << name;
    }
    SaveEvent(*m_model, path("dangling.sbk"));
    EXPECT_EQ(readFileBytes(path("real/not-yet.sbk")), knownEventFile());

    // read_symlink returns the text stored in the link and throws if the entry is no longer a
    // link, so a link replaced by a file cannot go unnoticed.
    EXPECT_EQ(fs::read_symlink(m_folder / "link.sbk"), "real/Swiss005.sbk");
    EXPECT_EQ(fs::read_symlink(m_folder / "link-to-link.sbk"), m_folder / "link.sbk");
    EXPECT_EQ(fs::read_symlink(m_folder / "dangling.sbk"), "real/not-yet.sbk");
    EXPECT_EQ(filesInFolder(),
              (std::vector<std::string>{"dangling.sbk", "link-to-link.sbk", "link.sbk", "real"}));
    // filesInFolder does not look into subfolders, so the real folder is listed here; a temporary
    // file left beside the real files would show up.
    std::vector<std::string> real;
    for (const auto& entry : fs::directory_iterator(m_folder / "real")) {
        real.push_back(entry.path().filename().string());
    }
    std::sort(real.begin(), real.end());
    EXPECT_EQ(real, (std::vector<std::string>{"Swiss005.sbk", "not-yet.sbk"}));
}

TEST_F(EventFileDiskTest, ASaveThroughALinkThatLoopsFails) {
    // A link may be made before its target exists, which lets the two point at each other.
    fs::create_symlink("loop-b.sbk", m_folder / "loop-a.sbk");
    fs::create_symlink("loop-a.sbk", m_folder / "loop-b.sbk");
    EXPECT_EQ(failedSave(path("loop-a.sbk")), "Cannot save the event file " + path("loop-a.sbk") +
                                                  ": too many levels of symbolic links.");
}

// Only the hidden temporary files of the same target are removed; one that a save still running
// holds locked stays.
TEST_F(EventFileDiskTest, ASaveRemovesTheTemporaryFilesKilledSavesLeft) {
    // Both names are the target's hidden prefix followed by exactly six characters. The kept name
    // ending in a1B2c3d has seven, so it does not match.
    const std::vector<std::string> stale = {".Swiss005.sbk.quorvane-a1B2c3",
                                            ".Swiss005.sbk.quorvane-XXXXXX"};
    const std::vector<std::string> kept = {
        ".Swiss006.sbk.quorvane-a1B2c3", // another target's
        "Swiss005.sbk.quorvane-a1B2c3",  // not hidden, so not ours
        ".Swiss005.sbk.quorvane-a1B2c3d", ".Swiss005.sbk.other-a1B2c3", ".Swiss005.sbk"};
    for (const auto& name : stale) {
        writeBytes(name, "part of an older save");
    }
    for (const auto& name : kept) {
        writeBytes(name, "something else");
    }
    const std::string running = ".Swiss005.sbk.quorvane-RuNnInG";
    writeBytes(running, "a save still running");
    const int lock = ::open(path(running).c_str(), O_RDONLY);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);

    SaveEvent(*m_model, path("Swiss005.sbk"));
    ::close(lock);

    auto expected = kept;
    expected.push_back(running);
    expected.push_back("Swiss005.sbk");
    std::sort(expected.begin(), expected.end());
    // The whole folder is compared, which shows at once that the stale files went, the others
    // stayed and the save left no temporary file of its own.
    EXPECT_EQ(filesInFolder(), expected);
    EXPECT_EQ(readFileBytes(path("Swiss005.sbk")), knownEventFile());
}

TEST(TemporaryNameTest, IsHiddenAndCarriesTheTargetsName) {
    // The folder part is dropped, so a full path and a bare name give the same prefix: a dot, the
    // file's name, then the program's mark, to which the ending is added.
    EXPECT_EQ(temporaryPrefix("/events/Swiss003.sbk"), ".Swiss003.sbk.quorvane-");
    EXPECT_EQ(temporaryPrefix("Swiss003.sbk"), ".Swiss003.sbk.quorvane-");
}

} // namespace

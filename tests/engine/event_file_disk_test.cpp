#include "engine/EventFile.h"

#include "EventFileTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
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
        std::string folder = (fs::temp_directory_path() / "quorvane-file-XXXXXX").string();
        ASSERT_NE(::mkdtemp(folder.data()), nullptr);
        m_folder = folder;
        buildKnownEvent(*m_model);
    }
    void TearDown() override {
        fs::permissions(m_folder, fs::perms::owner_all);
        fs::remove_all(m_folder);
    }

    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    void writeBytes(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }

    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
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
            EXPECT_EQ(filesInFolder(), before);
            return error.what();
        }
        return {};
    }

    fs::path m_folder;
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
    fs::permissions(path("Swiss005.sbk"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    SaveEvent(*m_model, path("Swiss005.sbk"));
    EXPECT_EQ(readFileBytes(path("Swiss005.sbk")), knownEventFile());
    EXPECT_EQ(fs::status(path("Swiss005.sbk")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"Swiss005.sbk"});
}

TEST_F(EventFileDiskTest, ANewFileGetsThePermissionsTheMaskAllows) {
    const mode_t mask = ::umask(027);
    SaveEvent(*m_model, path("Swiss005.sbk"));
    ::umask(mask);
    EXPECT_EQ(fs::status(path("Swiss005.sbk")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(EventFileDiskTest, AFailedLoadNamesTheFileAndChangesNothing) {
    writeBytes("refused.sbk", "Name\r\nDate\r\n 12 1001 8 8 1\r\n");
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
         "Cannot load the event file " + m_folder.string() + ": is a directory."}};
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
        fs::permissions(protectedPath, fs::perms::owner_read | fs::perms::owner_exec);
        if (::access(protectedPath.c_str(), W_OK) == 0) {
            GTEST_SKIP() << "this user may write anywhere";
        }
        EXPECT_EQ(failedSave(path("Swiss005.sbk")),
                  "Cannot save the event file " + path("Swiss005.sbk") + ": permission denied.");
        fs::permissions(protectedPath, permissions);
        EXPECT_EQ(readFileBytes(path("Swiss005.sbk")), "an older save\r\n") << protectedPath;
    }
}

// A file size limit stands in for a full disk: the write stops part-way through the file.
TEST_F(EventFileDiskTest, ASaveThatFailsPartWayLeavesTheEarlierFileWhole) {
    writeBytes("Swiss005.sbk", "an older save\r\n");
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit small{4096, limit.rlim_max};
    const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string message = failedSave(path("Swiss005.sbk"));
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, signalBefore);
    EXPECT_EQ(message, "Cannot save the event file " + path("Swiss005.sbk") + ": file too large.");
    EXPECT_EQ(readFileBytes(path("Swiss005.sbk")), "an older save\r\n");
}

TEST_F(EventFileDiskTest, ASaveOverAFolderOrIntoAMissingOneFails) {
    fs::create_directory(path("Swiss005.sbk"));
    EXPECT_EQ(failedSave(path("Swiss005.sbk")),
              "Cannot save the event file " + path("Swiss005.sbk") + ": is a directory.");
    EXPECT_TRUE(fs::is_directory(path("Swiss005.sbk")));
    EXPECT_EQ(failedSave(path("missing/Swiss005.sbk")), "Cannot save the event file " +
                                                            path("missing/Swiss005.sbk") +
                                                            ": no such file or directory.");
}

TEST_F(EventFileDiskTest, ASaveOfCountsBeyondTheModelNamesTheFile) {
    m_model->NRoundsToPlay = 101;
    EXPECT_EQ(failedSave(path("Swiss005.sbk")),
              "Cannot save the event file " + path("Swiss005.sbk") +
                  ": the number of rounds is 101, outside 0 to 100.");
}

} // namespace

// A save killed at any moment, as by a power cut or kill -9, leaves the earlier file or the new
// one whole, never a mixture, and no more than its own temporary file, which the next save
// removes.

#include "engine/EventFile.h"

#include "EventFileTesting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

using namespace quorvane;
using testing_support::readFileBytes;

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// An event of 2 MB, large enough that a save takes many writes, small enough that many of them
// fit in a few seconds. The two variants differ in their name and every score.
void buildLargeEvent(EventModel& m, int variant) {
    m.EventNameStr = "Kill test " + std::to_string(variant);
    m.NPairs = 200;
    m.NTables = 100;
    m.NBdsPerRound = 32;
    m.NRoundsToPlay = 40;
    m.CurrentRound = 40;
    for (int p = 1; p <= m.NPairs; ++p) {
        m.PairList[p].Name = "Pair " + std::to_string(p);
        m.PairList[p].Number = p;
    }
    for (int r = 1; r <= m.NRoundsToPlay; ++r) {
        RoundRec& round = m.RoundList[r];
        round.Number = r;
        for (int t = 1; t <= m.NTables; ++t) {
            for (int b = 1; b <= m.NBdsPerRound; ++b) {
                round.RawScore[t][b] = (t * 31 + b * 17 + r + variant * 7) % 300 * 10 - 1500;
            }
        }
    }
}

class SaveKillTest : public testing::Test {
protected:
    // In memory where the system offers it: a kill ends the process, not the machine, so the
    // disk adds nothing but the time of its syncs, and many more kills fit in the same seconds.
    static fs::path scratchFolder() {
        std::error_code error;
        if (fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0) {
            return "/dev/shm";
        }
        return fs::temp_directory_path();
    }

    void SetUp() override {
        std::string folder = (scratchFolder() / "quorvane-kill-XXXXXX").string();
        ASSERT_NE(::mkdtemp(folder.data()), nullptr);
        m_folder = folder;
        for (int variant = 0; variant < 2; ++variant) {
            buildLargeEvent(*m_event, variant);
            m_texts[variant] = eventFileText(*m_event);
        }
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string target() const { return (m_folder / "Swiss040.sbk").string(); }

    // Every file beside the target, whatever its name.
    int temporaryFiles() const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            count += entry.path().filename() != "Swiss040.sbk";
        }
        return count;
    }

    // A child process that saves the two variants in turn, from the given one on, until it is
    // killed after the delay; with once, it saves one variant and ends by itself. Returns
    // whether it was killed.
    bool savesKilledAfter(int variant, std::chrono::microseconds delay, bool once = false) {
        const pid_t child = ::fork();
        if (child == 0) {
            try {
                for (;; variant = 1 - variant) {
                    buildLargeEvent(*m_event, variant);
                    SaveEvent(*m_event, target());
                    if (once) {
                        ::_exit(0);
                    }
                }
            } catch (...) {
                ::_exit(1);
            }
        }
        EXPECT_GT(child, 0);
        const auto killAt = Clock::now() + delay;
        int status = 0;
        pid_t ended = 0;
        while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 && Clock::now() < killAt) {
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
        if (ended == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0) << "a save failed";
        }
        return WIFSIGNALED(status);
    }

    // How long a child takes to start and make one whole save.
    std::chrono::microseconds oneSaveTime() {
        const auto start = Clock::now();
        EXPECT_FALSE(savesKilledAfter(1, std::chrono::seconds(30), true));
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    }

    fs::path m_folder;
    std::unique_ptr<EventModel> m_event = std::make_unique<EventModel>();
    std::string m_texts[2];
};

TEST_F(SaveKillTest, AKilledSaveLeavesTheOldOrTheNewFileWholeAndOneTemporaryFileAtMost) {
    buildLargeEvent(*m_event, 0);
    SaveEvent(*m_event, target());
    // Kills fall over the child's start and its first few saves, at every stage of a save.
    std::mt19937 random(20241012);
    std::uniform_int_distribution<long> delay(0, oneSaveTime().count() * 3);

    // The count, not the clock, ends the loop: on a slow or crowded machine (two cores under a
    // sanitizer) each kill takes longer, and the deadline only guards against a hang.
    constexpr int EnoughKills = 60;
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    int kills = 0;
    int leftTemporary = 0;
    for (int variant = 0; kills < EnoughKills && Clock::now() < deadline; variant = 1 - variant) {
        kills += savesKilledAfter(variant, std::chrono::microseconds(delay(random))) ? 1 : 0;
        const std::string bytes = readFileBytes(target());
        ASSERT_TRUE(bytes == m_texts[0] || bytes == m_texts[1])
            << "after " << kills << " kills the file holds " << bytes.size() << " bytes";
        const int temporary = temporaryFiles();
        ASSERT_LE(temporary, 1) << "after " << kills << " kills";
        leftTemporary += temporary;
    }
    // Kills that fell while a save was writing are what this test is about.
    EXPECT_GT(leftTemporary, 0) << "no kill fell while a temporary file was being written";
    EXPECT_EQ(kills, EnoughKills) << "the saves were not killed often enough before the deadline";

    buildLargeEvent(*m_event, 1);
    SaveEvent(*m_event, target());
    EXPECT_EQ(readFileBytes(target()), m_texts[1]);
    EXPECT_EQ(temporaryFiles(), 0);
}

} // namespace

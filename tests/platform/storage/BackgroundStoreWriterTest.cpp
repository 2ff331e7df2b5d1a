/*
 * Checks how BackgroundStoreWriter merges, retries and reports writes made away from the calling
 * thread. GatedDisk stands in for the disk: each write announces itself, then blocks until the
 * test grants a permit, which lets a test hand over more changes at a known point of a write. The
 * counters and the list of written sets are shared between the threads under one mutex. Flush
 * needs enough permits beforehand, or it would wait for a write that cannot proceed.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/storage/BackgroundStoreWriter.h"
#include "platform/storage/PreferenceStoreError.h"

namespace platform {
namespace {

// A disk whose writes the test lets through one at a time, and can make fail.
class GatedDisk {
public:
    // The returned function keeps a pointer to this disk, so the disk has to outlive the writer.
    // The tests declare the disk first, which destroys it last.
    BackgroundStoreWriter::WriteFunction Writer() {
        return [this](const PreferenceChanges& changes) {
            std::unique_lock lock(mutex);
            // Counted before the wait, so WaitUntilStarted can return while this write is still
            // held back. Failed attempts count too.
            ++started;
            changed.notify_all();
            // Waiting releases the mutex; otherwise Allow could not get in to grant the permit.
            changed.wait(lock, [&] { return allowed > 0; });
            // A failing write uses up a permit as well, so a test has to allow failures and
            // successes alike.
            --allowed;
            if (failures > 0) {
                --failures;
                throw PreferenceStoreError("The preference store prefs.db cannot write: locked");
            }
            written.push_back(changes);
        };
    }
    void Allow(int writes) {
        const std::lock_guard lock(mutex);
        allowed += writes;
        changed.notify_all();
    }
    void FailNext(int writes) {
        const std::lock_guard lock(mutex);
        failures += writes;
    }
    // The count runs from the creation of the disk and is not reset between waits.
    void WaitUntilStarted(int count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return started >= count; });
    }

    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    int allowed = 0;
    int failures = 0;  // the next this many writes fail
    std::vector<PreferenceChanges> written;
};

TEST(BackgroundStoreWriterTest, HandOversDuringAWriteAreMergedAndTheNewestTextWins) {
    GatedDisk disk;
    BackgroundStoreWriter writer(disk.Writer(), std::chrono::milliseconds(10));
    writer.HandOver({{"GameStates", "1"}});
    // From here on the first set is already in the hands of the write, so the next two can only
    // merge with each other and not with it.
    disk.WaitUntilStarted(1);
    writer.HandOver({{"GameStates", "2"}, {"Tutorial", "t"}});
    writer.HandOver({{"GameStates", "3"}, {"MissionsStates", std::nullopt}});
    // One permit for the write under way and one for the merged set.
    disk.Allow(2);
    writer.Flush();
    ASSERT_EQ(disk.written.size(), 2u);
    EXPECT_EQ(disk.written[0], (PreferenceChanges{{"GameStates", "1"}}));
    EXPECT_EQ(disk.written[1],
              (PreferenceChanges{
                  {"GameStates", "3"}, {"MissionsStates", std::nullopt}, {"Tutorial", "t"}}));
    EXPECT_EQ(writer.WriteCount(), 2u);
}

TEST(BackgroundStoreWriterTest, AFailedSetIsRetriedUnderTheNewerTextsAndReported) {
    GatedDisk disk;
    disk.failures = 3;
    BackgroundStoreWriter writer(disk.Writer(), std::chrono::milliseconds(10));
    writer.HandOver({{"GameStates", "old"}, {"VipStates", "v"}});
    disk.WaitUntilStarted(1);
    writer.HandOver({{"GameStates", "new"}});
    disk.Allow(3);  // the first attempt and two retries fail alike
    // A fourth start proves that the three failures are over. That attempt finds no permit left
    // and waits, so nothing can succeed before the failures are looked at.
    disk.WaitUntilStarted(4);
    EXPECT_EQ(writer.TakeFailures(),
              std::vector<std::string>{"The preference store prefs.db cannot write: locked"})
        << "a store that stays unwritable is reported once";
    disk.Allow(1);
    writer.Flush();
    ASSERT_EQ(disk.written.size(), 1u);
    EXPECT_EQ(disk.written[0], (PreferenceChanges{{"GameStates", "new"}, {"VipStates", "v"}}))
        << "the older text of a key never overwrites the newer one";
    EXPECT_TRUE(writer.TakeFailures().empty());
}

TEST(BackgroundStoreWriterTest, AFlushThatCannotWriteThrowsAndKeepsTheChanges) {
    GatedDisk disk;
    disk.failures = 1;
    BackgroundStoreWriter writer(disk.Writer(), std::chrono::hours(1));
    disk.Allow(1);
    writer.HandOver({{"GameStates", "kept"}});
    // The background attempt fails and is reported; the writer then holds the text for its
    // (hour-long) retry, so the flush below makes the next attempt itself, whatever the timing.
    std::vector<std::string> reported;
    // The failure arrives from another thread, so it is polled for, giving up after 10000 waits of
    // a millisecond, at least ten seconds.
    for (int wait = 0; wait < 10000 && reported.empty(); ++wait) {
        reported = writer.TakeFailures();
        if (reported.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(reported.size(), 1u);
    // Set before the permit is granted, so the attempt that uses the permit is sure to find the
    // failure.
    disk.FailNext(1);
    disk.Allow(1);
    EXPECT_THROW(writer.Flush(), PreferenceStoreError);
    EXPECT_TRUE(writer.TakeFailures().empty()) << "the flush's failure is reported by the flush";
    disk.Allow(1);
    writer.Flush();  // tries again at once, without waiting for the retry delay
    ASSERT_EQ(disk.written.size(), 1u);
    EXPECT_EQ(disk.written[0], (PreferenceChanges{{"GameStates", "kept"}}));
}

}  // namespace
}  // namespace platform

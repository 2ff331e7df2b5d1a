/*
 * Writes preference changes on its own thread, so that callers don't wait for the write. HandOver
 * merges changes into one waiting batch, Run takes the whole batch and writes it with the mutex
 * released, and a failed batch goes back to be tried again. Counters under the same mutex tell
 * Flush when the changes it waits for have been written.
 */
#include "platform/storage/BackgroundStoreWriter.h"

#include <exception>
#include <utility>

#include "platform/storage/PreferenceStoreError.h"

namespace platform {

BackgroundStoreWriter::BackgroundStoreWriter(WriteFunction write,
                                             std::chrono::milliseconds retryDelay)
    : write(std::move(write)), retryDelay(retryDelay), thread([this] { Run(); }) {}

// Changes still waiting are dropped here; an owner that wants them calls StopAndTakeUnwritten
// first.
BackgroundStoreWriter::~BackgroundStoreWriter() { StopAndTakeUnwritten(); }

PreferenceChanges BackgroundStoreWriter::StopAndTakeUnwritten() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    workArrived.notify_all();
    // Joining first lets a write in progress finish, so a batch that fails is back in `waiting`
    // before it is taken. A second call finds nothing to join.
    if (thread.joinable()) thread.join();
    const std::lock_guard lock(mutex);
    return std::exchange(waiting, {});
}

void BackgroundStoreWriter::HandOver(PreferenceChanges changes) {
    if (changes.empty()) return;
    {
        const std::lock_guard lock(mutex);
        // The newer text of a key replaces the one still waiting.
        for (auto& [key, value] : changes) waiting.insert_or_assign(key, std::move(value));
        ++handedOver;
        // Cuts short the delay after a failed write, so new changes are tried at once.
        retryNow = true;
    }
    workArrived.notify_all();
}

void BackgroundStoreWriter::Flush() {
    std::unique_lock lock(mutex);
    const std::uint64_t target = handedOver;
    if (written >= target) return;
    const std::uint64_t attemptsBefore = attempts;
    retryNow = true;
    workArrived.notify_all();
    // A failure counts only if it came after this call and its batch covered the target. With
    // target 5, a write already running with cover 4 may fail without ending the wait; the next
    // attempt, covering 5, decides.
    attemptFinished.wait(lock, [&] {
        return written >= target || (attempts > attemptsBefore && lastFailedCover >= target);
    });
    if (written >= target) return;
    failures.clear();  // reported to the caller instead
    throw PreferenceStoreError(lastFailure);
}

std::vector<std::string> BackgroundStoreWriter::TakeFailures() {
    const std::lock_guard lock(mutex);
    return std::exchange(failures, {});
}

std::uint64_t BackgroundStoreWriter::WriteCount() const {
    const std::lock_guard lock(mutex);
    return writeCount;
}

void BackgroundStoreWriter::Run() {
    std::unique_lock lock(mutex);
    bool holdingFailed = false;
    for (;;) {
        if (holdingFailed) {
            workArrived.wait_for(lock, retryDelay, [&] { return stopping || retryNow; });
        } else {
            workArrived.wait(lock, [&] { return stopping || !waiting.empty(); });
        }
        // Leaves without a last write; the batch stays in `waiting` for StopAndTakeUnwritten.
        if (stopping) return;
        if (waiting.empty()) continue;
        retryNow = false;
        PreferenceChanges taken = std::exchange(waiting, {});
        // Noted before unlocking, because HandOver may raise the count during the write: if it
        // goes from 5 to 6 meanwhile, success marks only 5 as written.
        const std::uint64_t cover = handedOver;
        lock.unlock();
        std::string failure;
        bool succeeded = false;
        try {
            write(taken);
            succeeded = true;
        } catch (const std::exception& error) {
            failure = error.what();
        }
        lock.lock();
        ++attempts;
        if (succeeded) {
            written = cover;
            ++writeCount;
            holdingFailed = false;
        } else {
            // Kept under whatever was handed over meanwhile: those texts are newer.
            for (auto& [key, value] : taken) waiting.try_emplace(key, std::move(value));
            // A store that stays unwritable is reported once, not on every retry.
            const bool newTrouble = !holdingFailed || failure != lastFailure;
            holdingFailed = true;
            lastFailedCover = cover;
            lastFailure = failure;
            if (newTrouble) failures.push_back(std::move(failure));
        }
        attemptFinished.notify_all();
    }
}

}  // namespace platform

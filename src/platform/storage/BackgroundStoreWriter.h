#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/PreferenceChanges.h"

namespace platform {

// Writes a store's changes on one background thread, so that the frame that asks for a save
// never waits for the disk. Changes are written in the order they were handed over: while one
// set is being written, newer hand-overs are merged into one waiting set (the newest text for
// a key wins), and a set that failed is kept and merged under whatever came after it, so an
// older text can never overwrite a newer one. A failed set is tried again after the retry
// delay, or at once when more changes arrive or a flush asks for it.
class BackgroundStoreWriter final {
public:
    // Writes one set of changes durably; throws PreferenceStoreError (or any std::exception)
    // saying why it could not. Runs on the writer thread only.
    using WriteFunction = std::function<void(const PreferenceChanges&)>;

    BackgroundStoreWriter(WriteFunction write, std::chrono::milliseconds retryDelay);
    // Stops the thread after its current attempt; what has not been written is dropped (call
    // Flush first to write it).
    ~BackgroundStoreWriter();
    BackgroundStoreWriter(const BackgroundStoreWriter&) = delete;
    BackgroundStoreWriter& operator=(const BackgroundStoreWriter&) = delete;

    // Queues the changes for writing and returns at once.
    void HandOver(PreferenceChanges changes);
    // Waits until everything handed over so far is written, or until an attempt to write it
    // failed: then throws PreferenceStoreError with the reason (the changes stay queued for
    // the next retry). A failure reported here is not reported again by TakeFailures.
    void Flush();
    // Why attempts failed since the last call, oldest first (main thread). Retries that fail
    // the same way as the attempt before them are not repeated here.
    std::vector<std::string> TakeFailures();
    // Number of sets written successfully so far; several hand-overs merged count as one.
    std::uint64_t WriteCount() const;
    // Stops the thread after its current attempt and returns what is still not written (the
    // newest text of each key); the writer writes nothing afterwards.
    PreferenceChanges StopAndTakeUnwritten();

private:
    void Run();

    WriteFunction write;
    std::chrono::milliseconds retryDelay;
    mutable std::mutex mutex;
    std::condition_variable workArrived;
    std::condition_variable attemptFinished;
    PreferenceChanges waiting;  // handed over, not yet taken (or failed and kept)
    bool retryNow = false;
    bool stopping = false;
    // Hand-overs are numbered; an attempt covers every hand-over up to the one it took.
    std::uint64_t handedOver = 0;
    std::uint64_t written = 0;
    std::uint64_t lastFailedCover = 0;
    std::uint64_t attempts = 0;
    std::string lastFailure;
    std::vector<std::string> failures;
    std::uint64_t writeCount = 0;
    std::thread thread;  // last: starts once everything above exists
};

}  // namespace platform

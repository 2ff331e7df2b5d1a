// BackgroundStoreWriter for the browser build, which has no threads: each hand-over is written
// at once, on the main thread, then the saves folder is copied to the browser's storage. The
// order and merge rules are those of the threaded writer: a failed set is kept, merged under the
// newer hand-overs and written again with the next hand-over or flush.
// The threaded writer's fields for waking and retrying its thread are not used here.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include <exception>
#include <utility>

#include "platform/storage/BackgroundStoreWriter.h"
#include "platform/storage/PreferenceStoreError.h"
#include "platform/web/BrowserSaves.h"

namespace platform {

BackgroundStoreWriter::BackgroundStoreWriter(WriteFunction write,
                                             std::chrono::milliseconds retryDelay)
    : write(std::move(write)), retryDelay(retryDelay) {}

BackgroundStoreWriter::~BackgroundStoreWriter() = default;

void BackgroundStoreWriter::HandOver(PreferenceChanges changes) {
    if (changes.empty() || stopping) return;
    for (auto& [key, value] : changes) waiting.insert_or_assign(key, std::move(value));
    ++handedOver;
    Run();
}

void BackgroundStoreWriter::Flush() {
    if (written >= handedOver) return;
    Run();
    if (written >= handedOver) return;
    failures.clear();  // reported to the caller instead
    throw PreferenceStoreError(lastFailure);
}

std::vector<std::string> BackgroundStoreWriter::TakeFailures() {
    return std::exchange(failures, {});
}

std::uint64_t BackgroundStoreWriter::WriteCount() const { return writeCount; }

PreferenceChanges BackgroundStoreWriter::StopAndTakeUnwritten() {
    stopping = true;
    return std::exchange(waiting, {});
}

// One attempt at everything waiting.
void BackgroundStoreWriter::Run() {
    if (waiting.empty()) return;
    const bool holdingFailed = lastFailedCover > written;
    PreferenceChanges taken = std::exchange(waiting, {});
    const std::uint64_t cover = handedOver;
    std::string failure;
    try {
        write(taken);
    } catch (const std::exception& error) {
        failure = error.what();
        if (failure.empty()) failure = "the store could not be written";
    }
    ++attempts;
    if (failure.empty()) {
        written = cover;
        ++writeCount;
        BrowserSaves::PersistSoon();
        return;
    }
    for (auto& [key, value] : taken) waiting.try_emplace(key, std::move(value));
    // A store that stays unwritable is reported once, not on every retry.
    const bool newTrouble = !holdingFailed || failure != lastFailure;
    lastFailedCover = cover;
    lastFailure = failure;
    if (newTrouble) failures.push_back(std::move(failure));
}

}  // namespace platform

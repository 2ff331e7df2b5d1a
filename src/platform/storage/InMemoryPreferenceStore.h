#pragma once

#include <map>

#include "platform/storage/PreferenceStore.h"

namespace platform {

// A preference store that lives in memory only, for tests and tools: every save is complete at
// once. It counts writes, saves and flushes so that a test can tell whether something was
// stored and when it was waited for.
class InMemoryPreferenceStore : public PreferenceStore {
public:
    bool HasKey(const std::string& key) const override;
    std::optional<std::string> GetString(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void Save() override;
    void EndFrame() override {}
    void Flush() override {
        ++flushCount;
        Save();
    }

    // Number of SetString and DeleteKey calls so far.
    int WriteCount() const { return writeCount; }
    int SaveCount() const { return saveCount; }
    int FlushCount() const { return flushCount; }
    // Whether every change has been followed by a Save.
    bool IsSaved() const { return !unsaved; }

private:
    std::map<std::string, std::string> values;
    int writeCount = 0;
    int saveCount = 0;
    int flushCount = 0;
    bool unsaved = false;
};

}  // namespace platform

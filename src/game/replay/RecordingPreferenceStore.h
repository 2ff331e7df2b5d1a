#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Subscription.h"
#include "platform/storage/PreferenceStore.h"

namespace game {

// A preference store that passes everything to the device's store and reports the first value
// the game finds under each key (or that it finds none), before the game has written that key
// itself: the saved values a recorded run started from. `seen` outlives the store and is shared
// by the stores of one run, so a reload does not report a key again.
class RecordingPreferenceStore final : public platform::PreferenceStore {
public:
    using FirstRead = std::function<void(const std::string&, const std::optional<std::string>&)>;

    RecordingPreferenceStore(platform::PreferenceStore& device, std::set<std::string>& seen,
                             FirstRead firstRead);

    bool HasKey(const std::string& key) const override;
    std::optional<std::string> GetString(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void Save() override { device.Save(); }
    void EndFrame() override { device.EndFrame(); }
    void Flush() override { device.Flush(); }

private:
    void Observe(const std::string& key) const;

    platform::PreferenceStore& device;
    std::set<std::string>& seen;
    FirstRead firstRead;
    engine::Subscription deviceSaveFailed;  // passed on as this store's own
};

}  // namespace game

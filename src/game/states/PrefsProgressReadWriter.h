#pragma once

#include "game/states/IProgressReadWriter.h"
#include "platform/storage/PreferenceStore.h"

namespace game {

// Keeps the tutorial's progress under "Tutorial" in the preference store. An unreadable text
// is kept under "Tutorial.unreadable", logged, and read as no stored progress, so the tutorial
// builds its progress anew.
class PrefsProgressReadWriter final : public IProgressReadWriter {
public:
    static constexpr const char* Key = "Tutorial";

    explicit PrefsProgressReadWriter(platform::PreferenceStore& store) : store(store) {}

    void SaveProgress(const TutorialProgress& progress) override;
    void LoadProgress(const LoadedCallback& loaded) override;
    void ClearProgress() override;

private:
    void Flush();

    platform::PreferenceStore& store;
};

}  // namespace game

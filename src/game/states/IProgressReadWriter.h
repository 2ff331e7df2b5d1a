#pragma once

#include <functional>
#include <optional>

#include "game/tutorial/TutorialProgress.h"

namespace game {

// Keeps the tutorial's progress in the preference store.
class IProgressReadWriter {
public:
    using LoadedCallback = std::function<void(std::optional<TutorialProgress> progress)>;

    virtual ~IProgressReadWriter() = default;
    // Writes every entry and makes it durable.
    virtual void SaveProgress(const TutorialProgress& progress) = 0;
    // Calls `loaded` before returning: with the stored entries in stored order, or with none
    // when there is no stored progress.
    virtual void LoadProgress(const LoadedCallback& loaded) = 0;
    virtual void ClearProgress() = 0;
};

}  // namespace game

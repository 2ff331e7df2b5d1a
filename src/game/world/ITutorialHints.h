#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Vector2.h"

namespace game {

// The tutorial's pointer over the field, as the world drives it. Targets are read anew every
// frame as world positions; a target that answers none hides the pointer for that frame.
class ITutorialHints {
public:
    using WorldTarget = std::function<std::optional<engine::Vector2>()>;

    virtual ~ITutorialHints() = default;

    // Points at something to touch (an egg).
    virtual void StartEggTutorial(WorldTarget target) = 0;
    virtual void StopEggTutorial() = 0;
    // Carries a creature's picture from one creature to its partner, over and over.
    virtual void StartMergeTutorial(WorldTarget from, WorldTarget to,
                                    const std::string& unitDataId) = 0;
    virtual void StopMergeTutorial() = 0;
};

}  // namespace game

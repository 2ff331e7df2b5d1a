/*
 * Selects the branch by id; the parsed value outlives the first call.
 */
#include "game/tutorial/RouletteTutorial.h"

#include "game/tutorial/TutorialConstants.h"

namespace game {

Guid RouletteTutorial::BranchId() const {
    static const Guid id = Guid::Parse(Constants::Tutorial::RouletteTutorialId);
    return id;
}

}  // namespace game

/*
 * Points the shared branch logic at one id, parsed on first use only.
 */
#include "game/tutorial/StartMissionTutorial.h"

#include "game/tutorial/TutorialConstants.h"

namespace game {

Guid StartMissionTutorial::BranchId() const {
    static const Guid id = Guid::Parse(Constants::Tutorial::StartMissionTutorialId);
    return id;
}

}  // namespace game

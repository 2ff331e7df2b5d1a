/*
 * Gives the base class its branch id, parsing the text only once.
 */
#include "game/tutorial/MergeTutorial.h"

#include "game/tutorial/TutorialConstants.h"

namespace game {

Guid MergeTutorial::BranchId() const {
    static const Guid id = Guid::Parse(Constants::Tutorial::MergeTutorialId);
    return id;
}

}  // namespace game

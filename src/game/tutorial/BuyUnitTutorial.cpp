/*
 * Supplies the branch id, parsed on the first call and then reused.
 */
#include "game/tutorial/BuyUnitTutorial.h"

#include "game/tutorial/TutorialConstants.h"

namespace game {

Guid BuyUnitTutorial::BranchId() const {
    static const Guid id = Guid::Parse(Constants::Tutorial::BuyUnitTutorialId);
    return id;
}

}  // namespace game

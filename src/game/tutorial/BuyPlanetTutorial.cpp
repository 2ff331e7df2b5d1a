/*
 * Names the branch to drive; the static id is parsed only once.
 */
#include "game/tutorial/BuyPlanetTutorial.h"

#include "game/tutorial/TutorialConstants.h"

namespace game {

Guid BuyPlanetTutorial::BranchId() const {
    static const Guid id = Guid::Parse(Constants::Tutorial::BuyPlanetTutorialId);
    return id;
}

}  // namespace game

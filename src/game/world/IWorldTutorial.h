#pragma once

namespace game {

// The tutorial branches the world starts and finishes, as the world sees them. Each call that
// changes a branch also saves the tutorial progress, unless it says otherwise.
class IWorldTutorial {
public:
    virtual ~IWorldTutorial() = default;

    // The universe is built: the first merge is taught if it never was.
    virtual void TryStartMergeTutorial() = 0;
    // The merge branch waits for its eggs to be cracked and the first two creatures merged.
    virtual bool NowIsEggCrackStep() const = 0;
    virtual void FinishMergeTutorial() = 0;
    // A planet's highest creature reached the roulette's or the missions' level.
    virtual void TryStartRouletteTutorial() = 0;
    virtual void TryStartMissionTutorial() = 0;
    // A planet's final creature was made. With more than one planet owned the branch is over at
    // once; true when it was finished here (the caller saves the game too).
    virtual bool TryStartBuyPlanetTutorial(bool ownsSeveralPlanets) = 0;
    // A planet was bought: the branch is over.
    virtual void FinishBuyPlanetTutorial() = 0;
};

}  // namespace game

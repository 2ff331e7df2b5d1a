#pragma once

namespace game {

class TutorialManager;
class TutorialMoments;

// What the start-up made of this folder: the tutorial's branches and the moments the game
// tells it. Plain handles; the start-up's ownership stack owns the objects (see docs/StartUp.md).
struct TutorialHandles {
    TutorialManager* tutorialManager = nullptr;
    TutorialMoments* tutorialMoments = nullptr;  // the tutorial as the game drives it
};

}  // namespace game

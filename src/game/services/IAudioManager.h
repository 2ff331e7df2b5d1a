#pragma once

namespace game {

// The sounds of the window framework: a button click, a dialog opening, and a purchase made
// in a window (a creature, an upgrade level, a booster, coins).
class IAudioManager {
public:
    virtual ~IAudioManager() = default;
    virtual void PlayButtonClick() = 0;
    virtual void PlayWindowShow() = 0;
    virtual void PlayBuying() = 0;
};

}  // namespace game

#pragma once

namespace game {

// The sounds of the window framework: a button click and a dialog opening.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;
    virtual void PlayButtonClick() = 0;
    virtual void PlayWindowShow() = 0;
};

}  // namespace game

#pragma once

namespace game {

// The size of the screen the game draws on, in pixels.
class IScreenProvider {
public:
    virtual ~IScreenProvider() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

}  // namespace game

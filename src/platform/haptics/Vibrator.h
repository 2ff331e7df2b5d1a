#pragma once

namespace platform {

// The device's vibrator (a phone's motor, a game controller's rumble).
class Vibrator {
public:
    virtual ~Vibrator() = default;
    virtual void Vibrate(int milliseconds) = 0;
};

}  // namespace platform

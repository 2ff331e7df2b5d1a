#pragma once

namespace game {

// One outside analytics service as the game feeds it: connected and subscribed to the game's
// events on Initialize, told of every pause and resume.
class AnalyticsControllerBase {
public:
    virtual ~AnalyticsControllerBase() = default;
    virtual void Initialize() = 0;
    virtual void Pause(bool /*paused*/) {}
};

}  // namespace game

#pragma once

namespace game {

// Ends the application (the exit dialog's answer).
class IApplicationQuiter {
public:
    virtual ~IApplicationQuiter() = default;
    virtual void ApplicationQuit() = 0;
};

}  // namespace game

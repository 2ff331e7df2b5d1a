#pragma once

namespace platform {

// Real time since the application started, in seconds, unaffected by changes of the device's
// date. The in-game clock advances by it.
class RealtimeClock {
public:
    virtual ~RealtimeClock() = default;
    virtual double SecondsSinceStart() const = 0;
};

}  // namespace platform

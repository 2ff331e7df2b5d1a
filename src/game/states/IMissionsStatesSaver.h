#pragma once

namespace game {

// Writes the running mission to the preference store after a change that must survive.
class IMissionsStatesSaver {
public:
    virtual ~IMissionsStatesSaver() = default;
    virtual void Save() = 0;
};

}  // namespace game

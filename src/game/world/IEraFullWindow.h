#pragma once

namespace game {

// The dialog telling the player that the era a merge would go to has no room.
class IEraFullWindow {
public:
    virtual ~IEraFullWindow() = default;

    // `unitsMaxCount`: how many creatures and eggs a field holds.
    virtual void ShowEraFull(int unitsMaxCount) = 0;
};

}  // namespace game

#pragma once

namespace game {

class EraController;

// What points the player out of a full field with nothing left to merge: at the button of an
// era that still has room, or at the creatures shop when no field has any.
class IFieldFullHint {
public:
    virtual ~IFieldFullHint() = default;

    virtual void ShowEraWithRoom(const EraController& era) = 0;
    virtual void ShowShop() = 0;
    virtual void HideFieldFull() = 0;
};

}  // namespace game

#pragma once

#include <string>

namespace game {

// The short vibrations and sounds of the field: an egg cracked, a box opened, creatures merged,
// a creature acting. Audio and vibration implement it; the field works silently without one.
class IFieldFeedback {
public:
    virtual ~IFieldFeedback() = default;

    virtual void EggCracked() = 0;
    virtual void BoxOpened() = 0;
    virtual void UnitsMerged() = 0;
    // The creature of that kind was touched or played an idle action.
    virtual void UnitAction(const std::string& unitDataId) = 0;
};

}  // namespace game

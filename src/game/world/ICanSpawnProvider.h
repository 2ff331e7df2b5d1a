#pragma once

#include "game/foundation/INotifyPropertyReadOnly.h"

namespace game {

// A field that can say whether it has room for one more egg or creature (an era).
class ICanSpawnProvider {
public:
    virtual ~ICanSpawnProvider() = default;

    virtual const INotifyPropertyReadOnly<bool>& CanSpawnUnit() const = 0;
};

}  // namespace game

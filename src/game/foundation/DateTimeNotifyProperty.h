#pragma once

#include "game/foundation/DateTime.h"
#include "game/foundation/NotifyProperty.h"

namespace game {

// An observable instant (the end of a booster); starts at the minimum instant. Instants with
// the same tick count are the same value whatever their kind, and the stored kind is kept.
class DateTimeNotifyProperty final : public NotifyProperty<DateTime> {
public:
    using NotifyProperty::NotifyProperty;

protected:
    bool IsSameValue(const DateTime& stored, const DateTime& candidate) const override {
        return stored.Ticks() == candidate.Ticks();
    }
};

}  // namespace game

#pragma once

#include <string>

#include "game/foundation/DateTime.h"
#include "game/foundation/Guid.h"
#include "game/foundation/TimeSpan.h"

namespace game {

class IOfferData;

// One running timed offer: when it started, how long it runs, its data and, for a
// multiply-bonus offer, the planet it was started on.
class IOffer {
public:
    virtual ~IOffer() = default;

    virtual const Guid& Id() const = 0;
    virtual DateTime StartTime() const = 0;
    virtual TimeSpan Duration() const = 0;
    virtual const std::string& PlanetId() const = 0;  // empty for the other kinds
    virtual const IOfferData& Data() const = 0;

    // Start + duration - now; zero or less once the offer has run out.
    TimeSpan TimeLeft(DateTime now) const { return (StartTime() + Duration()) - now; }
};

}  // namespace game

#pragma once

#include <string>

#include "game/foundation/Guid.h"
#include "game/foundation/TimeSpan.h"

namespace game {

// What every timed offer has: its identity, how long a started offer runs, its store product
// and price text, and the object template of its icon.
class IOfferData {
public:
    virtual ~IOfferData() = default;

    virtual const Guid& Id() const = 0;
    virtual TimeSpan Duration() const = 0;
    virtual const std::string& ProductId() const = 0;
    virtual const std::string& Price() const = 0;         // store price text, "-" until known
    virtual const std::string& IconTemplate() const = 0;  // object template resource path
};

}  // namespace game

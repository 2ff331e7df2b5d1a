#pragma once

#include <stdexcept>
#include <string>

namespace game {

// A lookup asked the database for an id, key or kind it does not hold: a broken program state
// (callers only pass ids that come from the database or from states written from it).
class MissingKeyError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

}  // namespace game

#pragma once

#include <stdexcept>

namespace game {

// A saved text does not hold the saved form of its root: not JSON, a value of the wrong kind,
// or a value outside what the member can hold. The message names the JSON pointer.
class StatesFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game

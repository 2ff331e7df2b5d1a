#pragma once

#include <stdexcept>

namespace game {

// A text that was meant to hold a value (a decimal integer, a GUID) and does not.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game

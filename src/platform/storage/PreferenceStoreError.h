#pragma once

#include <stdexcept>

namespace platform {

// The preference store cannot be opened or written; the message names the file and the reason.
class PreferenceStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform

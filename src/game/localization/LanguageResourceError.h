#pragma once

#include <stdexcept>
#include <string>

namespace game {

// A language resource that exists but cannot be read; the text names the file and where.
class LanguageResourceError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game

#pragma once

#include <string>

namespace autoplay {

// One broken rule the referee saw: the rule's short, stable name ("money.price",
// "screen.overlap") and what exactly it saw, in words a developer can act on.
struct RefereeFailure {
    std::string invariant;
    std::string detail;
};

}  // namespace autoplay

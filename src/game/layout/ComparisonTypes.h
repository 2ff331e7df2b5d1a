#pragma once

namespace game {

// How a condition compares the screen's aspect (on the left) with its value.
enum class ComparisonTypes { Less = 0, LessOrEqual = 1, Equal = 2, MoreOrEqual = 3, More = 4 };

}  // namespace game

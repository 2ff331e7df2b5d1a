#pragma once

#include <string>

namespace platform {
class PreferenceStore;
}

namespace game {

// The SHA-256 of the seven saved roots as they stand in a store, in hex: two runs that end
// with the same digest left byte-identical progress. Each root counts with its key, and a
// missing root counts differently from an empty one.
std::string ProgressDigest(const platform::PreferenceStore& store);

}  // namespace game

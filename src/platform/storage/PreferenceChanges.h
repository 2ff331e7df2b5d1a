#pragma once

#include <map>
#include <optional>
#include <string>

namespace platform {

// Changes to a preference store by key: the new text, or none when the key was deleted. Merging
// a newer set over an older one keeps, for each key, only the newest change.
using PreferenceChanges = std::map<std::string, std::optional<std::string>>;

}  // namespace platform

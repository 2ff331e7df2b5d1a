#pragma once

#include <string_view>

namespace platform {

// Whether an address may be handed to the browser: https only, a host after the scheme, and no
// spaces, quotes or control characters that a shell or a URL handler could read otherwise.
bool IsSafeWebAddress(std::string_view url);

}  // namespace platform

#pragma once

#include <string>
#include <string_view>

namespace engine {

// A key as one token of a JSON pointer (RFC 6901): "~" becomes "~0" and "/" becomes "~1", so
// "Label/Text" reads "Label~1Text". Error messages of templates, data and saves name the field
// they mean with pointers built from these.
std::string JsonPointerToken(std::string_view key);

}  // namespace engine

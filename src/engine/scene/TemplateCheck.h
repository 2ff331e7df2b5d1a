#pragma once

#include <string>
#include <vector>

namespace engine {

class Resources;

// Reads every template under the given folders once, at start, so that a template that is not
// JSON, has no root, names a template that does not exist or (through others) contains itself
// stops the start naming it, instead of stopping the game later when its window opens.
class TemplateCheck final {
public:
    // Throws ResourceError naming the first broken template and what is wrong.
    static void CheckFolders(Resources& resources, const std::vector<std::string>& folders);
};

}  // namespace engine

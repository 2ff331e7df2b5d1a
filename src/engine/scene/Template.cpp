/*
 * Holds a template's JSON and checks on construction that "root" is an object; what lies deeper is
 * checked when the template is instantiated.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

namespace engine {

Template::Template(std::string path, nlohmann::json document)
    : path(std::move(path)), document(std::move(document)) {
    // The parameters of the same names have been moved from, hence this->.
    if (!this->document.is_object() || !this->document.contains("root") ||
        !this->document["root"].is_object()) {
        throw std::invalid_argument("Template " + this->path +
                                    " is not a template: expected an object with a \"root\" node");
    }
}

std::string Template::DefaultName() const {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace engine

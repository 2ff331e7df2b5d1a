#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A template that cannot be instantiated: every unresolved binding, unknown component type or
// malformed property it found, each naming the template, the JSON pointer and the property.
class TemplateError final : public std::runtime_error {
public:
    TemplateError(const std::string& templatePath, std::vector<std::string> problems);

    const std::vector<std::string>& Problems() const { return problems; }

private:
    static std::string Describe(const std::string& templatePath,
                                const std::vector<std::string>& problems);

    std::vector<std::string> problems;
};

}  // namespace engine

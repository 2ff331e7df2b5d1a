/*
 * Joins the problems of a failed instantiation into one message, an indented line for each, and
 * keeps the list for Problems.
 */
#include "engine/scene/TemplateError.h"

namespace engine {

// The base class is built first, so Describe reads the list before it is moved.
TemplateError::TemplateError(const std::string& templatePath, std::vector<std::string> problems)
    : std::runtime_error(Describe(templatePath, problems)), problems(std::move(problems)) {}

std::string TemplateError::Describe(const std::string& templatePath,
                                    const std::vector<std::string>& problems) {
    std::string text = "Template " + templatePath + " cannot be instantiated:";
    for (const std::string& problem : problems) text += "\n  " + problem;
    return text;
}

}  // namespace engine

/*
 * Builds the exception's message from the template's name and the readable names of the two view
 * types.
 */
#include "game/gui/WindowTemplateError.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace game {

namespace {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it has to be released with free, not delete.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // Falls back to the raw type name, so the message still identifies the type when demangling
    // fails.
    return status == 0 && name != nullptr ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

WindowTemplateError::WindowTemplateError(const WindowKind& kind, const std::type_info& expectedView,
                                         const std::type_info& foundWindow)
    : std::logic_error("GUI/" + std::string(kind.resourceName) + ": the root's window is a " +
                       TypeName(foundWindow) + ", not the " + TypeName(expectedView) +
                       " this kind of window opens with") {}

}  // namespace game

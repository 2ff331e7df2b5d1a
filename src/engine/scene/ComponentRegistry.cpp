/*
 * Keeps two maps, from name to factory for creating components and from C++ type to name for
 * messages, both filled together by Add.
 */
#include "engine/scene/ComponentRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

void ComponentRegistry::Add(std::string name, const std::type_info& type, Factory factory) {
    if (factories.contains(name)) {
        throw std::logic_error("Component type '" + name + "' is registered twice");
    }
    // Copied here because the next line moves the name away. A type added under a second name
    // keeps its first for NameOf, as emplace leaves an existing entry alone.
    names.emplace(std::type_index(type), name);
    factories.emplace(std::move(name), std::move(factory));
}

bool ComponentRegistry::Contains(std::string_view name) const {
    return factories.contains(std::string(name));
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    const auto found = factories.find(std::string(name));
    return found == factories.end() ? nullptr : found->second();
}

std::string ComponentRegistry::NameOf(const std::type_info& type) const {
    const auto found = names.find(std::type_index(type));
    if (found != names.end()) return found->second;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    // __cxa_demangle allocates with malloc, so its text is copied and then freed; free accepts
    // null.
    std::free(demangled);
    return name;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> result;
    result.reserve(factories.size());
    for (const auto& entry : factories) result.push_back(entry.first);
    // Sorted because the hash map's order is unspecified.
    std::sort(result.begin(), result.end());
    return result;
}

}  // namespace engine

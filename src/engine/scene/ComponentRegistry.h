#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// Maps the type names used in templates to component factories. A component reads its
// properties through its own BindProperties; the registry also names types in binding errors.
class ComponentRegistry final {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <typename T>
    void Register(std::string name) {
        Register<T>(std::move(name), [] { return std::make_unique<T>(); });
    }
    // With a factory that hands the component what it needs (services, options).
    template <typename T, typename MakeT>
    void Register(std::string name, MakeT make) {
        Add(std::move(name), typeid(T),
            [make = std::move(make)]() -> std::unique_ptr<Component> { return make(); });
    }

    bool Contains(std::string_view name) const;
    // A new component of that type, or null when the name is not registered.
    std::unique_ptr<Component> Create(std::string_view name) const;
    // The registered name of a type, or its compiler name when not registered.
    std::string NameOf(const std::type_info& type) const;
    std::vector<std::string> Names() const;

private:
    // Throws std::logic_error when the name is taken.
    void Add(std::string name, const std::type_info& type, Factory factory);

    std::unordered_map<std::string, Factory> factories;
    std::unordered_map<std::type_index, std::string> names;
};

}  // namespace engine

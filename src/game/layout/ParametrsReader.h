#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Node;
class PropertyBinder;
class Sprite;
}  // namespace engine

namespace game {

struct BaseComponentParametrs;

// Reads one authored set of layout values ("groupItems" entry) of a layout component; a bad or
// unknown field becomes a template problem naming the component and the JSON pointer.
class ParametrsReader final {
public:
    // where: the set's path under the component's properties ("groupItems/2").
    ParametrsReader(engine::PropertyBinder& binder, const nlohmann::json& set, std::string where);

    void Common(BaseComponentParametrs& parametrs);
    void Number(const char* key, float& value);
    void Number(const char* key, int& value);
    void Flag(const char* key, bool& value);
    void Vector(const char* key, engine::Vector2& value);
    void Vector(const char* key, engine::Vector3& value);
    void Sprite(const char* key, const engine::Sprite*& sprite);
    // A node by path from the component's node; null or absent leaves nullptr.
    void NodeRef(const char* key, engine::Node*& node);
    template <typename E>
    void Enum(const char* key, E& value,
              std::initializer_list<std::pair<std::string_view, E>> names) {
        const nlohmann::json* field = Take(key);
        if (field == nullptr) return;
        if (field->is_string()) {
            for (const auto& [name, option] : names) {
                if (name == field->get<std::string>()) {
                    value = option;
                    return;
                }
            }
        } else if (field->is_number_integer()) {
            for (const auto& [name, option] : names) {
                if (static_cast<int>(option) == field->get<int>()) {
                    value = option;
                    return;
                }
            }
        }
        std::string expected;
        for (const auto& entry : names)
            expected += (expected.empty() ? "" : ", ") + std::string(entry.first);
        Problem(key, field->dump() + " is not one of " + expected);
    }
    // Reports the fields no read asked for.
    void Finish();

private:
    const nlohmann::json* Take(const char* key);
    void Problem(std::string_view key, const std::string& why);

    engine::PropertyBinder& binder;
    const nlohmann::json& set;
    std::string where;
    nlohmann::json read = nlohmann::json::array();
};

}  // namespace game

/*
 * Reads typed values from one component's JSON properties into its fields and collects mistakes as
 * text, so that one pass can report several. The readers go through Take, which notes the key as
 * read; a missing key leaves the target as it was, and so does a value of the wrong shape, which
 * also adds a problem. Sprites, templates and named sorting layers are looked up in Resources, and
 * node paths are followed from the component's node or the template root. ReportUnreadKeys has to
 * run after the reads, as it reports the keys that were not taken.
 */
#include "engine/scene/PropertyBinder.h"

#include <stdexcept>

#include "engine/resources/Resources.h"

namespace engine {

PropertyBinder::PropertyBinder(const nlohmann::json& properties, Component& component,
                               Node& templateRoot, Resources* resources,
                               const ComponentRegistry& registry, std::string where,
                               std::vector<std::string>& problems)
    : properties(properties),
      component(component),
      templateRoot(templateRoot),
      resources(resources),
      registry(registry),
      where(std::move(where)),
      problems(problems) {}

// Does not mark the key as read, so a key that is only tested here is still reported as unknown.
bool PropertyBinder::Has(std::string_view key) const {
    return properties.is_object() && properties.contains(std::string(key));
}

const nlohmann::json* PropertyBinder::Take(std::string_view key) {
    if (!properties.is_object()) return nullptr;
    const auto found = properties.find(std::string(key));
    if (found == properties.end()) return nullptr;
    // Marked before the value is checked, so a key of the wrong type gives one problem and is not
    // reported as unknown as well.
    read.insert(std::string(key));
    // A key that holds null is present, so the caller gets a pointer to a null value, not a null
    // pointer.
    return &*found;
}

void PropertyBinder::Problem(std::string text) { problems.push_back(std::move(text)); }

const std::string& PropertyBinder::WhereOf(std::string_view key) const {
    // keyOrigins is optional. A key with an entry there is reported under that place, others under
    // where.
    if (keyOrigins != nullptr) {
        const auto found = keyOrigins->find(std::string(key));
        if (found != keyOrigins->end()) return found->second;
    }
    return where;
}

std::string PropertyBinder::Describe(std::string_view key) const {
    return WhereOf(key) + " property '" + std::string(key) + "'";
}

Resources& PropertyBinder::GetResources() const {
    // SpriteRef, TemplateRef and SortingLayer call this inside their try blocks, so there the
    // exception ends up as a problem in the list.
    if (resources == nullptr) throw std::logic_error("Binding without resources");
    return *resources;
}

bool PropertyBinder::ReadNumber(const nlohmann::json& value, std::string_view key, float& number) {
    // Whole numbers pass too, so 2 reads as 2.0; on failure number is not touched.
    if (!value.is_number()) {
        Problem(Describe(key) + ": expected a number, got " + value.dump());
        return false;
    }
    number = value.get<float>();
    return true;
}

bool PropertyBinder::ReadString(std::string_view key, std::string& text) {
    const nlohmann::json* value = Take(key);
    // False means either missing or not a text; only the second adds a problem.
    if (value == nullptr) return false;
    if (!value->is_string()) {
        Problem(Describe(key) + ": expected a text, got " + value->dump());
        return false;
    }
    text = value->get<std::string>();
    return true;
}

void PropertyBinder::Value(std::string_view key, bool& value) {
    const nlohmann::json* found = Take(key);
    if (found == nullptr) return;
    if (!found->is_boolean()) {
        Problem(Describe(key) + ": expected true or false, got " + found->dump());
        return;
    }
    value = found->get<bool>();
}

void PropertyBinder::Value(std::string_view key, int& value) {
    const nlohmann::json* found = Take(key);
    if (found == nullptr) return;
    // A number written as 3.0 is refused, because the parser keeps it as floating point.
    if (!found->is_number_integer()) {
        Problem(Describe(key) + ": expected a whole number, got " + found->dump());
        return;
    }
    value = found->get<int>();
}

void PropertyBinder::Value(std::string_view key, float& value) {
    const nlohmann::json* found = Take(key);
    if (found != nullptr) ReadNumber(*found, key, value);
}

void PropertyBinder::Value(std::string_view key, double& value) {
    const nlohmann::json* found = Take(key);
    if (found == nullptr) return;
    if (!found->is_number()) {
        Problem(Describe(key) + ": expected a number, got " + found->dump());
        return;
    }
    value = found->get<double>();
}

void PropertyBinder::Value(std::string_view key, std::string& value) { ReadString(key, value); }

void PropertyBinder::Value(std::string_view key, Vector2& value) {
    const nlohmann::json* found = Take(key);
    if (found == nullptr) return;
    if (!found->is_array() || found->size() != 2 || !(*found)[0].is_number() ||
        !(*found)[1].is_number()) {
        Problem(Describe(key) + ": expected [x, y], got " + found->dump());
        return;
    }
    value = {(*found)[0].get<float>(), (*found)[1].get<float>()};
}

void PropertyBinder::Value(std::string_view key, Vector3& value) {
    const nlohmann::json* found = Take(key);
    if (found == nullptr) return;
    const bool shapeOk = found->is_array() && (found->size() == 2 || found->size() == 3);
    bool numbers = shapeOk;
    if (shapeOk) {
        for (const auto& entry : *found) numbers = numbers && entry.is_number();
    }
    if (!numbers) {
        Problem(Describe(key) + ": expected [x, y] or [x, y, z], got " + found->dump());
        return;
    }
    // Two numbers set z to 0 and do not keep the old depth: [4, 5] gives (4, 5, 0).
    value = {(*found)[0].get<float>(), (*found)[1].get<float>(),
             found->size() == 3 ? (*found)[2].get<float>() : 0.0f};
}

void PropertyBinder::Value(std::string_view key, Color& value) {
    const nlohmann::json* found = Take(key);
    if (found == nullptr) return;
    if (found->is_string()) {
        try {
            value = Color::Parse(found->get<std::string>());
        } catch (const std::invalid_argument& error) {
            Problem(Describe(key) + ": " + error.what());
        }
        // Leaves here after a failed parse too; otherwise the text would fall through to the last
        // message and be reported twice.
        return;
    }
    if (found->is_array() && (found->size() == 3 || found->size() == 4)) {
        // Alpha stays 1 when only three channels are given: [1, 0, 0] becomes (1, 0, 0, 1). The
        // colour is assigned only once the channels are all read, so a bad entry changes none.
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < found->size(); ++i) {
            if (!ReadNumber((*found)[i], key, channels[i])) return;
        }
        value = {channels[0], channels[1], channels[2], channels[3]};
        return;
    }
    Problem(Describe(key) + ": expected \"#RRGGBB(AA)\" or [r, g, b(, a)], got " + found->dump());
}

void PropertyBinder::Value(std::string_view key, Rect& value) {
    const nlohmann::json* found = Take(key);
    if (found == nullptr) return;
    if (!found->is_array() || found->size() != 4) {
        Problem(Describe(key) + ": expected [x, y, width, height], got " + found->dump());
        return;
    }
    // Gathered aside first, so a bad third entry does not leave value half changed.
    float parts[4];
    for (std::size_t i = 0; i < 4; ++i) {
        if (!ReadNumber((*found)[i], key, parts[i])) return;
    }
    value = {parts[0], parts[1], parts[2], parts[3]};
}

void PropertyBinder::Value(std::string_view key, std::vector<float>& value) {
    const nlohmann::json* found = Take(key);
    if (found == nullptr) return;
    if (!found->is_array()) {
        Problem(Describe(key) + ": expected a list of numbers, got " + found->dump());
        return;
    }
    // The list replaces the old one as a whole and is not appended to it; [] empties it. The first
    // bad entry ends the reading and leaves value alone.
    std::vector<float> numbers;
    for (const auto& entry : *found) {
        float number = 0;
        if (!ReadNumber(entry, key, number)) return;
        numbers.push_back(number);
    }
    value = std::move(numbers);
}

void PropertyBinder::Value(std::string_view key, std::vector<std::string>& value) {
    const nlohmann::json* found = Take(key);
    if (found == nullptr) return;
    std::vector<std::string> texts;
    // One flag covers both a wrong outer type and a bad entry, so the message shows the whole list
    // once.
    bool ok = found->is_array();
    if (ok) {
        for (const auto& entry : *found) {
            if (!entry.is_string()) {
                ok = false;
                break;
            }
            texts.push_back(entry.get<std::string>());
        }
    }
    if (!ok) {
        Problem(Describe(key) + ": expected a list of texts, got " + found->dump());
        return;
    }
    value = std::move(texts);
}

void PropertyBinder::Value(std::string_view key, std::vector<Vector2>& value) {
    const nlohmann::json* found = Take(key);
    if (found == nullptr) return;
    std::vector<Vector2> points;
    bool ok = found->is_array();
    if (ok) {
        for (const auto& entry : *found) {
            // A point needs exactly two numbers: [[0, 0], [1, 2]] gives two points, while [[0, 0],
            // [1]] is refused as a whole.
            if (!entry.is_array() || entry.size() != 2 || !entry[0].is_number() ||
                !entry[1].is_number()) {
                ok = false;
                break;
            }
            points.push_back({entry[0].get<float>(), entry[1].get<float>()});
        }
    }
    if (!ok) {
        Problem(Describe(key) + ": expected a list of [x, y] points, got " + found->dump());
        return;
    }
    value = std::move(points);
}

void PropertyBinder::Json(std::string_view key, nlohmann::json& value) {
    if (const nlohmann::json* found = Take(key)) value = *found;
}

void PropertyBinder::SpriteRef(std::string_view key, const Sprite*& sprite, bool required) {
    const nlohmann::json* found = Take(key);
    if (found == nullptr) {
        if (required) Problem(Describe(key) + ": missing sprite");
        return;
    }
    // null clears the sprite, while a missing key keeps the one already set. It also satisfies
    // required, which only asks for the key.
    if (found->is_null()) {
        sprite = nullptr;
        return;
    }
    if (!found->is_string()) {
        Problem(Describe(key) + ": expected a sprite name, got " + found->dump());
        return;
    }
    try {
        sprite = &GetResources().GetSprite(found->get<std::string>());
    } catch (const std::exception& error) {
        Problem(Describe(key) + ": " + error.what());
    }
}

void PropertyBinder::TemplateRef(std::string_view key, const Template*& objectTemplate,
                                 bool required) {
    const nlohmann::json* found = Take(key);
    if (found == nullptr) {
        if (required) Problem(Describe(key) + ": missing template");
        return;
    }
    std::string path;
    // Both "path" and {"template": "path"} are accepted. null is not, unlike in SpriteRef, and
    // ends in the problem below. contains comes before [] because indexing a const object by a
    // missing key is undefined.
    if (found->is_string()) {
        path = found->get<std::string>();
    } else if (found->is_object() && found->contains("template") &&
               (*found)["template"].is_string()) {
        path = (*found)["template"].get<std::string>();
    } else {
        Problem(Describe(key) + ": expected a template path, got " + found->dump());
        return;
    }
    try {
        objectTemplate = &GetResources().LoadTemplate(path);
    } catch (const std::exception& error) {
        Problem(Describe(key) + ": " + error.what());
    }
}

void PropertyBinder::SortingLayer(std::string_view key, int& layer) {
    const nlohmann::json* found = Take(key);
    if (found == nullptr) return;
    // A number is used as it is, without a lookup, so it works without resources too.
    if (found->is_number_integer()) {
        layer = found->get<int>();
        return;
    }
    if (!found->is_string()) {
        Problem(Describe(key) + ": expected a sorting layer name or number, got " + found->dump());
        return;
    }
    try {
        layer = GetResources().SortingLayerValue(found->get<std::string>());
    } catch (const std::exception& error) {
        Problem(Describe(key) + ": " + error.what());
    }
}

Node* PropertyBinder::ResolveNode(const nlohmann::json& value, std::string_view key) {
    std::string path;
    if (value.is_string()) {
        path = value.get<std::string>();
    } else if (value.is_object() && value.contains("ref") && value["ref"].is_string()) {
        path = value["ref"].get<std::string>();
    } else {
        Problem(Describe(key) + ": expected a node path or {\"ref\": path}, got " + value.dump());
        return nullptr;
    }
    Node* found = nullptr;
    // "/A/B" starts at the template root and "A/B" at the component's own node; "../B" reaches a
    // sibling. Find returns its start for an empty path, so "/" means the template root and an
    // empty text the component's node. The component must already be attached to a node.
    if (!path.empty() && path[0] == '/') {
        found = templateRoot.Find(std::string_view(path).substr(1));
    } else {
        found = component.GetNode().Find(path);
    }
    if (found == nullptr) {
        Problem(Describe(key) + ": no node at '" + path + "'");
    }
    return found;
}

void PropertyBinder::ReportUnreadKeys() {
    if (!properties.is_object()) return;
    for (const auto& [key, value] : properties.items()) {
        // type and enabled pass without having been read; other keys must have gone through Take.
        if (key == "type" || key == "enabled" || read.contains(key)) continue;
        Problem(WhereOf(key) + ": unknown property '" + key + "'");
    }
}

}  // namespace engine

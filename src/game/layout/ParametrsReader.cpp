/*
 * Reads typed values out of one JSON object and reports what does not fit. Each reader fetches its
 * field through Take, which notes the key, and checks the type before converting. Number, Flag and
 * Vector leave the destination alone when the field is absent or wrong, so the caller's default
 * stands. Finish compares the noted keys with those present, so it has to come after all the
 * reads.
 */
#include "game/layout/ParametrsReader.h"

#include <algorithm>

#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "game/layout/BaseComponentParametrs.h"

namespace game {

ParametrsReader::ParametrsReader(engine::PropertyBinder& binder, const nlohmann::json& set,
                                 std::string where)
    : binder(binder), set(set), where(std::move(where)) {
    // Uses this->where because the parameter of the same name has already been moved from.
    if (!set.is_object()) binder.Problem(binder.Describe(this->where) + ": expected an object");
}

void ParametrsReader::Common(BaseComponentParametrs& parametrs) {
    const nlohmann::json* name = Take("GroupName");
    // Unlike the optional fields, a missing GroupName is reported as well as one of the wrong
    // type.
    if (name == nullptr || !name->is_string())
        Problem("GroupName", "expected the name of a group");
    else
        parametrs.GroupName = name->get<std::string>();
    Enum("Type", parametrs.Type,
         {{"Custom", BaseComponentParametrs::Types::Custom},
          {"Fallback", BaseComponentParametrs::Types::Fallback}});
    if (const nlohmann::json* fallback = Take("FallbackGroupName")) {
        if (fallback->is_string())
            parametrs.FallbackGroupName = fallback->get<std::string>();
        else
            Problem("FallbackGroupName", "expected the name of a group");
    }
    // The rule joins two fields, so it is checked after both are read: a Fallback set whose name
    // is still empty is reported, while a Custom set may leave it out.
    if (parametrs.Type == BaseComponentParametrs::Types::Fallback &&
        parametrs.FallbackGroupName.empty())
        Problem("FallbackGroupName", "a Fallback set needs the group it falls back to");
}

void ParametrsReader::Number(const char* key, float& value) {
    const nlohmann::json* field = Take(key);
    if (field == nullptr) return;
    if (field->is_number())
        value = field->get<float>();
    else
        Problem(key, "expected a number");
}

void ParametrsReader::Number(const char* key, int& value) {
    const nlohmann::json* field = Take(key);
    if (field == nullptr) return;
    // The JSON library keeps a number written with a decimal point as floating, so 3 is accepted
    // but 3.0 is reported.
    if (field->is_number_integer())
        value = field->get<int>();
    else
        Problem(key, "expected a whole number");
}

void ParametrsReader::Flag(const char* key, bool& value) {
    const nlohmann::json* field = Take(key);
    if (field == nullptr) return;
    if (field->is_boolean())
        value = field->get<bool>();
    else
        Problem(key, "expected true or false");
}

void ParametrsReader::Vector(const char* key, engine::Vector2& value) {
    const nlohmann::json* field = Take(key);
    if (field == nullptr) return;
    // The size is tested before the elements are indexed: [1, 2] is taken, and [1] is refused
    // without touching a second element.
    if (field->is_array() && field->size() == 2 && (*field)[0].is_number() &&
        (*field)[1].is_number())
        value = {(*field)[0].get<float>(), (*field)[1].get<float>()};
    else
        Problem(key, "expected [x, y]");
}

void ParametrsReader::Vector(const char* key, engine::Vector3& value) {
    const nlohmann::json* field = Take(key);
    if (field == nullptr) return;
    // all_of is true for an empty range, so it is the size test that refuses [].
    const bool numbers = field->is_array() && field->size() == 3 &&
                         std::all_of(field->begin(), field->end(),
                                     [](const nlohmann::json& n) { return n.is_number(); });
    if (numbers)
        value = {(*field)[0].get<float>(), (*field)[1].get<float>(), (*field)[2].get<float>()};
    else
        Problem(key, "expected [x, y, z]");
}

void ParametrsReader::Sprite(const char* key, const engine::Sprite*& sprite) {
    const nlohmann::json* field = Take(key);
    // An explicit null counts as no sprite and leaves the pointer as it was, without a problem.
    if (field == nullptr || field->is_null()) return;
    if (!field->is_string()) {
        Problem(key, "expected a sprite name");
        return;
    }
    const std::string name = field->get<std::string>();
    if (!binder.GetResources().HasSprite(name)) {
        Problem(key, "no sprite named \"" + name + "\"");
        return;
    }
    // Only the address is kept, so the resources must keep the sprite alive for as long as the set
    // is used.
    sprite = &binder.GetResources().GetSprite(name);
}

void ParametrsReader::NodeRef(const char* key, engine::Node*& node) {
    const nlohmann::json* field = Take(key);
    if (field == nullptr || field->is_null()) return;
    if (!field->is_string()) {
        Problem(key, "expected a node path");
        return;
    }
    // A failed search stores null, so a pointer set beforehand does not survive a bad path.
    node = binder.BoundComponent().GetNode().Find(field->get<std::string>());
    if (node == nullptr) Problem(key, "no node at '" + field->get<std::string>() + "'");
}

void ParametrsReader::Finish() {
    if (!set.is_object()) return;
    for (const auto& [key, value] : set.items()) {
        // If only GroupName and X were read, a set with GroupName, X and Z reports Z.
        if (std::find(read.begin(), read.end(), key) == read.end()) Problem(key, "unknown field");
    }
}

const nlohmann::json* ParametrsReader::Take(const char* key) {
    // A non-object and an absent key look the same to callers. A field holding JSON null still
    // gives a non-null pointer, which Sprite and NodeRef test for.
    if (!set.is_object() || !set.contains(key)) return nullptr;
    read.push_back(key);
    // Points into the JSON the reader holds by reference, so it is valid only while that JSON
    // lives.
    return &set[key];
}

void ParametrsReader::Problem(std::string_view key, const std::string& why) {
    // With where "groupItems/2" and key "Spacing", the path described is "groupItems/2/Spacing".
    binder.Problem(binder.Describe(where + "/" + std::string(key)) + ": " + why);
}

}  // namespace game

/*
 * Turns parsed JSON into an asset of layout groups, or throws at the first value that does not
 * fit, so no partly filled asset is returned. FromJson checks the outer shape and walks the list
 * of groups, and each group reads its name, its fallback and its conditions. A JSON pointer is
 * extended on the way down, so an error can name the file and the exact place.
 */
#include "game/layout/AspectAdaptationSettingsAsset.h"

#include <array>
#include <string_view>
#include <utility>

#include "game/layout/AspectAdaptationSettingsError.h"

namespace game {

namespace {

// The size of this table is also the upper bound for comparisons given as numbers: 4 passes and 5
// fails. Such a number is cast straight to ComparisonTypes and not looked up here, so the enum's
// values have to stay in step with the accepted range.
constexpr std::array<std::pair<std::string_view, ComparisonTypes>, 5> ComparisonNames{{
    {"Less", ComparisonTypes::Less},
    {"LessOrEqual", ComparisonTypes::LessOrEqual},
    {"Equal", ComparisonTypes::Equal},
    {"MoreOrEqual", ComparisonTypes::MoreOrEqual},
    {"More", ComparisonTypes::More},
}};

// Reads one file, keeping its name for the errors.
class SettingsReader {
public:
    explicit SettingsReader(const std::string& file) : file(file) {}

    // The place is written as a path such as /SettingsGroup/0/Conditions/Conditions/1/AspectValue.
    // As this never returns, callers go on after a failed check without an else.
    [[noreturn]] void Fail(const nlohmann::json::json_pointer& at, const std::string& why) const {
        throw AspectAdaptationSettingsError(file, at.to_string(), why);
    }

    const nlohmann::json& Field(const nlohmann::json& object,
                                const nlohmann::json::json_pointer& at, const char* key) const {
        // Has to come before the access, because operator[] on a const json must not be given an
        // absent key. A key that is present with a null passes, and the caller's type check
        // refuses it.
        if (!object.contains(key)) Fail(at / key, "missing");
        return object[key];
    }

    std::string Text(const nlohmann::json& object, const nlohmann::json::json_pointer& at,
                     const char* key, bool required) const {
        // An optional text may be absent or null, and both give an empty string. A required null
        // gets past this line and fails below as not being a text, so "missing" is reported only
        // for an absent key.
        if (!object.contains(key) || (!required && object[key].is_null())) {
            if (required) Fail(at / key, "missing");
            return {};
        }
        if (!object[key].is_string()) Fail(at / key, "expected a text");
        return object[key].get<std::string>();
    }

    Condition ReadCondition(const nlohmann::json& json, const nlohmann::json::json_pointer& at) {
        if (!json.is_object()) Fail(at, "expected an object");
        Condition condition;
        const nlohmann::json& comparison = Field(json, at, "Comparison");
        if (comparison.is_string()) {
            const std::string name = comparison.get<std::string>();
            bool known = false;
            for (const auto& [text, type] : ComparisonNames) {
                if (text == name) {
                    condition.Comparison = type;
                    known = true;
                }
            }
            if (!known) Fail(at / "Comparison", "comparison \"" + name + "\" is not supported");
        } else if (comparison.is_number_integer()) {
            const int value = comparison.get<int>();
            if (value < 0 || value >= static_cast<int>(ComparisonNames.size()))
                Fail(at / "Comparison",
                     "comparison " + std::to_string(value) + " is not supported");
            condition.Comparison = static_cast<ComparisonTypes>(value);
        } else {
            // A number with a fraction part, even 1.0, is not an integer to the JSON library and
            // ends up here too.
            Fail(at / "Comparison", "expected a comparison name (Less ... More) or 0 to 4");
        }
        const nlohmann::json& value = Field(json, at, "AspectValue");
        if (!value.is_number()) Fail(at / "AspectValue", "expected a number");
        condition.AspectValue = value.get<double>();
        return condition;
    }

    AspectAdaptationSettingsGroup ReadGroup(const nlohmann::json& json,
                                            const nlohmann::json::json_pointer& at) {
        if (!json.is_object()) Fail(at, "expected an object");
        AspectAdaptationSettingsGroup group;
        group.Name = Text(json, at, "Name", true);
        if (group.Name.empty()) Fail(at / "Name", "empty group name");
        group.DefaultFallbackGroupName = Text(json, at, "DefaultFallbackGroupName", false);
        // A group without conditions is valid: absent or null, here or in the inner object, leaves
        // its list unset.
        if (!json.contains("Conditions") || json["Conditions"].is_null()) return group;
        const nlohmann::json& conditions = json["Conditions"];
        const nlohmann::json::json_pointer conditionsAt = at / "Conditions";
        if (!conditions.is_object()) Fail(conditionsAt, "expected an object");
        if (!conditions.contains("Conditions") || conditions["Conditions"].is_null()) return group;
        const nlohmann::json& list = conditions["Conditions"];
        const nlohmann::json::json_pointer listAt = conditionsAt / "Conditions";
        if (!list.is_array()) Fail(listAt, "expected a list of conditions");
        // Created before the loop, so an empty list in the file becomes an empty list and not an
        // unset one.
        group.Conditions.Conditions.emplace();
        for (std::size_t i = 0; i < list.size(); ++i)
            group.Conditions.Conditions->push_back(ReadCondition(list[i], listAt / i));
        return group;
    }

private:
    // Only a reference, so the name must outlive the reader; FromJson uses the reader only within
    // its own call.
    const std::string& file;
};

}  // namespace

AspectAdaptationSettingsAsset AspectAdaptationSettingsAsset::FromJson(const nlohmann::json& json,
                                                                      const std::string& file) {
    SettingsReader reader(file);
    const nlohmann::json::json_pointer root;
    if (!json.is_object()) reader.Fail(root, "expected an object with \"SettingsGroup\"");
    const nlohmann::json& groups = reader.Field(json, root, "SettingsGroup");
    if (!groups.is_array()) reader.Fail(root / "SettingsGroup", "expected a list of groups");
    AspectAdaptationSettingsAsset asset;
    // Groups are added in file order, which matters because the first group that holds is the one
    // chosen later.
    for (std::size_t i = 0; i < groups.size(); ++i)
        asset.SettingsGroup.push_back(reader.ReadGroup(groups[i], root / "SettingsGroup" / i));
    return asset;
}

}  // namespace game

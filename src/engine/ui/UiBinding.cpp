/*
 * Reads theme-aware values from a template into component fields. Colours that cannot be resolved
 * are reported to the binder as problems and leave the field as it was, so binding can go on to
 * the next property.
 */
#include "engine/ui/UiBinding.h"

#include <stdexcept>

#include "engine/resources/Resources.h"
#include "engine/scene/PropertyBinder.h"

namespace engine {

std::optional<UiTheme> UiBinding::Theme(PropertyBinder& binder) {
    // std::invalid_argument is a std::logic_error too, so a theme document that is not a JSON
    // object also ends up as no theme.
    try {
        Resources& resources = binder.GetResources();
        if (!resources.Exists(UiTheme::ResourcePath)) return std::nullopt;
        return UiTheme::Load(resources);
    } catch (const std::logic_error&) {
        return std::nullopt;  // bound without resources (logic tests)
    }
}

void UiBinding::BindColor(PropertyBinder& binder, std::string_view key, Color& color) {
    if (!binder.Has(key)) return;
    nlohmann::json value;
    binder.Json(key, value);
    // Anything but a string is left to the binder's own way of reading a colour.
    if (!value.is_string()) {
        binder.Value(key, color);
        return;
    }
    const std::string text = value.get<std::string>();
    try {
        // A leading '#' needs no theme, so hex colours also work where no resources are bound.
        if (!text.empty() && text[0] == '#') {
            color = Color::Parse(text);
        } else if (const std::optional<UiTheme> theme = Theme(binder)) {
            color = theme->ColorOf(text);
        } else {
            binder.Problem(binder.Describe(key) + ": no theme to look up the colour '" + text +
                           "'");
        }
    } catch (const std::invalid_argument& error) {
        // Both a malformed hex colour and a name the palette lacks arrive here.
        binder.Problem(binder.Describe(key) + ": " + error.what());
    }
}

void UiBinding::BindAlignment(PropertyBinder& binder, std::string_view key, Alignment& alignment) {
    binder.Enum(key, alignment,
                {{"UpperLeft", Alignment::UpperLeft},
                 {"UpperCenter", Alignment::UpperCenter},
                 {"UpperRight", Alignment::UpperRight},
                 {"MiddleLeft", Alignment::MiddleLeft},
                 {"MiddleCenter", Alignment::MiddleCenter},
                 {"MiddleRight", Alignment::MiddleRight},
                 {"LowerLeft", Alignment::LowerLeft},
                 {"LowerCenter", Alignment::LowerCenter},
                 {"LowerRight", Alignment::LowerRight}});
}

}  // namespace engine

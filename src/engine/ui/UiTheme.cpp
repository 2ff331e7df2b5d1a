/*
 * Turns named entries of a JSON theme into ready styles. Text, Panel and Button find their entry
 * through Entry, resolve colours, radii and fonts by name, and leave the defaults of the style
 * structs where the entry is silent; Panel and Button share Look for the outline, lip and shadow.
 * Unknown entry, colour and radius names throw std::invalid_argument, while an unknown font name
 * passes through.
 */
#include "engine/ui/UiTheme.h"

#include <stdexcept>

#include "engine/resources/Resources.h"

namespace engine {

namespace {

Vector2 ReadVector(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        throw std::invalid_argument("expected [x, y], got " + value.dump());
    }
    return {value[0].get<float>(), value[1].get<float>()};
}

}  // namespace

UiTheme::UiTheme(std::shared_ptr<const nlohmann::json> document) : document(std::move(document)) {
    // The parameter has the member's name and has been moved from by now, so this-> is needed to
    // test the stored document.
    if (!this->document || !this->document->is_object()) {
        throw std::invalid_argument("The UI theme is not a JSON object");
    }
}

UiTheme UiTheme::Load(Resources& resources) { return UiTheme(resources.LoadJson(ResourcePath)); }

// A section that is missing or not an object reads as empty, so lookups in it simply find nothing.
// The empty object is static because a reference to it is returned.
const nlohmann::json& UiTheme::Section(const char* name) const {
    static const nlohmann::json empty = nlohmann::json::object();
    const auto found = document->find(name);
    return found != document->end() && found->is_object() ? *found : empty;
}

// The reference points into the theme's document, so it is good only as long as that document
// lives.
const nlohmann::json& UiTheme::Entry(const char* section, const std::string& name) const {
    const nlohmann::json& entries = Section(section);
    const auto found = entries.find(name);
    if (found == entries.end() || !found->is_object()) {
        throw std::invalid_argument(std::string("The UI theme has no ") + section + " entry '" +
                                    name + "'");
    }
    return *found;
}

// A palette entry must itself be something Color::Parse accepts; one palette name cannot refer to
// another.
Color UiTheme::ColorOf(const std::string& nameOrHex) const {
    if (!nameOrHex.empty() && nameOrHex[0] == '#') return Color::Parse(nameOrHex);
    const nlohmann::json& palette = Section("palette");
    const auto found = palette.find(nameOrHex);
    if (found == palette.end() || !found->is_string()) {
        throw std::invalid_argument("The UI theme has no colour '" + nameOrHex + "'");
    }
    return Color::Parse(found->get<std::string>());
}

// A number is the radius itself, a string is a name in "radii": with "radii": {"card": 12}, both
// 12 and "card" give 12.
float UiTheme::RadiusOf(const nlohmann::json& value) const {
    if (value.is_number()) return value.get<float>();
    if (!value.is_string()) throw std::invalid_argument("expected a radius, got " + value.dump());
    const nlohmann::json& radii = Section("radii");
    const auto found = radii.find(value.get<std::string>());
    if (found == radii.end() || !found->is_number()) {
        throw std::invalid_argument("The UI theme has no radius '" + value.get<std::string>() +
                                    "'");
    }
    return found->get<float>();
}

std::string UiTheme::FontFamily(const std::string& name) const {
    const nlohmann::json& fonts = Section("fonts");
    const auto found = fonts.find(name);
    // A name the theme does not list is taken as the family itself, so styles may name a font
    // directly.
    return found != fonts.end() && found->is_string() ? found->get<std::string>() : name;
}

UiTheme::TextStyle UiTheme::Text(const std::string& name) const {
    const nlohmann::json& entry = Entry("textStyles", name);
    TextStyle style;
    style.font = FontFamily(entry.value("font", std::string("regular")));
    style.size = entry.value("size", style.size);
    // A colour that is not a string fails in the JSON library with its own type_error, not with
    // std::invalid_argument.
    if (entry.contains("color")) style.color = ColorOf(entry["color"].get<std::string>());
    // The key's mere presence brings the outline: an empty object gives a black one 2 wide.
    if (const auto outline = entry.find("outline"); outline != entry.end()) {
        style.outlineColor = ColorOf(outline->value("color", std::string("#000000")));
        style.outlineWidth = outline->value("width", 2.0f);
    }
    if (const auto shadow = entry.find("shadow"); shadow != entry.end()) {
        style.shadowColor = ColorOf(shadow->value("color", std::string("#00000060")));
        if (shadow->contains("offset")) style.shadowOffset = ReadVector((*shadow)["offset"]);
    }
    return style;
}

// Reads the parts of a look that are present and leaves PanelLook's defaults for the rest. The
// entry may come straight from the document or be a button's merged copy.
PanelLook UiTheme::Look(const nlohmann::json& entry) const {
    PanelLook look;
    if (entry.contains("radius")) look.radius = RadiusOf(entry["radius"]);
    if (const auto outline = entry.find("outline"); outline != entry.end()) {
        look.outlineColor = ColorOf(outline->value("color", std::string("#FFFFFF")));
        look.outlineWidth = outline->value("width", 2.0f);
    }
    if (const auto lip = entry.find("lip"); lip != entry.end()) {
        // The short form, a string, gives only the colour and leaves the height alone; Button
        // fills it in from "lipHeight".
        if (lip->is_string()) {
            look.lipColor = ColorOf(lip->get<std::string>());
        } else {
            look.lipColor = ColorOf(lip->value("color", std::string("#00000040")));
            look.lipHeight = lip->value("height", 0.0f);
        }
    }
    if (const auto shadow = entry.find("shadow"); shadow != entry.end()) {
        look.shadowColor = ColorOf(shadow->value("color", std::string("#00000040")));
        if (shadow->contains("offset")) look.shadowOffset = ReadVector((*shadow)["offset"]);
        look.shadowSoftness = shadow->value("softness", 0.0f);
    }
    return look;
}

UiTheme::PanelStyle UiTheme::Panel(const std::string& name) const {
    const nlohmann::json& entry = Entry("panelStyles", name);
    PanelStyle style;
    if (entry.contains("color")) style.color = ColorOf(entry["color"].get<std::string>());
    style.look = Look(entry);
    return style;
}

UiTheme::ButtonStyle UiTheme::Button(const std::string& name) const {
    const nlohmann::json& shared = Section("button");
    const nlohmann::json& entry = Entry("buttonStyles", name);
    ButtonStyle style;
    // What every button shares, then what this colour of button says.
    nlohmann::json merged = shared;
    // Whole keys are replaced, not merged inside. If the shared outline has width 3 and the
    // entry's outline names only a colour, the width becomes Look's default of 2.
    for (const auto& [key, value] : entry.items()) merged[key] = value;
    style.panel.color = ColorOf(merged.value("color", std::string("#FFFFFF")));
    style.panel.look = Look(merged);
    // This follows Look, which would otherwise overwrite the result. A lip given as a string gets
    // "lipHeight", or 6 without it; a lip given as an object keeps its own height.
    if (merged.contains("lip") && merged["lip"].is_string()) {
        style.panel.look.lipHeight = merged.value("lipHeight", 6.0f);
    }
    style.pressedScale = merged.value("pressedScale", style.pressedScale);
    // The tints are looked up like any other colour, so palette names work here too; without the
    // key the default tint stays.
    if (merged.contains("pressedTint")) {
        style.colors.pressed = ColorOf(merged["pressedTint"].get<std::string>());
    }
    if (merged.contains("disabledTint")) {
        style.colors.disabled = ColorOf(merged["disabledTint"].get<std::string>());
    }
    style.colors.fadeDuration = merged.value("fadeDuration", style.colors.fadeDuration);
    return style;
}

}  // namespace engine

#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PanelLook.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Resources;

// The game's one look, read from the resource "Ui/Theme": a palette of named colours, corner
// radii, fonts, and named styles for labels, panels and buttons that templates refer to by
// name ("style": "Window"). A name the theme does not hold throws std::invalid_argument naming
// it, so a template with a typo fails to bind with a clear message.
class UiTheme final {
public:
    static constexpr const char* ResourcePath = "Ui/Theme";

    struct TextStyle {
        std::string font;  // font family
        int size = 24;
        Color color = Color::Black();
        Color outlineColor = Color::Clear();
        float outlineWidth = 0;
        Color shadowColor = Color::Clear();
        Vector2 shadowOffset{0, 0};
    };

    struct PanelStyle {
        Color color = Color::White();
        PanelLook look;
    };

    struct ButtonStyle {
        PanelStyle panel;
        float pressedScale = 0.94f;
        Selectable::Colors colors;
    };

    explicit UiTheme(std::shared_ptr<const nlohmann::json> document);
    static UiTheme Load(Resources& resources);

    // A palette name or "#RRGGBB" / "#RRGGBBAA".
    Color ColorOf(const std::string& nameOrHex) const;
    // A number or a radius name ("medium").
    float RadiusOf(const nlohmann::json& value) const;
    // The font family behind a theme font name ("bold"), or the text itself when it is none.
    std::string FontFamily(const std::string& name) const;
    TextStyle Text(const std::string& name) const;
    PanelStyle Panel(const std::string& name) const;
    ButtonStyle Button(const std::string& name) const;

private:
    const nlohmann::json& Section(const char* name) const;
    const nlohmann::json& Entry(const char* section, const std::string& name) const;
    PanelLook Look(const nlohmann::json& style) const;

    std::shared_ptr<const nlohmann::json> document;
};

}  // namespace engine

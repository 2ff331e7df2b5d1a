#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/UiTheme.h"

namespace engine {

class PropertyBinder;

// Template reading shared by the UI components: colours by palette name or hex, alignments by
// name, and the theme the template's resources carry.
class UiBinding final {
public:
    // The theme of the resources being bound; none without resources or theme.
    static std::optional<UiTheme> Theme(PropertyBinder& binder);
    // "#RRGGBB(AA)" or a palette name of the theme.
    static void BindColor(PropertyBinder& binder, std::string_view key, Color& color);
    static void BindAlignment(PropertyBinder& binder, std::string_view key, Alignment& alignment);
};

}  // namespace engine

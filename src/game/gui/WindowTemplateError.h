#pragma once

#include <stdexcept>
#include <typeinfo>

#include "game/gui/WindowKind.h"

namespace game {

// A window's template does not carry the view its kind belongs to on its root: a wrong wiring
// between a view's `Kind` and resources/GUI, found the first time the window opens. It names
// the template, the view expected and the window found there.
class WindowTemplateError : public std::logic_error {
public:
    WindowTemplateError(const WindowKind& kind, const std::type_info& expectedView,
                        const std::type_info& foundWindow);
};

}  // namespace game

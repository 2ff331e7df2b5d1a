#pragma once

#include <string_view>

namespace game {

// How the facade opens a kind of window: its template's name under "GUI/", whether it goes on
// top of the open windows, and whether it counts as a dialog (dimmed behind, a sound on
// opening, counted by HasDialogWindows). Each window's view declares its own as `Kind`.
struct WindowKind {
    std::string_view resourceName;
    bool onTop = true;
    bool dialog = true;
};

}  // namespace game

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class App;
}

namespace game {
class MainController;
}

namespace autoplay {

// One screen of the screen tour: the windows it shows (their template names), how to open it
// in a booted game, and whether it is opened the way the game opens it (through its facade, with
// its model) and so must also be left by its close button or the back key. A window the game only
// opens deep in a flow is shown by the window stack on its own, with the texts of its template.
struct TourStop {
    std::string name;                  // the screenshot's name
    std::vector<std::string> windows;  // what it shows; the first is the one left at the end
    std::function<void(engine::App& app, game::MainController& main)> open;
    bool leftLikeAPlayer = true;
};

// The stops of the tour, in the order a player meets the screens.
std::vector<TourStop> TourStops();

}  // namespace autoplay

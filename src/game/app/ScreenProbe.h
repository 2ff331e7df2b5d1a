#pragma once

#include <string>

namespace engine {
class App;
}

namespace game {

// What a player sees and where they would touch it, read off the running game for a test that
// plays it from outside (the browser test drives the web build by touch): the screen's size,
// the privacy question's accept button, where the tutorial points, the creatures and eggs of the
// field on screen, the soft balance, how many dialog windows are open and whether the game is
// paused. Points are screen pixels
// from the top left, as a touch lands.
class ScreenProbe final {
public:
    explicit ScreenProbe(engine::App& app) : app(app) {}

    // One JSON object: {"screen": [w, h], "paused": bool, "loading": bool, "privacyAccept": [x, y]
    // or null, "tutorialPointer": [x, y] or null, "units": [[x, y], ...], "eggs": [[x, y], ...],
    // "soft": "balance" or null, "dialogs": count}.
    std::string Describe() const;

private:
    engine::App& app;
};

}  // namespace game

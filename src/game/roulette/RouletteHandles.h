#pragma once

namespace game {

class RouletteSounds;
class RouletteWindowController;

// What the start-up made of this folder: the slot machine. Plain handles; the start-up's
// ownership stack owns the objects (see docs/StartUp.md).
struct RouletteHandles {
    // The slot machine, opened through the window facade.
    RouletteSounds* rouletteSounds = nullptr;
    RouletteWindowController* rouletteWindowController = nullptr;
};

}  // namespace game

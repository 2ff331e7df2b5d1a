#pragma once

#include <SDL2/SDL.h>

#include <memory>

#include "engine/app/App.h"

namespace fuzz_support {

// The engine headless on SDL's dummy drivers, without sound, on the shipped resources: what a
// target needs to make pictures or scenes from its input.
inline std::unique_ptr<engine::App> MakeHeadlessApp() {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::AppOptions options;
    options.headless = true;
    options.audio = false;
    options.resources = HATCHVERSE_RESOURCES_DIR;
    return std::make_unique<engine::App>(options);
}

}  // namespace fuzz_support

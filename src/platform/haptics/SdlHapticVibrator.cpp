/*
 * Open looks for the first haptic device that can rumble and hands it to a vibrator, which closes
 * it when destroyed. A successful Open leaves the SDL haptic subsystem running for the destructor
 * to shut down.
 */
#include "platform/haptics/SdlHapticVibrator.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace platform {

namespace {
constexpr float PulseStrength = 0.6f;
}

std::unique_ptr<SdlHapticVibrator> SdlHapticVibrator::Open() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        spdlog::info("No vibration: {}", SDL_GetError());
        return nullptr;
    }
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* haptic = SDL_HapticOpen(index);
        if (haptic == nullptr) continue;
        // A device that opens but cannot rumble is closed below before the next is tried.
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            spdlog::info("Vibration through {}", SDL_HapticName(index));
            return std::unique_ptr<SdlHapticVibrator>(new SdlHapticVibrator(haptic));
        }
        SDL_HapticClose(haptic);
    }
    // Balances the init above, as no object exists to do it later.
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    spdlog::info("No vibration: this device has no vibrator");
    return nullptr;
}

SdlHapticVibrator::~SdlHapticVibrator() {
    // The device is closed while its subsystem is still up.
    SDL_HapticClose(haptic);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHapticVibrator::Vibrate(int milliseconds) {
    if (SDL_HapticRumblePlay(haptic, PulseStrength, static_cast<Uint32>(milliseconds)) != 0)
        spdlog::debug("Vibration failed: {}", SDL_GetError());
}

}  // namespace platform

#pragma once

#include <memory>

#include "platform/haptics/Vibrator.h"

struct _SDL_Haptic;

namespace platform {

// Vibrates through SDL's haptics: the first haptic device that can rumble (Android's vibrator,
// a controller). Open gives none where there is no such device.
class SdlHapticVibrator final : public Vibrator {
public:
    static std::unique_ptr<SdlHapticVibrator> Open();
    ~SdlHapticVibrator() override;
    SdlHapticVibrator(const SdlHapticVibrator&) = delete;
    SdlHapticVibrator& operator=(const SdlHapticVibrator&) = delete;

    void Vibrate(int milliseconds) override;

private:
    explicit SdlHapticVibrator(_SDL_Haptic* haptic) : haptic(haptic) {}

    _SDL_Haptic* haptic;
};

}  // namespace platform

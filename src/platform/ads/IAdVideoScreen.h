#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// One showing of the desktop stand-in video.
struct AdVideoShowing {
    std::string placement;
    float lengthSeconds = 0;
    // The video closes by itself this many seconds after it starts (automated runs); the player
    // closes it when empty.
    std::optional<float> closesItselfAfter;
};

// The full-screen card on which the desktop ad mediation plays its stand-in video (the desktop's
// stand-in for a phone's video player). `finished(true)` when the video ran to its end before it
// closed, `finished(false)` when it closed earlier; exactly one call per Play.
class IAdVideoScreen {
public:
    virtual ~IAdVideoScreen() = default;
    virtual void Play(const AdVideoShowing& showing,
                      std::function<void(bool watched)> finished) = 0;
};

}  // namespace platform

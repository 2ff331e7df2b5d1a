#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/app/FrameInput.h"
#include "game/replay/RunStart.h"
#include "game/replay/UdpAnswer.h"

namespace game {

// A recording file read back: how the run started, the saved values it found, its frames,
// pauses and layouts in order, the network's answers and, when the run ended cleanly, its frame
// count and progress digest.
class RunRecording final {
public:
    struct Pause {
        bool paused = false;
        double realTime = 0;
    };
    // The run brought its layout up to date to draw (or to aim a touch) after its last frame.
    struct LayOut {};
    using Step = std::variant<engine::FrameInput, Pause, LayOut>;
    struct End {
        std::size_t frames = 0;
        std::string digest;
    };

    // Throws std::runtime_error naming the file, the line and what it expected there.
    static RunRecording Load(const std::filesystem::path& file);

    const RunStart& Start() const { return start; }
    // Each key the run read before writing it, with the text it found (none: absent).
    const std::map<std::string, std::optional<std::string>>& SavedValues() const {
        return savedValues;
    }
    const std::vector<Step>& Steps() const { return steps; }
    const std::vector<UdpAnswer>& UdpAnswers() const { return udpAnswers; }
    const std::optional<End>& Ending() const { return ending; }

private:
    RunStart start;
    std::map<std::string, std::optional<std::string>> savedValues;
    std::vector<Step> steps;
    std::vector<UdpAnswer> udpAnswers;
    std::optional<End> ending;
};

}  // namespace game

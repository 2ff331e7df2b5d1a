#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/app/FrameInput.h"
#include "game/replay/RunStart.h"
#include "game/replay/UdpAnswer.h"

namespace game {

// The lines of a recording file, one JSON object a line: the start, then in the order they
// happened the saved values first read, the frames, pauses and network answers, and at the end
// the frame count and the progress digest. Each reader throws std::runtime_error saying what
// it expected; the file's reader adds where.
namespace recording_lines {

inline constexpr const char* FormatName = "hatchverse-recording";
inline constexpr int FormatVersion = 1;

nlohmann::json Start(const RunStart& start);
RunStart ReadStart(const nlohmann::json& line);

nlohmann::json FirstRead(const std::string& key, const std::optional<std::string>& value);
nlohmann::json Frame(const engine::FrameInput& frame);
engine::FrameInput ReadFrame(const nlohmann::json& line);
nlohmann::json Pause(bool paused, double realTime);
nlohmann::json LaidOut();
nlohmann::json Udp(const UdpAnswer& answer);
UdpAnswer ReadUdp(const nlohmann::json& line);
nlohmann::json End(std::size_t frames, const std::string& digest);

}  // namespace recording_lines

}  // namespace game

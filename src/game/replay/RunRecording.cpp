/*
 * Reads a recording line by line into the start, the saved values, the ordered steps to play and
 * the network answers. Frames, layouts and pauses share one list because their order matters in a
 * replay; saved values and answers are looked up apart from it. A recording without an end line
 * still loads, and ReplayRun then calls it not comparable.
 */
#include "game/replay/RunRecording.h"

#include <fstream>
#include <stdexcept>

#include "game/replay/RecordingLines.h"

namespace game {

RunRecording RunRecording::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot read the recording " + file.string());
    RunRecording recording;
    std::string text;
    std::size_t number = 0;
    // The line number is kept outside the block so that both handlers can name the line, counted
    // from 1.
    try {
        while (std::getline(in, text)) {
            ++number;
            // Tested before parsing, so even a blank line after the end is refused.
            if (recording.ending) throw std::runtime_error("nothing after the end line");
            const nlohmann::json line = nlohmann::json::parse(text);
            if (!line.is_object()) throw std::runtime_error("a JSON object");
            // The first line is read as the start whatever keys it has, so a file of another kind
            // fails in ReadStart with a message about the format.
            if (number == 1) {
                recording.start = recording_lines::ReadStart(line);
            } else if (line.contains("f")) {
                recording.steps.emplace_back(recording_lines::ReadFrame(line));
            } else if (line.contains("d")) {
                recording.steps.emplace_back(LayOut{});
            } else if (line.contains("pause")) {
                recording.steps.emplace_back(
                    Pause{line.at("pause").get<bool>(), line.at("real").get<double>()});
            } else if (line.contains("read")) {
                const nlohmann::json& value = line.at("value");
                // Null becomes no value, while "" stays a value that is empty.
                recording.savedValues.emplace(
                    line.at("read").get<std::string>(),
                    value.is_null() ? std::nullopt
                                    : std::optional<std::string>(value.get<std::string>()));
            } else if (line.contains("udp")) {
                // A request is written when sent and again when it ends: the last word holds.
                UdpAnswer answer = recording_lines::ReadUdp(line);
                // Request 2 may appear with 0 polls when sent and with 5 when it ended; the second
                // entry replaces the first. If the run stopped in between, the unfinished entry
                // stays and the replay leaves that request pending.
                std::erase_if(recording.udpAnswers, [&](const UdpAnswer& earlier) {
                    return earlier.request == answer.request;
                });
                recording.udpAnswers.push_back(std::move(answer));
            } else if (line.contains("end")) {
                const nlohmann::json& end = line.at("end");
                recording.ending =
                    End{end.at("frames").get<std::size_t>(), end.at("digest").get<std::string>()};
            } else {
                throw std::runtime_error("a frame, layout, pause, read, udp or end line");
            }
        }
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error("Recording " + file.string() + " line " + std::to_string(number) +
                                 " is not JSON: " + error.what());
    } catch (const std::exception& error) {
        throw std::runtime_error("Recording " + file.string() + " line " + std::to_string(number) +
                                 ": expected " + error.what());
    }
    // An empty file never enters the loop, so without this test it would pass as a recording with
    // a default start.
    if (number == 0) throw std::runtime_error("Recording " + file.string() + " is empty");
    return recording;
}

}  // namespace game

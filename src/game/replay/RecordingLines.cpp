/*
 * Turns the parts of a run (start, first-read values, frames, pauses, layouts, UDP answers, end)
 * into JSON objects, and turns the start, frame and UDP objects back into structures. Apart from
 * the start, a line has no type field: a key such as "f", "d" or "udp" tells its kind, and
 * RunRecording::Load picks the reader by it. The readers' own messages are noun phrases, because
 * Load puts "expected" in front of them.
 */
#include "game/replay/RecordingLines.h"

#include <stdexcept>

#include "platform/purchases/HexText.h"

namespace game::recording_lines {

namespace {

using nlohmann::json;

// Undoes platform::HexText two digits at a time: "0aff" gives the bytes 10 and 255. Empty text
// gives no bytes, which is a valid empty datagram.
std::vector<std::uint8_t> FromHex(const std::string& text) {
    if (text.size() % 2 != 0) throw std::runtime_error("an even number of hex digits");
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        std::size_t used = 0;
        const int value = std::stoi(text.substr(i, 2), &used, 16);
        // std::stoi stops quietly at the first character that is no digit: "1g" parses as 1 with
        // one character used, so the count has to be checked as well.
        if (used != 2) throw std::runtime_error("hex digits");
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

}  // namespace

// The time goes out as a tick count without its kind; ReadStart puts it back as a local time. A
// key renamed here must be renamed in ReadStart too, and FormatVersion is what tells the two
// layouts apart.
json Start(const RunStart& start) {
    return json{{"recording", FormatName},
                {"version", FormatVersion},
                {"build", start.build},
                {"seed", start.seed},
                {"deviceTicks", start.deviceTime.Ticks()},
                {"utcOffsetSeconds", start.utcOffsetSeconds},
                {"window", {start.width, start.height}},
                {"language", start.language},
                {"development", start.development},
                {"database", start.databaseDigest}};
}

RunStart ReadStart(const json& line) {
    // The default "" makes a JSON object without this key fail with the same message as one that
    // names another format.
    if (line.value("recording", "") != FormatName)
        throw std::runtime_error("a game recording (its first line names \"" +
                                 std::string(FormatName) + "\")");
    // Checked before the remaining fields are read, so that another version is reported as such
    // and not as some missing key.
    if (line.at("version").get<int>() != FormatVersion)
        throw std::runtime_error("version " + std::to_string(FormatVersion) + " of the format");
    RunStart start;
    start.build = line.at("build").get<std::string>();
    start.seed = line.at("seed").get<std::uint64_t>();
    const auto ticks = line.at("deviceTicks").get<std::int64_t>();
    // The ticks come from a file, so their range is tested before a DateTime is built from them.
    if (!DateTime::IsValidTicks(ticks))
        throw std::runtime_error("a device time within years 1-9999");
    start.deviceTime = DateTime(ticks, DateTimeKind::Local);
    start.utcOffsetSeconds = line.at("utcOffsetSeconds").get<int>();
    start.width = line.at("window").at(0).get<int>();
    start.height = line.at("window").at(1).get<int>();
    if (start.width <= 0 || start.height <= 0 || start.width > 16384 || start.height > 16384)
        throw std::runtime_error("a window of 1 to 16384 pixels a side");
    start.language = line.at("language").get<std::string>();
    start.development = line.at("development").get<bool>();
    start.databaseDigest = line.at("database").get<std::string>();
    return start;
}

// A key that had no value is written as null, which keeps it apart from a key that held an empty
// string.
json FirstRead(const std::string& key, const std::optional<std::string>& value) {
    return json{{"read", key}, {"value", value ? json(*value) : json(nullptr)}};
}

// Optional parts are left out when there is nothing to tell: a frame without pointer samples or
// back key is just "f" with its three times. ReadFrame takes a missing "p" or "b" as none.
json Frame(const engine::FrameInput& frame) {
    json line{{"f", {frame.frameSeconds, frame.realTime, frame.timeScale}}};
    if (!frame.pointer.empty()) {
        json samples = json::array();
        for (const engine::Input::PointerSample& sample : frame.pointer) {
            json entry{static_cast<int>(sample.phase), sample.position.x, sample.position.y,
                       sample.touch ? 1 : 0};
            // Scroll samples have a fifth element and the others stop at four. ReadFrame decides
            // by the phase whether to read it.
            if (sample.phase == engine::Input::Phase::Scroll) entry.push_back(sample.scrollLines);
            samples.push_back(std::move(entry));
        }
        line["p"] = std::move(samples);
    }
    if (frame.backKey) line["b"] = 1;
    return line;
}

engine::FrameInput ReadFrame(const json& line) {
    engine::FrameInput frame;
    const json& times = line.at("f");
    frame.frameSeconds = times.at(0).get<float>();
    frame.realTime = times.at(1).get<double>();
    frame.timeScale = times.at(2).get<float>();
    if (const auto samples = line.find("p"); samples != line.end()) {
        for (const json& sample : *samples) {
            const int phase = sample.at(0).get<int>();
            // Tested while still a plain number, before the cast turns it into a phase that the
            // game would act on.
            if (phase < 0 || phase > 3) throw std::runtime_error("a pointer phase of 0, 1, 2 or 3");
            const auto kind = static_cast<engine::Input::Phase>(phase);
            frame.pointer.push_back(
                {kind,
                 {sample.at(1).get<float>(), sample.at(2).get<float>()},
                 sample.at(3).get<int>() != 0,
                 kind == engine::Input::Phase::Scroll ? sample.at(4).get<float>() : 0.0f});
        }
    }
    frame.backKey = line.value("b", 0) != 0;
    return frame;
}

json Pause(bool paused, double realTime) { return json{{"pause", paused}, {"real", realTime}}; }

// The 1 is a filler: Load looks for the key "d" and ignores its value.
json LaidOut() { return json{{"d", 1}}; }

// A request still under way has just its number, poll count and the finished flag; the result
// fields follow once it has ended. ReadUdp branches on the same flag, so both must agree on which
// fields depend on it.
json Udp(const UdpAnswer& answer) {
    json body{{"request", answer.request}, {"polls", answer.polls}, {"finished", answer.finished}};
    if (answer.finished) {
        body["succeeded"] = answer.succeeded;
        // Hex, because a datagram may hold bytes that are not UTF-8, and the JSON library refuses
        // to write those in a string.
        body["bytes"] = platform::HexText(answer.reply.bytes);
        body["peer"] = answer.reply.peer;
        body["sender"] = answer.reply.sender;
        body["fromPeer"] = answer.reply.fromPeer;
        body["error"] = answer.error;
    }
    return json{{"udp", std::move(body)}};
}

UdpAnswer ReadUdp(const json& line) {
    const json& body = line.at("udp");
    UdpAnswer answer;
    answer.request = body.at("request").get<std::size_t>();
    answer.polls = body.at("polls").get<std::size_t>();
    answer.finished = body.at("finished").get<bool>();
    if (answer.finished) {
        answer.succeeded = body.at("succeeded").get<bool>();
        answer.reply.bytes = FromHex(body.at("bytes").get<std::string>());
        answer.reply.peer = body.at("peer").get<std::string>();
        answer.reply.sender = body.at("sender").get<std::string>();
        answer.reply.fromPeer = body.at("fromPeer").get<bool>();
        answer.error = body.at("error").get<std::string>();
    }
    return answer;
}

json End(std::size_t frames, const std::string& digest) {
    return json{{"end", {{"frames", frames}, {"digest", digest}}}};
}

}  // namespace game::recording_lines

/*
 * Builds a controller from parsed JSON in two passes. The first reads each state with its tracks,
 * events and transitions; the second checks that the entry, each state's next and each transition
 * target name a state that was read. The checks have to wait for the whole list because a state
 * may lead to one that comes later. A failed check throws std::invalid_argument with a path that
 * grows as parsing goes deeper, such as "/animator/states/Idle/tracks/0", so the caller never
 * receives a half-built controller.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

// The text must match a table entry exactly, case included. A new enum value can be used from JSON
// only once it has an entry here; until then its name ends in the throw.
AnimatorController::Property ParseProperty(const std::string& name, const std::string& where) {
    static const std::pair<const char*, AnimatorController::Property> properties[] = {
        {"position.x", AnimatorController::Property::PositionX},
        {"position.y", AnimatorController::Property::PositionY},
        {"scale", AnimatorController::Property::Scale},
        {"scale.x", AnimatorController::Property::ScaleX},
        {"scale.y", AnimatorController::Property::ScaleY},
        {"rotation", AnimatorController::Property::Rotation},
        {"alpha", AnimatorController::Property::Alpha}};
    for (const auto& [text, property] : properties) {
        if (name == text) return property;
    }
    throw std::invalid_argument(where + ": unknown property \"" + name + "\"");
}

// Serves both a state's own transitions and the anyState list, keeping their order. Targets stay
// plain names here, since the states they point to may not have been read yet; FromJson checks
// them afterwards. An empty list is valid and gives an empty vector.
std::vector<AnimatorController::Transition> ParseTransitions(const nlohmann::json& list,
                                                             const std::string& where) {
    std::vector<AnimatorController::Transition> transitions;
    if (!list.is_array()) throw std::invalid_argument(where + ": transitions must be a list");
    for (const auto& entry : list) {
        // contains() is false for an entry that is not an object, so a stray number or string is
        // rejected here too, before the lookups below that need both keys to exist.
        if (!entry.contains("trigger") || !entry.contains("to")) {
            throw std::invalid_argument(where + ": a transition needs \"trigger\" and \"to\"");
        }
        transitions.push_back(
            {entry["trigger"].get<std::string>(), entry["to"].get<std::string>()});
    }
    return transitions;
}

}  // namespace

AnimatorController AnimatorController::FromJson(const nlohmann::json& document,
                                                const std::string& where) {
    // The order matters: indexing a const JSON value with a missing key is undefined, so
    // contains() must succeed before operator[] is reached.
    if (!document.is_object() || !document.contains("animator") ||
        !document["animator"].is_object()) {
        throw std::invalid_argument(where + ": expected {\"animator\": {...}}");
    }
    const nlohmann::json& animator = document["animator"];
    // An empty states object is refused because the default entry below takes the front of the
    // list.
    if (!animator.contains("states") || !animator["states"].is_object() ||
        animator["states"].empty()) {
        throw std::invalid_argument(where + ": /animator/states must name at least one state");
    }
    AnimatorController controller;
    // nlohmann::json keeps object keys sorted, so states are stored, and later indexed, in
    // alphabetical order rather than in file order: "Action" gets index 0 and "Idle" index 1 even
    // when Idle is written first.
    for (const auto& [name, json] : animator["states"].items()) {
        const std::string at = where + ": /animator/states/" + name;
        if (!json.is_object()) throw std::invalid_argument(at + ": expected an object");
        State state;
        state.name = name;
        state.loop = json.value("loop", false);
        state.speed = json.value("speed", 1.0f);
        state.next = json.value("next", std::string());
        // Collects the latest curve end or event time as the default length. A state with neither
        // tracks nor events stays at 0.
        float end = 0;
        if (json.contains("tracks")) {
            for (std::size_t i = 0; i < json["tracks"].size(); ++i) {
                const nlohmann::json& track = json["tracks"][i];
                const std::string trackAt = at + "/tracks/" + std::to_string(i);
                if (!track.contains("property") || !track.contains("curve")) {
                    throw std::invalid_argument(trackAt +
                                                ": a track needs \"property\" and \"curve\"");
                }
                Track parsed{track.value("path", std::string()),
                             ParseProperty(track["property"].get<std::string>(), trackAt),
                             AnimationCurve::FromJson(track["curve"], trackAt)};
                // The duration has to be read before parsed is moved into the list.
                end = std::max(end, parsed.curve.Duration());
                state.tracks.push_back(std::move(parsed));
            }
        }
        if (json.contains("events")) {
            for (const auto& event : json["events"]) {
                state.events.push_back(
                    {event.value("time", 0.0f), event.value("name", std::string())});
                // An event after the last key lengthens the state: curves ending at 1 and an event
                // at 1.2 give 1.2.
                end = std::max(end, state.events.back().time);
            }
            // Puts events in time order whatever their order in the file; the stable sort keeps
            // events with equal times in the order they were written.
            std::stable_sort(state.events.begin(), state.events.end(),
                             [](const KeyEvent& a, const KeyEvent& b) { return a.time < b.time; });
        }
        if (json.contains("transitions"))
            state.transitions = ParseTransitions(json["transitions"], at);
        // An explicit length wins in both directions: with keys up to 1, a "length" of 2 leaves a
        // second of held time and 0.5 is shorter than the curves.
        state.length = json.value("length", end);
        controller.states.push_back(std::move(state));
    }
    if (animator.contains("anyState"))
        controller.anyState =
            ParseTransitions(animator["anyState"], where + ": /animator/anyState");
    // Without "entry" the alphabetically first state is used, so a file that wants to start
    // elsewhere has to say so.
    controller.entry = animator.value("entry", controller.states.front().name);
    auto known = [&](const std::string& name) { return controller.IndexOf(name) >= 0; };
    if (!known(controller.entry))
        throw std::invalid_argument(where + ": entry state \"" + controller.entry +
                                    "\" does not exist");
    for (const State& state : controller.states) {
        // An empty next means that the state leads nowhere by itself, so only a given name is
        // checked.
        if (!state.next.empty() && !known(state.next)) {
            throw std::invalid_argument(where + ": state \"" + state.name +
                                        "\" leads to unknown \"" + state.next + "\"");
        }
        for (const Transition& transition : state.transitions) {
            if (!known(transition.to)) {
                throw std::invalid_argument(where + ": state \"" + state.name +
                                            "\" has a transition to unknown \"" + transition.to +
                                            "\"");
            }
        }
    }
    for (const Transition& transition : controller.anyState) {
        if (!known(transition.to))
            throw std::invalid_argument(where + ": anyState leads to unknown \"" + transition.to +
                                        "\"");
    }
    return controller;
}

// A linear search that returns positions in States(). Names come from the keys of one JSON object
// and are therefore unique, so the first match is the only one. A default-constructed controller
// has no states and gives -1 for every name.
int AnimatorController::IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine

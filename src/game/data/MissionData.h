/*
 * Holds one mission's values, which are fixed at construction because there are no setters; the
 * strings and rewards are handed out by reference and so stay valid only while the record lives.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/IMissionData.h"

namespace game {

// A timed expedition: its id (the authored record's name), title key, rewards and duration.
class MissionData final : public IMissionData {
public:
    MissionData(std::string id, std::string name,
                std::optional<std::vector<PossibleRewardPtr>> possibleRewards, TimeSpan duration)
        : id(std::move(id)),
          name(std::move(name)),
          possibleRewards(std::move(possibleRewards)),
          duration(duration) {}

    const std::string& Id() const override { return id; }
    const std::string& Name() const override { return name; }
    const std::optional<std::vector<PossibleRewardPtr>>& PossibleRewards() const override {
        return possibleRewards;
    }
    TimeSpan Duration() const override { return duration; }

private:
    std::string id;
    std::string name;
    // The optional is passed on as it was given, so a reader must test it before dereferencing.
    std::optional<std::vector<PossibleRewardPtr>> possibleRewards;
    TimeSpan duration;
};

}  // namespace game

#pragma once

#include <string>

namespace game {

// How a booster is shown: its icon (sprite name).
class BoosterData final {
public:
    explicit BoosterData(std::string icon) : icon(std::move(icon)) {}

    const std::string& Icon() const { return icon; }

private:
    std::string icon;
};

}  // namespace game

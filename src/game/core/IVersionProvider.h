#pragma once

#include <string>

namespace game {

// The version text shown to the player: "v" and the application's version ("v0.1.0").
class IVersionProvider {
public:
    virtual ~IVersionProvider() = default;
    virtual std::string Version() const = 0;
};

}  // namespace game

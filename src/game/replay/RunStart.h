#pragma once

#include <cstdint>
#include <string>

#include "game/foundation/DateTime.h"

namespace game {

// What a recorded run started from, besides its saved values: enough to start the same game.
struct RunStart {
    std::string build;         // the game's version that recorded it
    std::uint64_t seed = 0;    // the game's random source
    DateTime deviceTime;       // the device's local clock at start
    int utcOffsetSeconds = 0;  // the device's time zone then
    int width = 540;           // the window, in pixels
    int height = 960;
    std::string language;        // the language the game started in
    bool development = false;    // a development run (--dev, the bot)
    std::string databaseDigest;  // SHA-256 of the Database.json played with
};

}  // namespace game

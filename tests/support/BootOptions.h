#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "game/app/LaunchOptions.h"
#include "platform/ads/DesktopAdsOutcome.h"
#include "platform/purchases/DesktopStoreOutcome.h"
#include "support/TutorialAtBoot.h"

namespace testing_support {

// How BootedGame starts the game: what an earlier game left in the store, what the desktop
// store and ad mediation do, the screen, and where files go.
struct BootOptions {
    // The privacy policy accepted on an earlier start; false: a fresh player is asked it at
    // the end of start-up.
    bool privacyAnswered = true;
    TutorialAtBoot tutorial{};
    // What the desktop store does with purchases and the ad mediation with videos (the build
    // settings if none).
    std::optional<platform::DesktopStoreOutcome> storeOutcome{};
    std::optional<platform::DesktopAdsOutcome> adsOutcome{};
    // The game's random source: one replayable game unless a test asks for the device's.
    std::optional<std::uint64_t> randomSeed = 20261224;
    std::optional<std::string> language{};  // as --lang; the system language otherwise
    // Saves in the store file of `dataDirectory` as on a device, instead of the in-memory
    // store (the privacy answer and the tutorial are then not written beforehand).
    bool storeFile = false;
    bool development = false;  // as --dev: no analytics, no notification scheduling
    int width = 540;
    int height = 960;
    // false: drawn in a window (of SDL's dummy video driver where there is no display), which
    // can be resized, instead of off-screen.
    bool headless = true;
    std::filesystem::path resources = HATCHVERSE_RESOURCES_DIR;
    std::filesystem::path dataDirectory = HATCHVERSE_TEST_WORK_DIR;  // already created
    std::filesystem::path screenshotDirectory = HATCHVERSE_TEST_WORK_DIR;
    // false: the game is not started until Boot(), so a test can set up the store or the
    // network (a time server's reply) first.
    bool bootAtOnce = true;
    // Changes the launch last, before the game starts (a recorder installs itself there).
    std::function<void(game::LaunchOptions&)> adjustLaunch{};

    // Who the game is booted for. The defaults are a player who answered the privacy question
    // and is being taught the first merge; a fresh player is asked it after the loader; a
    // returning one has the whole tutorial behind them.
    static BootOptions FreshPlayer() { return {.privacyAnswered = false}; }
    static BootOptions ReturningPlayer() { return {.tutorial = TutorialAtBoot::Done()}; }
};

}  // namespace testing_support

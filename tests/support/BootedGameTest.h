#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <utility>

#include "support/BootOptions.h"
#include "support/BootedGame.h"

namespace testing_support {

// A test on the whole booted game (BootedGame): the game is booted before the test's body
// runs, not stepped yet; `StepUntilStarted()` waits for its loader to close.
class BootedGameTest : public ::testing::Test, public BootedGame {
protected:
    explicit BootedGameTest(BootOptions options = {}) : BootedGame(std::move(options)) {}
    // The short form: a fresh player who is asked the privacy policy, a data folder of the
    // test's own, what the ad mediation does, the tutorial behind the player.
    explicit BootedGameTest(bool privacyPolicyAccepted,
                            std::filesystem::path dataDirectory = HATCHVERSE_TEST_WORK_DIR,
                            std::optional<platform::DesktopAdsOutcome> adsOutcome = std::nullopt,
                            bool tutorialFinished = false)
        : BootedGame({.privacyAnswered = privacyPolicyAccepted,
                      .tutorial = tutorialFinished ? TutorialAtBoot::Done() : TutorialAtBoot{},
                      .adsOutcome = adsOutcome,
                      .dataDirectory = std::move(dataDirectory)}) {}
};

}  // namespace testing_support

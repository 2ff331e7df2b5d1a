/*
 * Boots the game as a returning player and checks what reaches the attribution log, a file with
 * one JSON object per line. The fixture empties the data folder, seeds the first start time and
 * only then boots, because the return event depends on that stored time. The test then makes a
 * purchase and reads the file back from disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/app/MainController.h"
#include "game/app/StartUpContext.h"
#include "game/store/PurchaseManager.h"
#include "support/BootedGameTest.h"

namespace {

using game::DateTime;
using game::TimeSpan;

// A returning player, days after the first start, who buys in the store: the real consent
// gate and purchase manager stand between the game and the analytics files.
class AnalyticsJourneyTest : public testing_support::BootedGameTest {
protected:
    // Booting is held back by bootAtOnce so that the store can be filled first; a state written
    // after Boot() would come too late for the start-up.
    AnalyticsJourneyTest()
        : BootedGameTest({.tutorial = testing_support::TutorialAtBoot::Done(),
                          .storeOutcome = platform::DesktopStoreOutcome::Approve,
                          .dataDirectory = FreshFolder(),
                          .bootAtOnce = false}) {
        const DateTime firstEnter = DateTime::Now() - TimeSpan::FromDays(3);
        // Three days ago is well past the first 24 hours, and the empty event list means nothing
        // counts as sent yet, so enter_24 is due at this start.
        store.SetString("UserFlowStates",
                        R"({"_sendedEvents":[],"_firstEnterTime":{"_valueStr":")" +
                            std::to_string(firstEnter.Ticks()) + R"("}})");
        Boot();
        EXPECT_TRUE(StepUntilStarted());
    }

    // Static because it runs while the base class is still being constructed. Wiping the folder
    // keeps lines from an earlier run out of the exact counts.
    static std::filesystem::path FreshFolder() {
        const std::filesystem::path folder =
            std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "analytics-journey";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }
    // Reads the file anew on each call. A file that does not exist gives an empty list, while a
    // line that is not valid JSON throws and fails the test.
    std::vector<nlohmann::json> Lines(const char* file) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(Options().dataDirectory / "analytics" / file);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    int Count(const char* file, const std::string& call, const std::string& key,
              const std::string& value) {
        int count = 0;
        // A line lacking either key falls back to an empty string and so does not match a
        // non-empty value.
        for (const nlohmann::json& line : Lines(file))
            count += line.value("call", "") == call && line.value(key, "") == value ? 1 : 0;
        return count;
    }
};

TEST_F(AnalyticsJourneyTest, TheFirstDayReturnAndAPurchaseReachTheAttributionService) {
    EXPECT_EQ(Count("attribution.jsonl", "event", "name", "enter_24"), 1)
        << "the return after the first day is sent once the gate listens";

    Main().Context()->store.purchaseManager->InitiatePurchase("disable_ads");
    app.StepFrames(3);
    const std::vector<nlohmann::json> lines = Lines("attribution.jsonl");
    // Requiring exactly one transaction also guarantees that the loop below checks something, as
    // it skips the other calls.
    ASSERT_EQ(Count("attribution.jsonl", "transaction", "productId", "disable_ads"), 1);
    for (const nlohmann::json& line : lines) {
        if (line.value("call", "") != "transaction") continue;
        EXPECT_EQ(line.value("currency", ""), "USD");
        EXPECT_DOUBLE_EQ(line.value("unitPrice", 0.0), 2.99);
    }
}

}  // namespace

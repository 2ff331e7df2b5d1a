/*
 * Runs the autoplay bot through a whole session on a game without an accepted privacy policy, then
 * checks what the run left behind: the stored policy answer, the pacing record, the report text
 * and the chart file. The checks set lower bounds rather than exact figures, so they hold for runs
 * that play out differently.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "autoplay/AutoplayRunner.h"
#include "support/BootedGameTest.h"

namespace {

// A short soak: the bot plays a fresh game (it has to accept the privacy policy by touch
// first) for a few game minutes at a high time scale.
class AutoplaySoakTest : public testing_support::BootedGameTest {
protected:
    AutoplaySoakTest() : BootedGameTest(/*privacyPolicyAccepted=*/false) {}
};

TEST_F(AutoplaySoakTest, AFewGameMinutesGiveAReportWithAFirstMergeMemoryFiguresAndAChart) {
    const std::filesystem::path work = HATCHVERSE_TEST_WORK_DIR;
    std::filesystem::create_directories(work);
    autoplay::AutoplayOptions options;
    options.gameMinutes = 3;
    options.timeScale = 20;
    options.reportFile = work / "AutoplaySoak.txt";
    options.chartFile = work / "AutoplaySoak.png";
    // A chart left by an earlier run would satisfy the size check at the end.
    std::filesystem::remove(options.chartFile);
    autoplay::AutoplayRunner runner(app, options);
    ASSERT_EQ(runner.Run(), 0);

    // A missing key parses as an empty object, so the expectation below fails with its message
    // instead of the parser throwing.
    const nlohmann::json policy =
        nlohmann::json::parse(store.GetString("PrivacyPolicyStates").value_or("{}"));
    EXPECT_TRUE(policy.value("_accepted", false)) << "the bot accepted it by a tap";

    const autoplay::PacingRecord& record = runner.Record();
    // Three game minutes of 60 seconds each.
    EXPECT_GE(record.gameSeconds, 180.0);
    const bool merged =
        std::any_of(record.milestones.begin(), record.milestones.end(), [](const auto& milestone) {
            return milestone.kind == autoplay::PacingRecord::MilestoneKind::FirstMerge;
        });
    EXPECT_TRUE(merged);
    EXPECT_GT(runner.Activity().mergesMade, 3);
    EXPECT_GT(runner.Activity().eggsCracked, 3);
    ASSERT_GE(record.soak.size(), 3u) << "one soak line a game minute";
    for (const autoplay::PacingRecord::SoakSample& sample : record.soak) {
        // Asserted, not expected, because the next line dereferences the optional.
        ASSERT_TRUE(sample.residentMegabytes) << "minute " << sample.gameMinutes;
        EXPECT_GT(*sample.residentMegabytes, 1.0);
        EXPECT_GT(sample.meanFrameMilliseconds, 0.0);
    }
    // Calling back() on an empty list would be undefined, so the test stops here first.
    ASSERT_FALSE(record.economy.empty());
    EXPECT_GT(record.economy.back().incomeLog10, 0.0) << "the field earns";

    const std::string text = runner.ReportText();
    EXPECT_NE(text.find("first merge"), std::string::npos) << text;
    EXPECT_NE(text.find("Memory: "), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::exists(options.reportFile));
    EXPECT_GT(std::filesystem::file_size(options.chartFile), 1000u);
}

}  // namespace

/*
 * Checks the income pop-ups that rise where the player taps: their text, their sideways scatter
 * and their way back into a pool for reuse. Each panel controller is owned by the caller, and its
 * pop-ups stay in the scene, inactive, once their motion has ended. The tests therefore tell shown
 * pop-ups from existing ones.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/app/MainController.h"
#include "game/foundation/CurrencyValue.h"
#include "game/gui/GuiController.h"
#include "game/screens/MoneyIncomeControl.h"
#include "game/screens/MoneyIncomeControlPool.h"
#include "game/screens/MoneyIncomeController.h"
#include "game/screens/MoneyIncomeView.h"
#include "support/BootedGameTest.h"

namespace {

class MoneyIncomePanelTest : public testing_support::BootedGameTest {
protected:
    MoneyIncomePanelTest() {
        // An EXPECT, because ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_GT(StepUntil([&] { return Main().Loader() == nullptr; }), 0) << "start-up ends";
    }

    // Leaves out pop-ups resting in the pool, which still exist in the scene but are not active.
    std::vector<game::MoneyIncomeControl*> Shown() {
        std::vector<game::MoneyIncomeControl*> shown;
        for (auto* control : app.GetScene().FindComponents<game::MoneyIncomeControl>()) {
            if (control->GetNode().ActiveInHierarchy()) shown.push_back(control);
        }
        return shown;
    }
};

TEST_F(MoneyIncomePanelTest, TapsFloatScatteredFormattedAmountsThatGoBackToThePool) {
    std::unique_ptr<game::MoneyIncomeController> panel =
        Main().GetGuiController()->ShowMoneyIncomePanel();
    ASSERT_TRUE(panel->HasView());
    for (int tap = 0; tap < 6; ++tap) {
        // The amounts run from 1500 to 1505 and all shorten to +1.5K, so one expected text fits
        // the six. With two frames after each tap, the first pop-up has been up for 12 frames when
        // they are counted, and must not have ended yet.
        panel->MoneyIncome({0.5f, 1.0f}, {"Soft", game::BigInteger(1500 + tap)});
        app.StepFrames(2);
    }
    const std::vector<game::MoneyIncomeControl*> shown = Shown();
    ASSERT_EQ(shown.size(), 6u) << "every tap shows at once";
    // Start values beyond any position, so the first pop-up replaces both.
    float left = 1e9f;
    float right = -1e9f;
    for (game::MoneyIncomeControl* control : shown) {
        EXPECT_EQ(control->GetNode().Find("Amount")->GetComponent<engine::Text>()->GetText(),
                  "+1.5K");
        left = std::min(left, control->GetNode().Position().x);
        right = std::max(right, control->GetNode().Position().x);
    }
    // The scatter reaches 0.25 to either side of the tap at 0.5, so from 0.25 to 0.75, with a
    // thousandth to spare for float rounding.
    EXPECT_GE(left, 0.5f - 0.25f - 1e-3f);
    EXPECT_LE(right, 0.5f + 0.25f + 1e-3f);
    EXPECT_GT(right - left, 0.01f) << "scattered sideways";
    app.RenderFrame();
    app.SaveScreenshot(std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "MoneyIncome.png");

    // Long enough for the last pop-up's motion to end as well.
    app.StepFrames(90);
    EXPECT_TRUE(Shown().empty()) << "each went back when its motion ended";
    panel->MoneyIncome({0.5f, 1.0f}, {"Soft", game::BigInteger(7)});
    EXPECT_EQ(Shown().size(), 1u);
    // Six exist and one is shown, so the new amount took one of the resting pop-ups. A seventh
    // would mean that the pool was passed over.
    EXPECT_EQ(app.GetScene().FindComponents<game::MoneyIncomeControl>(true).size(), 6u)
        << "a pop-up is reused, not made anew";
}

TEST_F(MoneyIncomePanelTest, EveryCallMakesItsOwnPanel) {
    const std::size_t before = app.GetScene().FindComponents<game::MoneyIncomeView>().size();
    EXPECT_EQ(before, 1u) << "the world's own panel, opened at start-up";
    // Both controllers are held to the end of the test, so their views are there when the scene is
    // counted: 1 from the start plus 2 makes 3.
    auto first = Main().GetGuiController()->ShowMoneyIncomePanel();
    auto second = Main().GetGuiController()->ShowMoneyIncomePanel();
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(app.GetScene().FindComponents<game::MoneyIncomeView>().size(), before + 2);
    EXPECT_FALSE(Main().GetGuiController()->HasDialogWindows()) << "a panel is no dialog";
}

}  // namespace

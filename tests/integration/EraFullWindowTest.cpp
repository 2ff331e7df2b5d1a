/*
 * Tests the era-full dialog on the booted game, first opened directly through its controller and
 * then by real play that fills an era. The fixture waits until start-up is over and keeps one
 * controller for the whole test, while each opening makes a new window for it. The tests check the
 * texts, the ways of closing it, and that the back key goes to the dialog before it reaches the
 * exit question.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/MainController.h"
#include "game/data/EraData.h"
#include "game/gui/GuiController.h"
#include "game/gui/SimpleDialogWindow.h"
#include "game/level/InputController.h"
#include "game/screens/EraFullPanelController.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "game/world/EraController.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"
#include "support/BootedGameTest.h"

namespace {

// The era-full dialog in the booted game, opened as the planet opens it: the model loaded on
// the shared controller, then the facade.
class EraFullWindowTest : public testing_support::BootedGameTest {
protected:
    EraFullWindowTest() {
        // While the loader is present the game is still starting, so the tests wait for it to go
        // before they open windows or press keys.
        EXPECT_GT(StepUntil([&] { return Main().Loader() == nullptr; }), 0) << "start-up ends";
        controller = std::make_unique<game::EraFullPanelController>(
            Main().GetInputController()->CancelStack());
    }

    // The model is loaded before the window is shown, so that the view finds its numbers when it
    // is created; the frame after it lets the window come up.
    void Open(int unitsMaxCount) {
        controller->LoadModel({unitsMaxCount});
        Main().GetGuiController()->ShowEraFullPanel(*controller);
        app.StepFrames(1);
    }
    engine::Node* Dialog() { return Window<game::EraFullPanelView>(); }

    std::unique_ptr<game::EraFullPanelController> controller;
};

TEST_F(EraFullWindowTest, ShowsTheFullFieldAndTheBackKeyClosesItBeforeAskingToQuit) {
    Open(12);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_TRUE(Main().GetGuiController()->HasDialogWindows());
    EXPECT_EQ(Label(Dialog(), "Panel/Count/Value"), "12/12");
    EXPECT_EQ(Label(Dialog(), "Panel/Description"),
              "This era is full! An era holds at most 12 creatures. Merge some to make room.");
    EXPECT_EQ(Label(Dialog(), "Panel/TitleBar/Ribbon/Title"), "No room left");
    Screenshot("EraFullWindow", 0);

    PressBack();
    EXPECT_FALSE(controller->HasView());
    EXPECT_EQ(Dialog(), nullptr) << "the window is destroyed";
    EXPECT_FALSE(Main().GetGuiController()->HasDialogWindows());
    EXPECT_FALSE(app.QuitRequested()) << "the back key closed the dialog only";
    // The same key again, now with no dialog left to take it, so it falls through to the question
    // about leaving the game.
    PressBack();
    EXPECT_NE(app.GetScene().FindComponent<game::SimpleDialogWindow>(), nullptr)
        << "with nothing open the back key reaches the exit question";
}

TEST_F(EraFullWindowTest, ItsCloseButtonClosesItAndItOpensAgainFresh) {
    Open(12);
    Press(Dialog(), "Panel/Ok");
    app.StepFrames(1);
    EXPECT_EQ(Dialog(), nullptr);
    // A different count than before: 16/16 proves that the new window reads the new model and that
    // nothing of the 12/12 window is left.
    Open(16);
    EXPECT_EQ(Label(Dialog(), "Panel/Count/Value"), "16/16")
        << "a fresh window of the same controller";
}

TEST_F(EraFullWindowTest, ChangingTheLanguageWhileItIsOpenReTextsIt) {
    Open(12);
    // No frame is stepped between the change and the checks, so the open window has to take the
    // new texts at once.
    Main().SettingsStatesProvider()->States().SetSelectedLanguage("ru");
    EXPECT_EQ(Label(Dialog(), "Panel/TitleBar/Ribbon/Title"), "Нет места");
    EXPECT_EQ(Label(Dialog(), "Panel/Description"),
              "Эпоха заполнена! В эпохе помещается не больше 12 существ. Объедините кого-нибудь, "
              "чтобы освободить место.");
    EXPECT_EQ(Label(Dialog(), "Panel/Ok/Label"), "ОК");
}

TEST_F(EraFullWindowTest, AppearsWhenAMergeWouldGoToAFullEraAndTheBackKeyClosesIt) {
    game::PlanetController& planet = Main().Universe()->CurrentPlanet();
    game::EraController& first = *planet.EraControllers().Value().front();
    // The last kind of the first era is used because merging two of them yields a creature of the
    // next era, which is what runs into that era's limit.
    const std::string lastKind = first.Data().UnitDataIds().back();
    const auto mergeTwoLast = [&] {
        // Each new unit arrives in a box that is opened at once. The two are then the last entries
        // of the list, so with 5 units the merge is offered to indexes 3 and 4.
        for (int i = 0; i < 2; ++i) first.OpenBox(planet.AddUnit(lastKind));
        const std::size_t count = first.Units().size();
        first.OfferCombine(*first.Units()[count - 2], *first.Units()[count - 1]);
    };
    mergeTwoLast();      // opens the next era with one creature
    app.StepFrames(60);  // once the merge has played
    ASSERT_EQ(planet.EraControllers().Value().size(), 2u);
    // The new creature and then the new era are announced; both close with the back key.
    for (int i = 0; i < 4 && Main().GetGuiController()->HasDialogWindows(); ++i) PressBack();
    ASSERT_FALSE(Main().GetGuiController()->HasDialogWindows());
    game::EraController& second = *planet.EraControllers().Value()[1];
    // The second era is filled through its own CanSpawnUnit, so the test follows whatever limit
    // the era has. Filling it must not bring up the dialog by itself.
    const std::string secondKind = second.Data().UnitDataIds().front();
    while (second.CanSpawnUnit().Value()) second.OpenBox(planet.AddUnit(secondKind));
    ASSERT_EQ(Dialog(), nullptr);

    // The same merge as before, but its result now has no room in the second era.
    mergeTwoLast();
    app.StepFrames(1);
    ASSERT_NE(Dialog(), nullptr) << "the merge was refused and the player told why";
    app.StepFrames(10);
    app.RenderFrame();
    app.SaveScreenshot(std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "EraFullInGame.png");
    EXPECT_EQ(Label(Dialog(), "Panel/Count/Value"), std::to_string(second.MaxUnitsCount()) + "/" +
                                                        std::to_string(second.MaxUnitsCount()));
    PressBack();
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_FALSE(Main().GetGuiController()->HasDialogWindows());
}

}  // namespace

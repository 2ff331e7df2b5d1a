/*
 * Runs the window stack inside a headless app and checks sorting orders, the back key, dimming and
 * sounds, the services given to controls, language changes and a miswired template. The fixture
 * registers the component types, builds the GUI root from an in-memory template and puts a facade
 * over the stack; tests open windows through that facade with their own controllers. Dialogs and
 * the exit question share one cancel stack, taken from the input controller, so the order in which
 * they are pushed decides what the back key reaches first. Checks then read the scene nodes, the
 * event log and the audio counters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gui/Gui/GuiController.h"
#include "game/gui/GuiComponents.h"
#include "game/gui/GuiController.h"
#include "game/gui/GuiTestDoubles.h"
#include "game/level/InputController.h"
#include "game/localization/LocalizationController.h"
#include "support/HeadlessApp.h"
#include "support/TempResources.h"

namespace {

using testing_support::CountingAudio;
using testing_support::EventLog;
using testing_support::ServiceRecorder;
using testing_support::TestDialogController;
using testing_support::TestDialogView;
using testing_support::TestPanelController;
using testing_support::TestPanelView;

// The GuiController component names the child "Windows" as its parent node. Tests look up opened
// panels below that node through stack->Parent().
constexpr const char* GuiTemplate = R"({"root": {"name": "Gui",
  "components": [{"type": "RectTransform", "preset": "StretchAll"}, {"type": "Canvas"},
                 {"type": "GuiController", "parent": "Windows", "mainCanvas": "."}],
  "children": [{"name": "Windows",
                "components": [{"type": "RectTransform", "preset": "StretchAll"}]}]}})";

// The values here are chosen to show whether the window code touched them: the red shadow must
// stay red on a panel, and the title's "?" must give way to the text of its key. The "Hidden"
// button starts inactive, which the click sound test depends on.
constexpr const char* PanelTemplate = R"({"root": {"name": "TestPanel",
  "components": [{"type": "RectTransform", "preset": "StretchAll"}, {"type": "Canvas"},
                 {"type": "TestPanelView"}],
  "children": [
    {"name": "Shadow", "components": [{"type": "RectTransform"},
                                      {"type": "Image", "color": "#FF0000"}]},
    {"name": "Recorder", "components": [{"type": "ServiceRecorder"}]},
    {"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "?"},
                                     {"type": "LocalizedText", "key": "Common_no"}]},
    {"name": "Button", "components": [{"type": "RectTransform"}, {"type": "Image"},
                                      {"type": "Button"}]},
    {"name": "Hidden", "active": false,
     "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]}})";

// Has the same red shadow as the panel, but a dialog must recolor it. "Close" is listed in
// closeButtons, so pressing it closes the dialog without the back key.
constexpr const char* DialogTemplate = R"({"root": {"name": "TestDialog",
  "components": [{"type": "RectTransform", "preset": "StretchAll"}, {"type": "Canvas"},
                 {"type": "TestDialogView", "closeButtons": ["Close"]}],
  "children": [
    {"name": "Shadow", "components": [{"type": "RectTransform", "preset": "StretchAll"},
                                      {"type": "Image", "color": "#FF0000"}]},
    {"name": "Recorder", "components": [{"type": "ServiceRecorder"}]},
    {"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "?"},
                                     {"type": "LocalizedText", "key": "Common_ok"}]},
    {"name": "Close", "components": [{"type": "RectTransform"}, {"type": "Image"},
                                     {"type": "Button"}]}]}})";

constexpr const char* PopupTemplate = R"({"root": {"name": "Popup",
  "components": [{"type": "RectTransform"}, {"type": "ServiceRecorder"}, {"type": "Image"},
                 {"type": "Button"}]}})";

// The window templates lie under "GUI/", while a WindowKind names just the last part, such as
// "TestPanel".
engine::AppOptions Options() {
    engine::AppOptions options = testing_support::HeadlessOptions();
    options.resources = testing_support::MakeResources({{"Gui.json", GuiTemplate},
                                                        {"GUI/TestPanel.json", PanelTemplate},
                                                        {"GUI/TestDialog.json", DialogTemplate},
                                                        {"Popup.json", PopupTemplate}});
    return options;
}

class WindowStackTest : public ::testing::Test {
protected:
    // The order matters: the log is set before a recorder can exist, and the component types are
    // registered before the first template that names them is instantiated.
    WindowStackTest() {
        ServiceRecorder::log = &log;
        game::RegisterGuiComponents(app.Components());
        app.Components().Register<ServiceRecorder>("ServiceRecorder");
        app.Components().Register<TestPanelView>("TestPanelView");
        app.Components().Register<TestDialogView>("TestDialogView");
        stack = &app.GetScene().Instantiate<game::Gui::GuiController>(
            app.GetResources().LoadTemplate("Gui"));
        input = &app.GetScene().CreateNode("Input").AddComponent<game::InputController>();
        // Both languages have the same two keys, one for each template's title. Tests expect the
        // English texts until they call ChangeLanguage.
        for (const auto& [code, ok, no] : {std::tuple{"en", "OK", "No"}, {"ru", "ОК", "Нет"}}) {
            auto language = std::make_unique<game::Language>(code);
            language->AddWord("Common_ok", ok);
            language->AddWord("Common_no", no);
            localization.AddLanguage(std::move(language));
        }
        // Just the localizator and the audio manager are filled in. The recorder notes that a
        // setter was called and ignores the pointer, so the other services need no object here.
        game::WindowServices services;
        services.localizator = &localization;
        services.audioManager = &audio;
        facade = std::make_unique<game::GuiController>(*stack, services);
        app.StepFrames(1);
    }
    // Members die after this body has run, the app and its scene before the log, but the static
    // pointer would outlive them all and dangle into the next test.
    ~WindowStackTest() override { ServiceRecorder::log = nullptr; }

    // Each dialog gets the cancel stack of the input controller, the same one on which tests push
    // their exit question.
    std::unique_ptr<TestDialogController> Dialog(const std::string& name, bool cancelable = true) {
        return std::make_unique<TestDialogController>(input->CancelStack(), name, cancelable, log);
    }
    // Opens a dialog and names its window after its controller.
    TestDialogView& Open(TestDialogController& controller, const std::string& name) {
        facade->Open<TestDialogView>(controller);
        // Dialogs share one template and so one node name; renaming keeps two open ones
        // distinguishable in the scene.
        controller.Connected()->GetNode().SetName(name);
        return *controller.Connected();
    }
    // The injected key takes effect when a frame runs, so each press needs its own step.
    void PressBack() {
        app.GetInput().InjectBackKey();
        app.StepFrames(1);
    }
    static int Order(game::Gui::Window& window) { return window.Canvas()->SortingOrder(); }
    // Compares addresses, so two windows of the same type are not confused.
    bool IsActive(game::Gui::Window& window) const {
        const auto& active = stack->ActiveWindows();
        return std::find(active.begin(), active.end(), &window) != active.end();
    }

    static std::string TitleOf(engine::Node& window) {
        return window.Find("Title")->GetComponent<engine::Text>()->GetText();
    }

    // Members are destroyed in reverse order: the facade first, then the app with its scene, and
    // after them the localization, audio and log that the windows use. Moving the app above these
    // would let windows outlive their services.
    EventLog log;
    CountingAudio audio;
    game::LocalizationController localization;
    engine::App app{Options()};
    game::Gui::GuiController* stack = nullptr;
    game::InputController* input = nullptr;
    std::unique_ptr<game::GuiController> facade;
};

TEST_F(WindowStackTest, WindowsOnTopGoAboveTheOpenOnesAndHiddenOnesDoNotCount) {
    auto first = Dialog("first");
    TestDialogView& alone = Open(*first, "first");
    EXPECT_TRUE(alone.Canvas()->OverrideSorting());
    EXPECT_EQ(Order(alone), 0) << "nothing open below it: the order it was made with";
    // With this dialog gone, the orders below are counted from the panel alone.
    first->Close();
    app.StepFrames(1);

    TestPanelController panelController;
    facade->Open<TestPanelView>(panelController);
    ASSERT_TRUE(panelController.HasView());
    auto a = Dialog("a");
    auto b = Dialog("b");
    auto c = Dialog("c");
    TestDialogView& viewA = Open(*a, "a");
    TestDialogView& viewB = Open(*b, "b");
    EXPECT_EQ(Order(viewA), 1) << "one above the panel at 0";
    EXPECT_EQ(Order(viewB), 2);

    // With the panel at 0, a at 1 and b at 2, hiding b leaves 1 as the highest active order, so c
    // gets 2. Showing b does not assign a new order, so b and c then share 2.
    b->Hide();
    EXPECT_FALSE(IsActive(viewB));
    TestDialogView& viewC = Open(*c, "c");
    EXPECT_EQ(Order(viewC), 2) << "ordered without the hidden window";
    b->Show();
    EXPECT_TRUE(IsActive(viewB));
    EXPECT_EQ(Order(viewB), 2) << "shown again, it keeps its order";
    // The four are the panel, a, b and c. Of the three dialogs, closing c leaves the two expected
    // below; the panel is not counted as a dialog.
    EXPECT_EQ(stack->ActiveWindows().size(), 4u);
    c->Close();
    EXPECT_FALSE(IsActive(viewC));
    EXPECT_EQ(facade->DialogWindowCount(), 2u) << "hiding left the count alone, closing did not";
}

TEST_F(WindowStackTest, TheBackKeyClosesTheTopDialogFirstThenAsksToQuit) {
    int exitAsked = 0;
    // Pushed before any dialog opens, so it lies at the bottom of the stack and is reached once
    // the dialogs are gone.
    const game::CallbackStackEntry exitQuestion = input->CancelStack().Push([&] { ++exitAsked; });
    auto a = Dialog("a");
    auto b = Dialog("b");
    Open(*a, "a");
    Open(*b, "b");
    bool dialogsWhileClosing = true;
    // Reads the dialog count from inside the Closed handler, to pin down that the count is already
    // lowered when handlers run.
    auto closed = b->Closed.Subscribe([&] { dialogsWhileClosing = facade->HasDialogWindows(); });

    PressBack();
    EXPECT_FALSE(b->HasView());
    EXPECT_TRUE(a->HasView());
    EXPECT_TRUE(dialogsWhileClosing) << "the lower dialog is still open";
    // Replaces the subscription to b, which is closed by now. The flag is still true here, so
    // finding it false afterwards also proves that this handler ran.
    closed = a->Closed.Subscribe([&] { dialogsWhileClosing = facade->HasDialogWindows(); });
    PressBack();
    EXPECT_FALSE(a->HasView());
    EXPECT_FALSE(dialogsWhileClosing) << "a closed dialog has left the count in its handlers";
    EXPECT_EQ(exitAsked, 0);
    PressBack();
    EXPECT_EQ(exitAsked, 1);
    // The exit question has just run and is still the one entry left, so running a callback does
    // not remove it, while both dialogs have taken theirs away.
    EXPECT_EQ(input->CancelStack().Count(), 1u);
}

TEST_F(WindowStackTest, ADialogThatCannotBeCancelledShieldsEverythingBelow) {
    int exitAsked = 0;
    const game::CallbackStackEntry exitQuestion = input->CancelStack().Push([&] { ++exitAsked; });
    auto below = Dialog("below");
    // The false becomes the answer of CanBeCanceled, which is the sole difference from the dialog
    // below.
    auto stuck = Dialog("stuck", false);
    Open(*below, "below");
    TestDialogView& stuckView = Open(*stuck, "stuck");
    // Pressed twice, because a blocking entry that was used up by the first press would let the
    // second one through to the dialog below.
    PressBack();
    PressBack();
    EXPECT_TRUE(stuck->HasView());
    EXPECT_TRUE(below->HasView());
    EXPECT_EQ(exitAsked, 0);
    // The button does not ask whether the dialog can be canceled. Closing also has to remove the
    // blocking entry, or the next back key would not reach the lower dialog.
    stuckView.GetNode().Find("Close")->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(stuck->HasView()) << "its own button still closes it";
    PressBack();
    EXPECT_FALSE(below->HasView());
}

// The stack holds the exit question, lower and upper, from bottom to top. Closing lower must take
// out the middle entry; simply popping the top would remove upper's entry and leave upper open on
// the next back key.
TEST_F(WindowStackTest, ADialogClosedBelowAnotherLeavesTheOthersBackKeyEntry) {
    int exitAsked = 0;
    const game::CallbackStackEntry exitQuestion = input->CancelStack().Push([&] { ++exitAsked; });
    auto lower = Dialog("lower");
    auto upper = Dialog("upper");
    Open(*lower, "lower");
    Open(*upper, "upper");
    lower->Close();  // by code, say after a purchase
    PressBack();
    EXPECT_FALSE(upper->HasView()) << "the back key still closes the upper dialog";
    EXPECT_EQ(exitAsked, 0) << "and the exit question did not come too early";
    PressBack();
    EXPECT_EQ(exitAsked, 1);
}

TEST_F(WindowStackTest, DialogsAreDimmedAndSoundedButPanelsAreNot) {
    TestPanelController panelController;
    facade->Open<TestPanelView>(panelController);
    auto dialog = Dialog("dialog");
    TestDialogView& view = Open(*dialog, "dialog");
    // The template paints this shadow red, so the expected color can come only from opening the
    // window as a dialog.
    const engine::Color dim =
        view.GetNode().Find("Shadow")->GetComponent<engine::Image>()->GetColor();
    EXPECT_EQ(dim, game::GuiController::DialogWindowShadowColor);
    EXPECT_FLOAT_EQ(dim.a, 0.78125f);
    // A panel keeps the node name of its template root, which is how it is found here.
    engine::Node& panel = *stack->Parent()->FindChild("TestPanel");
    EXPECT_EQ(panel.Find("Shadow")->GetComponent<engine::Image>()->GetColor(),
              engine::Color(1, 0, 0, 1))
        << "a panel is no dialog";
    // Two windows were opened and one sound was played, the dialog's.
    EXPECT_EQ(audio.windowShows, 1);
    EXPECT_TRUE(facade->HasDialogWindows());
}

TEST_F(WindowStackTest, ControlsGetTheSettingsBeforeTheAspectControllerAndBeforeConnecting) {
    auto dialog = Dialog("dialog");
    TestDialogView& view = Open(*dialog, "dialog");
    // The list mixes entries from the recorder inside the window and from the controller, so it
    // proves the order across both: a view is connected when its controls already have their
    // services.
    EXPECT_EQ(log,
              (EventLog{"Recorder: localizator", "Recorder: formater", "Recorder: aspect settings",
                        "Recorder: aspect controller", "Recorder: audio", "dialog connected"}));

    log.clear();
    // Made through the window and not through the scene, since it is the window that passes its
    // services on to controls added later.
    engine::Node& popup =
        view.Instantiate(app.GetResources().LoadTemplate("Popup"), &view.GetNode());
    ASSERT_GE(log.size(), 4u);
    // Compares the first four entries alone; the button's click sound, checked below, covers the
    // audio part.
    EXPECT_EQ(EventLog(log.begin(), log.begin() + 4),
              (EventLog{"Popup: localizator", "Popup: formater", "Popup: aspect settings",
                        "Popup: aspect controller"}))
        << "a control made later gets the same services in the same order";
    popup.GetComponent<engine::Button>()->Press();
    EXPECT_EQ(audio.clicks, 1) << "and its button clicks";
}

// The visible button brings the count to 1. The other one is activated after the window was made
// and has no click sound attached, so pressing it leaves the count at 1.
TEST_F(WindowStackTest, OnlyButtonsActiveWhenTheWindowIsMadeClick) {
    TestPanelController panelController;
    facade->Open<TestPanelView>(panelController);
    engine::Node& panel = *stack->Parent()->FindChild("TestPanel");
    panel.Find("Button")->GetComponent<engine::Button>()->Press();
    engine::Node& hidden = *panel.Find("Hidden");
    hidden.SetActive(true);
    hidden.GetComponent<engine::Button>()->Press();
    EXPECT_EQ(audio.clicks, 1);
}

TEST_F(WindowStackTest, SwitchingTheLanguageReTextsOpenWindowsAndHiddenOnesWhenShown) {
    TestPanelController panelController;
    facade->Open<TestPanelView>(panelController);
    engine::Node& panel = *stack->Parent()->FindChild("TestPanel");
    auto dialog = Dialog("dialog");
    TestDialogView& view = Open(*dialog, "dialog");
    EXPECT_EQ(TitleOf(view.GetNode()), "OK") << "texted when made";
    EXPECT_EQ(TitleOf(panel), "No");

    // Hidden before the switch, so the panel misses the change while the dialog, still open,
    // receives it.
    panelController.Hide();
    localization.ChangeLanguage("ru");
    EXPECT_EQ(TitleOf(view.GetNode()), "ОК") << "an open window follows at once";
    EXPECT_EQ(TitleOf(panel), "No") << "a hidden one does not work meanwhile";
    // Showing must read the current language again; without that the panel would keep "No" until
    // the next switch.
    panelController.Show();
    EXPECT_EQ(TitleOf(panel), "Нет") << "and reads in the new language when shown";
}

// The kind leads to the dialog's template, whose root carries TestDialogView, while the controller
// needs a MiswiredPanelView. Open must throw before connecting anything, and the message must hold
// the template path, the view found and the view wanted.
TEST_F(WindowStackTest, AWindowWhoseTemplateCarriesAnotherViewFailsLoudlyNamingBoth) {
    testing_support::MiswiredPanelController controller;
    try {
        facade->Open<testing_support::MiswiredPanelView>(controller);
        FAIL() << "the miswired window opened";
    } catch (const game::WindowTemplateError& error) {
        const std::string message = error.what();
        for (const char* named : {"GUI/TestDialog", "TestDialogView", "MiswiredPanelView"})
            EXPECT_NE(message.find(named), std::string::npos) << message;
    }
    EXPECT_FALSE(controller.HasView()) << "nothing was connected";
}

}  // namespace

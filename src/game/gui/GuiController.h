#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Subscription.h"
#include "game/gui/IGuiController.h"
#include "game/gui/SimpleDialogWindow.h"
#include "game/gui/SimpleDialogWindowControllerBase.h"
#include "game/gui/WindowCreator.h"
#include "game/gui/WindowKind.h"
#include "game/gui/WindowTemplateError.h"

namespace game {

namespace Gui {
class GuiController;
class Window;
}  // namespace Gui

class IOfferWindows;
class IRewardWindows;
class IStoreWindows;
class LoaderWindowController;
class MissionsManager;
class MoneyIncomeController;
class NoticeDialogWindowController;
class PlanetWindows;
class SettingsWindowController;
class RouletteWindowController;

// The one place where the game opens windows. For each kind of window it knows the template,
// whether it goes on top and whether it is a dialog; it has the window stack make the window,
// registers dialogs (dimmed behind, a sound on opening, counted by HasDialogWindows) and
// connects the window to its controller. It keeps the controllers of windows opened from
// several places (the slots), so callers pass only a model.
class GuiController final : public IGuiController {
public:
    // Black at 78.125 % behind every dialog, on its direct child "Shadow".
    static constexpr engine::Color DialogWindowShadowColor{0, 0, 0, 0.78125f};

    // From here on every window of the stack is made with these services.
    GuiController(Gui::GuiController& windowStack, const WindowServices& services);
    ~GuiController() override;

    bool HasDialogWindows() const override { return !dialogWindows.empty(); }
    // Whether the window was opened as a dialog (dimmed behind) and is still open.
    bool IsDialogWindow(const Gui::Window& window) const;
    std::size_t DialogWindowCount() const { return dialogWindows.size(); }

    // Slots: filled once by the start-up, owned from then on.
    void SetLoaderWindowController(std::unique_ptr<LoaderWindowController> controller);
    LoaderWindowController* GetLoaderWindowController() const {
        return loaderWindowController.get();
    }
    // Kept by the start-up, which makes it once the world exists.
    void SetRouletteWindowController(RouletteWindowController* controller);
    RouletteWindowController* GetRouletteWindowController() const {
        return rouletteWindowController;
    }

    void SetMissionInfoWindowController(std::unique_ptr<MissionInfoWindowController> controller);
    void SetSelectMissionWindowController(
        std::unique_ptr<SelectMissionWindowController> controller);
    void SetMissionRewardWindowController(
        std::unique_ptr<MissionRewardWindowController> controller);
    // Who decides which mission window ShowMissions opens; none until the missions are made.
    void SetMissionsManager(MissionsManager* manager) { missionsManager = manager; }
    // The store's windows, set by the store's start-up; they are opened through it from then on
    // (before that, a request is logged and skipped).
    void SetStoreWindows(IStoreWindows* windows) { storeWindows = windows; }
    // The offer dialogs, set by the offers' start-up (before that, a request is logged).
    void SetOfferWindows(IOfferWindows* windows) { offerWindows = windows; }
    // The reward windows of advertisements, set by their start-up step.
    void SetRewardWindows(IRewardWindows* windows) { rewardWindows = windows; }
    void SetSettingsWindowController(std::unique_ptr<SettingsWindowController> controller);
    SettingsWindowController* GetSettingsWindowController() const {
        return settingsWindowController.get();
    }

    // The planet's windows, once the world exists; not owned.
    void SetPlanetWindows(PlanetWindows* windows) { planetWindows = windows; }
    PlanetWindows* GetPlanetWindows() const { return planetWindows; }
    // The window stack below the facade (what is open, in order).
    const Gui::GuiController& WindowStack() const { return windowStack; }

    LoaderWindowController& ShowLoaderWindow(const LoaderWindowModel& model) override;
    void ShowMarket(MarketWindowSection section) override;
    void ShowNotEnoughHardCurrencyWindow() override;
    void ShowVipWindow() override;
    void ShowDailyVipRewardWindow() override;
    void ShowMoreGoldWindow() override;
    void ShowSettingsWindow() override;
    void ShowCreaturesShop() override;
    void ShowCreaturesCatalog() override;
    void ShowUniverseMap() override;
    void ShowUpgrades() override;
    void ShowNotEnoughCurrencyWindow(const CurrencyValue& price) override;
    void ShowMarketFor(const CurrencyValue& price) override;
    void ShowEraFullPanel(EraFullPanelController& controller) override;
    void ShowMissions() override;
    MissionInfoWindowController& ShowMissionInfoWindow(IMission* mission) override;
    SelectMissionWindowController& ShowSelectMissionWindow(SelectMissionWindowModel model) override;
    MissionRewardWindowController& ShowMissionRewardWindow(
        const std::vector<std::unique_ptr<RewardBase>>& rewards) override;
    RouletteWindowController* ShowRoulette() override;
    void ShowSpinMasterOfferWindow(const SpinMasterOfferWindowModel& model) override;
    void ShowStarterKitOfferWindow(const StarterKitOfferWindowModel& model) override;
    void ShowMultiplyBonusOfferWindow(const MultiplyBonusOfferWindowModel& model) override;
    void ShowChestPreviewWindow(ChestPreviewWindowModel model) override;
    void ShowChestWindow(FlyingChestWindowModel model) override;
    void ShowInterstitionRewardWindow(InterstitionRewardWindowModel model) override;
    void ShowBonusEvolutionWindow(BonusEvolutionWindowController& controller) override;
    // A new income panel and its controller on every call; the caller keeps the controller.
    std::unique_ptr<MoneyIncomeController> ShowMoneyIncomePanel();
    // The notice of the caller's controller, its model loaded already; nothing while that
    // notice is open, so a notice raised again and again never stacks.
    void ShowNoticeDialog(NoticeDialogWindowController& controller) override;
    template <typename TModel>
    void ShowSimpleDialogWindow(SimpleDialogWindowControllerBase<TModel>& controller) {
        Open<SimpleDialogWindow>(controller);
    }

    // Opens a window of the view's kind for the caller's controller: the stack makes it, a
    // dialog is registered, then the controller connects. Throws WindowTemplateError when the
    // template's root carries another window than TView.
    template <typename TView, typename TController>
    void Open(TController& controller) {
        Gui::Window& window = ShowWindow(TView::Kind);
        auto* view = dynamic_cast<TView*>(&window);
        if (view == nullptr) throw WindowTemplateError(TView::Kind, typeid(TView), typeid(window));
        controller.ConnectView(view);
    }

    // What showing a window does while its controller has it open already.
    enum class WhenOpen {
        Replace,  // closes it and opens a fresh one on the new model
        Keep,     // nothing: the open window stays as it is, on its model
        Refresh,  // loads the new model into the open window and shows it (the controller's Show)
    };
    // Shows the window of a controller the facade or a subsystem keeps: its old model unloaded,
    // the new one loaded, the window opened (or, open already, as `whenOpen` says).
    template <typename TView, WhenOpen whenOpen, typename TController, typename TModel>
    TController& Reopen(TController& controller, TModel&& model) {
        const bool open = controller.HasView();
        if (open && whenOpen == WhenOpen::Keep) return controller;
        if (open && whenOpen == WhenOpen::Replace) controller.Close();
        controller.UnloadModel();
        controller.LoadModel(std::forward<TModel>(model));
        if constexpr (whenOpen == WhenOpen::Refresh) {
            if (open) {
                controller.Show();
                return controller;
            }
        }
        Open<TView>(controller);
        return controller;
    }

private:
    Gui::Window& ShowWindow(const WindowKind& kind);
    void DialogWindowInitInternal(Gui::Window& window);
    void DialogWindowClosedHandler(Gui::Window& window);

    Gui::GuiController& windowStack;
    WindowCreator windowCreator;
    IAudioManager* audioManager;
    std::unique_ptr<LoaderWindowController> loaderWindowController;
    std::unique_ptr<MissionInfoWindowController> missionInfoWindowController;
    std::unique_ptr<SelectMissionWindowController> selectMissionWindowController;
    std::unique_ptr<MissionRewardWindowController> missionRewardWindowController;
    MissionsManager* missionsManager = nullptr;
    IStoreWindows* storeWindows = nullptr;
    IOfferWindows* offerWindows = nullptr;
    IRewardWindows* rewardWindows = nullptr;
    PlanetWindows* planetWindows = nullptr;
    std::unique_ptr<SettingsWindowController> settingsWindowController;
    RouletteWindowController* rouletteWindowController = nullptr;
    struct DialogEntry {
        Gui::Window* window;
        engine::Subscription closed;
        engine::Subscription destroyed;
    };
    std::vector<DialogEntry> dialogWindows;
};

}  // namespace game

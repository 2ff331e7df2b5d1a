#pragma once

#include <memory>
#include <vector>

namespace game {

class EraFullPanelController;
class IMission;
class LoaderWindowController;
class MissionInfoWindowController;
class MissionRewardWindowController;
class RewardBase;
class SelectMissionWindowController;
struct LoaderWindowModel;
struct SelectMissionWindowModel;

// What the objects that open only a few windows hold of the game's window facade. Each window
// that comes adds its show operation here.
class IGuiController {
public:
    virtual ~IGuiController() = default;

    // A dialog is open (interstitials and offers wait for none).
    virtual bool HasDialogWindows() const = 0;
    virtual LoaderWindowController& ShowLoaderWindow(const LoaderWindowModel& model) = 0;
    // The era-full dialog for the caller's controller, its model loaded already.
    virtual void ShowEraFullPanel(EraFullPanelController& controller) = 0;

    // Missions: the mission window when one runs, else the list (the era panel's button).
    virtual void ShowMissions() = 0;
    // The mission window for `mission` (or for none); the list; what a claim brought.
    virtual MissionInfoWindowController& ShowMissionInfoWindow(IMission* mission) = 0;
    virtual SelectMissionWindowController& ShowSelectMissionWindow(
        SelectMissionWindowModel model) = 0;
    virtual MissionRewardWindowController& ShowMissionRewardWindow(
        const std::vector<std::unique_ptr<RewardBase>>& rewards) = 0;
    // The settings dialog (its controller is the facade's); nothing while it is open already.
    virtual void ShowSettingsWindow() = 0;
};

}  // namespace game

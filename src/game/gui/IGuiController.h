#pragma once

namespace game {

class EraFullPanelController;
class LoaderWindowController;
struct LoaderWindowModel;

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
    // The settings dialog (its controller is the facade's); nothing while it is open already.
    virtual void ShowSettingsWindow() = 0;
};

}  // namespace game

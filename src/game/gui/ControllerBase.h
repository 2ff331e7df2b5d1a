#pragma once

namespace game {

// The root of every controller that drives a view: windows, panels, the era field, creatures.
// The controller lives as long as its owner while views come and go, so it only borrows the
// view. Subclasses subscribe to the view in InternalConnectView and undo exactly that in
// InternalDisconnectView; overrides call the base hook first.
template <typename TView>
class ControllerBase {
public:
    ControllerBase() = default;
    ControllerBase(const ControllerBase&) = delete;
    ControllerBase& operator=(const ControllerBase&) = delete;
    virtual ~ControllerBase() = default;

    // Detaches the current view first (also when it is the same one), then attaches `newView`.
    // A null view leaves the controller without one. The view is stored only after the hook
    // has returned, so the hook works on its argument.
    void ConnectView(TView* newView) {
        DisconnectView();
        if (newView == nullptr) return;
        InternalConnectView(*newView);
        view = newView;
    }

    // Runs the disconnect hook with the stored view and forgets it; nothing when none is stored.
    void DisconnectView() {
        if (view == nullptr) return;
        TView& connected = *view;
        InternalDisconnectView(connected);
        view = nullptr;
    }

    bool HasView() const { return view != nullptr; }

protected:
    virtual void InternalConnectView(TView& /*view*/) {}
    virtual void InternalDisconnectView(TView& /*view*/) {}

    // The connected view, or nullptr.
    TView* View() const { return view; }

private:
    TView* view = nullptr;  // owned by the scene
};

}  // namespace game

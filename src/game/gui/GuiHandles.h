#pragma once

namespace game {

namespace Gui {
class GuiController;
}

class GuiController;
class StoreNotices;

// What the start-up made of this folder: the window stack, the window facade and the
// store's notices. Plain handles; the start-up's ownership stack owns the objects (see
// docs/StartUp.md).
struct GuiHandles {
    Gui::GuiController* windowStack = nullptr;  // a component of the scene
    GuiController* guiController = nullptr;
    StoreNotices* storeNotices = nullptr;
};

}  // namespace game

#pragma once

#include "game/gui/Gui/IWindowCloser.h"
#include "game/gui/Gui/Window.h"

namespace engine {
class Node;
class Template;
}  // namespace engine

namespace game::Gui {

// Makes windows from their templates under a parent node, and destroys them on closing.
class IWindowCreator : public IWindowCloser {
public:
    // The window component on the new instance's root; null when it has none (an authoring
    // error: the instance is destroyed again).
    virtual Window* CreateWindow(const engine::Template& windowTemplate, engine::Node* parent,
                                 bool worldPositionStays) = 0;

    Window* CreateWindow(const engine::Template& windowTemplate, engine::Node* parent) {
        return CreateWindow(windowTemplate, parent, false);
    }
    template <typename T>
    T* CreateWindow(const engine::Template& windowTemplate, engine::Node* parent) {
        return dynamic_cast<T*>(CreateWindow(windowTemplate, parent, false));
    }
};

}  // namespace game::Gui

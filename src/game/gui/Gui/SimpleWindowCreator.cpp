/*
 * Instantiates a template under a parent and returns the window component on its root, then
 * destroys that window's node when it closes.
 */
#include "game/gui/Gui/SimpleWindowCreator.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace game::Gui {

Window* SimpleWindowCreator::CreateWindow(const engine::Template& windowTemplate,
                                          engine::Node* parent, bool worldPositionStays) {
    // A null parent gives the same null result as a missing window component, and nothing is
    // instantiated.
    if (parent == nullptr) return nullptr;
    engine::Scene& scene = parent->GetScene();
    engine::Node* instance = nullptr;
    // To keep its world position, the instance is first made without a parent and then moved under
    // it.
    if (worldPositionStays) {
        instance = &scene.Instantiate(windowTemplate, nullptr);
        instance->SetParent(parent, true);
    } else {
        instance = &scene.Instantiate(windowTemplate, parent);
    }
    Window* window = instance->GetComponent<Window>();
    if (window == nullptr) instance->Destroy();
    return window;
}

void SimpleWindowCreator::CloseWindow(Window& window) {
    if (!window.GetNode().IsDestroyed()) window.GetNode().Destroy();
}

}  // namespace game::Gui

#pragma once

#include <memory>
#include <string>

#include "engine/scene/ComponentRegistry.h"

namespace game {

// Registers a window's view for its templates, as `Register<TView>` does, and gives every view
// made from the registration the kind it opens as (`TView::Kind`), so a test can find each
// registered window's template and check that its root carries this view.
template <typename TView>
void RegisterWindow(engine::ComponentRegistry& registry, std::string name) {
    registry.Register<TView>(std::move(name), [] {
        auto view = std::make_unique<TView>();
        view->SetRegisteredKind(TView::Kind);
        return view;
    });
}

}  // namespace game

#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace testing_support {

// What booted-game tests read off and press in an open window, by node path below its root.
class WindowProbes {
protected:
    // The open window of a view type; null when none is open or it is going away.
    template <typename TView>
    static engine::Node* OpenWindowIn(engine::Scene& scene) {
        auto* view = scene.FindComponent<TView>();
        return view != nullptr && !view->IsDestroyed() ? &view->GetNode() : nullptr;
    }
    static std::string Label(engine::Node* root, const char* path) {
        engine::Node* node = root->Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node != nullptr ? node->GetComponent<engine::Text>()->GetText() : "";
    }
    static void Press(engine::Node* root, const char* path) {
        engine::Node* node = root->Find(path);
        ASSERT_NE(node, nullptr) << path;
        node->GetComponent<engine::Button>()->Press();
    }
};

}  // namespace testing_support

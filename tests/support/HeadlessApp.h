#pragma once

#include <filesystem>

#include "engine/app/App.h"

namespace testing_support {

// Options for an app that draws off-screen, without sound, on the source resources.
inline engine::AppOptions HeadlessOptions() {
    engine::AppOptions options;
    options.headless = true;
    options.audio = false;
    options.resources = HATCHVERSE_RESOURCES_DIR;
    return options;
}

}  // namespace testing_support

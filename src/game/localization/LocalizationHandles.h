#pragma once

namespace game {

class LocalizationManager;

// What the start-up made of this folder: the language and its texts. Plain handles; the
// start-up's ownership stack owns the objects (see docs/StartUp.md).
struct LocalizationHandles {
    LocalizationManager* localizationManager = nullptr;
};

}  // namespace game

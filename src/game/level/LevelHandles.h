#pragma once

namespace game {

class ILevelScene;
class IUnitAIFactory;
class InputController;
class UnitAIFactory;

// What the start-up made of this folder: the input controller and the level scene. Plain
// handles; the start-up's ownership stack owns the objects (see docs/StartUp.md).
struct LevelHandles {
    InputController* inputController = nullptr;  // a component of the scene
    IUnitAIFactory* unitAIFactory = nullptr;
    ILevelScene* levelScene = nullptr;
    UnitAIFactory* unitAIs = nullptr;  // the level's wandering, for every creature
};

}  // namespace game

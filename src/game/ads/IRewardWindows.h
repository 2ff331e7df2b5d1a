#pragma once

#include "game/ads/ChestPreviewWindowModel.h"
#include "game/ads/FlyingChestWindowModel.h"
#include "game/ads/InterstitionRewardWindowModel.h"

namespace game {

// The reward windows of advertisements as the window facade opens them for everyone else.
class IRewardWindows {
public:
    virtual ~IRewardWindows() = default;
    virtual void OpenChestPreviewWindow(ChestPreviewWindowModel model) = 0;
    virtual void OpenChestWindow(FlyingChestWindowModel model) = 0;
    virtual void OpenInterstitionRewardWindow(InterstitionRewardWindowModel model) = 0;
};

}  // namespace game

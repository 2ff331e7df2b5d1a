#pragma once

namespace game {

class CombineCreaturesRewardController;

// What the top panel shows of the selected planet: its merge reward (none on a planet without).
struct TopPanelModel {
    game::CombineCreaturesRewardController* CombineCreaturesRewardController = nullptr;
};

}  // namespace game

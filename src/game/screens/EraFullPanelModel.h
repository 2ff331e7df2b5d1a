#pragma once

namespace game {

// The era-full dialog's data: how many creatures the field holds at most.
struct EraFullPanelModel {
    int UnitsMaxCount = 0;
};

}  // namespace game

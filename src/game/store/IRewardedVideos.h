#pragma once

#include <functional>
#include <string_view>

namespace game {

// Where the store's windows ask for a rewarded video ("store", "moneybox" placements). The
// advertisement side implements it; until it is given to the store windows, the video entries
// are hidden.
class IRewardedVideos {
public:
    virtual ~IRewardedVideos() = default;
    virtual bool CanShow(std::string_view placement) const = 0;
    // `rewarded` only when the video earned its reward; `closed` whenever it closes.
    virtual void Show(std::string_view placement, std::function<void()> rewarded,
                      std::function<void()> closed) = 0;
};

}  // namespace game

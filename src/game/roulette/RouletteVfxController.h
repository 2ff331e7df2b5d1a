#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Image;
class Node;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// The win effects of the slot machine: the reels' window flashes, the winning symbols pulse,
// and the prize pops up over the reels (its picture on a throbbing burst of light, and its
// amount or name) before it fades. PlayingVfx holds from the start of an effect to its end.
class RouletteVfxController final : public engine::Component {
public:
    engine::Event<> Ended;

    bool PlayingVfx() const { return playing; }
    // `winners` are the cells on the pay line that show the winning symbol; `big` makes the
    // effect grander (three of a kind).
    void PlayWin(const engine::Sprite* icon, std::string text, bool big,
                 std::vector<engine::Node*> winners);
    // Ends a playing effect at once.
    void Stop();

    // "flash" (an image over the reels), "reward" (the pop-up: a CanvasGroup), "rewardIcon",
    // "rewardText", "burst" (a glow throbbing behind the icon), "showDuration" (seconds).
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Apply();

    engine::Image* flash = nullptr;
    engine::CanvasGroup* reward = nullptr;
    engine::Image* rewardIcon = nullptr;
    engine::Text* rewardText = nullptr;
    engine::Image* burst = nullptr;
    float showDuration = 1.8f;
    std::vector<engine::Node*> winners;
    bool playing = false;
    bool big = false;
    float time = 0;
};

}  // namespace game

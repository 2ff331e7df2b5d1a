#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/pool/SceneObjectPoolBase.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Template;
}  // namespace engine

namespace game {

// The stars that fly from a counted merge to the merge-reward bar: a handful per merge, each
// on a curved path (the sideways progress leads, the climb is even) to a point scattered
// around the target. When a burst has flown its time it raises PlayVfxEnded.
class MergeStarsPanel final : public engine::Component {
public:
    engine::Event<> PlayVfxEnded;

    MergeStarsPanel();
    ~MergeStarsPanel() override;

    // A burst from the world point.
    void PlayVfx(engine::Vector3 start);
    std::size_t ActiveBursts() const { return bursts.size(); }

    // "parent", "starTemplate" (an Image on its root), "target" (node the stars fly to),
    // "starCount", "duration" (seconds), "spread" (world units either side of the target).
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Update() override;

private:
    struct Star {
        engine::Image* image;
        engine::Vector3 start;
        engine::Vector3 target;
    };
    struct Burst {
        std::vector<Star> stars;
        float elapsed = 0;
    };

    engine::Node* parent = nullptr;
    const engine::Template* starTemplate = nullptr;
    engine::Node* target = nullptr;
    int starCount = 5;
    float duration = 0.7f;
    float spread = 30;
    unsigned seed = 7;
    std::vector<Burst> bursts;
    std::unique_ptr<engine::SceneObjectPoolBase<engine::Image>> pool;
};

}  // namespace game

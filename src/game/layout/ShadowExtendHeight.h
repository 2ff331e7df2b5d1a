#pragma once

#include "engine/scene/Component.h"

namespace game {

// Stretches a full-screen shade past the safe area on phones with a notch or a bottom bar, so
// the shade also darkens what lies under them.
class ShadowExtendHeight final : public engine::Component {
public:
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Start() override;

private:
    float transformTopExtend = 180;
    float transformBottomExtend = 180;
};

}  // namespace game

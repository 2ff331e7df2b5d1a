#pragma once

#include <utility>

#include "game/gui/ControllerBase.h"

namespace game {

// A controller whose model is a small record copied by value (references and numbers). Loading
// does not unload what was there: an owner that replaces a model calls UnloadModel first.
// TModel{} is the all-empty record held while nothing is loaded.
template <typename TModel, typename TView>
class ControllerValueBase : public ControllerBase<TView> {
public:
    // Runs the load hook with `newModel`, then stores it.
    void LoadModel(TModel newModel) {
        InternalLoadModel(newModel);
        model = std::move(newModel);
    }

    // Runs the unload hook with the stored record (the all-empty one if nothing was loaded),
    // then resets it to all-empty.
    void UnloadModel() {
        InternalUnloadModel(model);
        model = TModel{};
    }

protected:
    // Subclasses subscribe to the model's observable values here and unsubscribe on unload.
    virtual void InternalLoadModel(const TModel& /*model*/) {}
    virtual void InternalUnloadModel(const TModel& /*model*/) {}

    const TModel& Model() const { return model; }

private:
    TModel model{};
};

}  // namespace game

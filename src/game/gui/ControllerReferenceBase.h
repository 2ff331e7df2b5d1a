#pragma once

#include "game/gui/ControllerBase.h"

namespace game {

// A controller whose model is a shared object that it borrows (a saved egg, a reward, a window
// model held by its owner). Loading replaces the current model: it is unloaded first.
template <typename TModel, typename TView>
class ControllerReferenceBase : public ControllerBase<TView> {
public:
    bool HasModel() const { return model != nullptr; }
    TModel* Model() const { return model; }

    // Unloads the current model; then, unless `newModel` is null, runs the load hook and stores
    // it. Loading null is the same as unloading.
    void LoadModel(TModel* newModel) {
        UnloadModel();
        if (newModel == nullptr) return;
        InternalLoadModel(*newModel);
        model = newModel;
    }

    // Runs the unload hook with the stored model and forgets it; nothing when none is stored.
    void UnloadModel() {
        if (model == nullptr) return;
        InternalUnloadModel(*model);
        model = nullptr;
    }

protected:
    virtual void InternalLoadModel(TModel& /*model*/) {}
    virtual void InternalUnloadModel(TModel& /*model*/) {}

private:
    TModel* model = nullptr;  // not owned
};

}  // namespace game

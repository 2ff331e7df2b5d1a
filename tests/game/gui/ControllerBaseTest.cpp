/*
 * Checks when the controller bases call their hooks and what they have stored at that moment.
 * Recording wrappers log each connect, disconnect, load and unload together with the stored state,
 * and the tests compare the whole log. Views and reference models are held by address and detached
 * before a replacement arrives. Value models are copied in, and a new one replaces the old without
 * an unload.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gui/ControllerBase.h"
#include "game/gui/ControllerReferenceBase.h"
#include "game/gui/ControllerValueBase.h"

namespace game {
namespace {

struct FakeView {
    std::string name;
};

// The defaults, id 0 and a null label, form the empty record that the tests expect after an
// unload.
struct FakeRecord {
    int id = 0;
    const char* label = nullptr;
};

struct FakeShared {
    std::string name;
};

// Writes every hook call as "connect a (stored: -)" so a test can check order and arguments.
template <typename Base>
class Recording : public Base {
public:
    std::vector<std::string> calls;
    using Base::View;

protected:
    void InternalConnectView(FakeView& view) override {
        // The base hook runs first and the stored view is read after it. Since the log still shows
        // "-" for a connect, the view is stored by the caller of the hook and not by the hook
        // itself.
        Base::InternalConnectView(view);
        calls.push_back("connect " + view.name + " (stored: " + StoredName() + ")");
    }
    void InternalDisconnectView(FakeView& view) override {
        Base::InternalDisconnectView(view);
        calls.push_back("disconnect " + view.name + " (stored: " + StoredName() + ")");
    }

    // Writes "-" while no view is stored, which is the case during a connect hook but not during a
    // disconnect hook.
    std::string StoredName() const { return View() ? View()->name : "-"; }
};

using ViewController = Recording<ControllerBase<FakeView>>;

class ValueController : public Recording<ControllerValueBase<FakeRecord, FakeView>> {
public:
    using ControllerValueBase::Model;

protected:
    void InternalLoadModel(const FakeRecord& model) override {
        ControllerValueBase::InternalLoadModel(model);
        // The argument is the new record while Model() still returns the previous one, so a load
        // hook can compare the two. That is where "load 2 (stored: 1)" comes from.
        calls.push_back("load " + std::to_string(model.id) +
                        " (stored: " + std::to_string(Model().id) + ")");
    }
    void InternalUnloadModel(const FakeRecord& model) override {
        ControllerValueBase::InternalUnloadModel(model);
        // Marks a record without a label, which tells an unload with nothing loaded from one of a
        // real record.
        calls.push_back("unload " + std::to_string(model.id) +
                        (model.label == nullptr ? " empty" : ""));
    }
};

class ReferenceController : public Recording<ControllerReferenceBase<FakeShared, FakeView>> {
protected:
    void InternalLoadModel(FakeShared& model) override {
        ControllerReferenceBase::InternalLoadModel(model);
        // HasModel() is still false here even when another model was loaded before, because that
        // one has been unloaded and cleared first.
        calls.push_back("load " + model.name + " (has model: " + (HasModel() ? "yes" : "no") + ")");
    }
    void InternalUnloadModel(FakeShared& model) override {
        ControllerReferenceBase::InternalUnloadModel(model);
        calls.push_back("unload " + model.name);
    }
};

TEST(ControllerBaseTest, ConnectingDetachesThePreviousViewAndStoresTheNewOneAfterItsHook) {
    FakeView a{"a"};
    FakeView b{"b"};
    ViewController controller;

    controller.ConnectView(&a);
    controller.ConnectView(&b);
    controller.ConnectView(&b);  // the same view: both hooks run once more
    // Passing null only detaches: the disconnect hook runs and no connect hook follows.
    controller.ConnectView(nullptr);
    controller.DisconnectView();  // nothing stored: no hook

    // Each replacement gives a disconnect that still sees the old view, then a connect that sees
    // none. The old view is therefore cleared between the two hooks.
    const std::vector<std::string> expected = {
        "connect a (stored: -)",    "disconnect a (stored: a)", "connect b (stored: -)",
        "disconnect b (stored: b)", "connect b (stored: -)",    "disconnect b (stored: b)",
    };
    EXPECT_EQ(controller.calls, expected);
    EXPECT_FALSE(controller.HasView());
    EXPECT_EQ(controller.View(), nullptr);
}

TEST(ControllerBaseTest, ValueModelsLoadWithoutImplicitUnloadAndUnloadToTheEmptyRecord) {
    ValueController controller;

    controller.UnloadModel();  // nothing loaded yet: the hook sees the all-empty record
    controller.LoadModel(FakeRecord{1, "first"});
    // Replaces the first record without an unload hook, so whatever a load hook sets up for one
    // record has to cope with the next load directly.
    controller.LoadModel(FakeRecord{2, "second"});
    EXPECT_EQ(controller.Model().id, 2);
    controller.UnloadModel();

    const std::vector<std::string> expected = {
        "unload 0 empty",
        "load 1 (stored: 0)",
        "load 2 (stored: 1)",
        "unload 2",
    };
    EXPECT_EQ(controller.calls, expected);
    EXPECT_EQ(controller.Model().id, 0);
    EXPECT_EQ(controller.Model().label, nullptr);
}

TEST(ControllerBaseTest, ReferenceModelsReplaceTheLoadedOneAndNullUnloads) {
    // The controller keeps the address of a model, so both are declared before it and outlive it.
    FakeShared first{"first"};
    FakeShared second{"second"};
    ReferenceController controller;

    controller.UnloadModel();  // nothing loaded: no hook
    controller.LoadModel(&first);
    controller.LoadModel(&second);
    EXPECT_EQ(controller.Model(), &second);
    // Loading null unloads the current model and runs no load hook.
    controller.LoadModel(nullptr);

    const std::vector<std::string> expected = {
        "load first (has model: no)",
        "unload first",
        "load second (has model: no)",
        "unload second",
    };
    EXPECT_EQ(controller.calls, expected);
    EXPECT_FALSE(controller.HasModel());
    EXPECT_EQ(controller.Model(), nullptr);
}

}  // namespace
}  // namespace game

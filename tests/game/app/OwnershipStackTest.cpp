#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/app/OwnershipStack.h"

namespace game {
namespace {

// Notes its name in `log` when destroyed, and reads the one it leans on then: a destruction in
// the wrong order reads a destroyed object (which ASan reports) and logs the wrong name.
class Leaning final {
public:
    Leaning(std::string name, std::vector<std::string>& log, const Leaning* on = nullptr)
        : name(std::move(name)), log(log), on(on) {}
    ~Leaning() { log.push_back(name + (on != nullptr ? " on " + on->name : "")); }

private:
    std::string name;
    std::vector<std::string>& log;
    const Leaning* on;
};

TEST(OwnershipStackTest, DestroysTheNewestFirstSoEachMayLeanOnWhatCameBefore) {
    std::vector<std::string> log;
    {
        OwnershipStack stack;
        Leaning& store = stack.Make<Leaning>("store", log);
        Leaning& clock = stack.Make<Leaning>("clock", log, &store);
        Leaning* universe = stack.Adopt(std::make_unique<Leaning>("universe", log, &clock));
        ASSERT_NE(universe, nullptr);
        EXPECT_EQ(stack.Size(), 3u);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"universe on clock", "clock on store", "store"}));
}

TEST(OwnershipStackTest, AdoptsNothingForNullAndCanBeEmptiedEarlyInTheSameOrder) {
    std::vector<std::string> log;
    OwnershipStack stack;
    EXPECT_EQ(stack.Adopt(std::unique_ptr<Leaning>()), nullptr) << "a device without the service";
    EXPECT_EQ(stack.Size(), 0u);
    Leaning& first = stack.Make<Leaning>("first", log);
    stack.Make<Leaning>("second", log, &first);
    stack.Clear();
    EXPECT_EQ(stack.Size(), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"second on first", "first"}));
}

}  // namespace
}  // namespace game

/*
 * Checks how the object pool creates, hands out and takes back objects. Small pools derived from
 * the base supply the factory, and one also overrides the item handlers; they count or log what
 * the base calls. The tests pop and push, then compare identities, counts and call order.
 * Ownership moves with the unique_ptr: a popped object belongs to the caller until it is pushed
 * back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/foundation/PoolBase.h"

namespace game {
namespace {

struct Entry {
    int count = 0;
};

// Creates entries with count 1, as the saved unit entries of an era start.
class EntryPool final : public PoolBase<Entry> {
public:
    // Counts factory calls, which lets a test tell a reused object from a new one.
    int created = 0;

protected:
    std::unique_ptr<Entry> CreateItem() override {
        ++created;
        return std::make_unique<Entry>(Entry{1});
    }
};

TEST(PoolBaseTest, PoppingFromAnEmptyPoolCreatesAndPushedObjectsComeBackUnchanged) {
    EntryPool pool;
    std::unique_ptr<Entry> entry = pool.PopItem();
    EXPECT_EQ(pool.created, 1);
    EXPECT_EQ(entry->count, 1);
    // Kept as a raw pointer because pushing moves the owner away and leaves entry empty.
    Entry* const identity = entry.get();
    entry->count = 5;
    pool.PushItem(std::move(entry));
    std::unique_ptr<Entry> again = pool.PopItem();
    EXPECT_EQ(again.get(), identity);
    EXPECT_EQ(again->count, 5) << "the pool resets nothing";
    EXPECT_EQ(pool.created, 1);
}

TEST(PoolBaseTest, ObjectsComeBackLastInFirstOut) {
    EntryPool pool;
    std::vector<std::unique_ptr<Entry>> out;
    for (int i = 0; i < 3; ++i) out.push_back(pool.PopItem());
    std::vector<Entry*> pushed;
    for (auto& entry : out) {
        pushed.push_back(entry.get());
        pool.PushItem(std::move(entry));
    }
    EXPECT_EQ(pool.IdleCount(), 3u);
    // Pushed in the order 0, 1, 2, they return as 2, 1, 0. Each popped object is destroyed at the
    // end of its statement, so the next line gets the one below it.
    EXPECT_EQ(pool.PopItem().get(), pushed[2]);
    EXPECT_EQ(pool.PopItem().get(), pushed[1]);
    EXPECT_EQ(pool.PopItem().get(), pushed[0]);
    EXPECT_EQ(pool.created, 3);
}

TEST(PoolBaseTest, PrePoolingCreatesIdleObjectsAhead) {
    EntryPool pool;
    pool.PrePoolItems(4);
    EXPECT_EQ(pool.created, 4);
    EXPECT_EQ(pool.IdleCount(), 4u);
    std::vector<std::unique_ptr<Entry>> out;
    // Five pops against four idle objects: four are reused and the fifth has to be created.
    for (int i = 0; i < 5; ++i) out.push_back(pool.PopItem());
    EXPECT_EQ(pool.created, 5);
    EXPECT_EQ(pool.IdleCount(), 0u);
}

// Writes every callback and pool handler call to one shared log.
class Tracked : public IPoolCallbackHandler {
public:
    // Holds a reference to the pool's own log, so entries from the object and from the pool
    // interleave in one sequence.
    explicit Tracked(std::vector<std::string>& log) : log(log) {}
    void PrePopFromPoolCallback() override { log.push_back("pre-pop"); }
    void PostPopFromPoolCallback() override { log.push_back("post-pop"); }
    void PrePushToPoolCallback() override { log.push_back("pre-push"); }
    void PostPushToPoolCallback() override { log.push_back("post-push"); }

    std::vector<std::string>& log;
};

class TrackedPool final : public PoolBase<Tracked> {
public:
    // Destroyed before the base and the idle objects it holds, so Tracked must not write to the
    // log from a destructor.
    std::vector<std::string> log;

protected:
    std::unique_ptr<Tracked> CreateItem() override {
        log.push_back("create");
        return std::make_unique<Tracked>(log);
    }
    void PopItemHandler(Tracked&) override { log.push_back("pop handler"); }
    void PushItemHandler(Tracked&) override { log.push_back("push handler"); }
};

TEST(PoolBaseTest, CallbacksSurroundThePoolsOwnHandling) {
    TrackedPool pool;
    pool.PrePoolItems(1);
    std::unique_ptr<Tracked> item = pool.PopItem();
    pool.PushItem(std::move(item));
    // Pre-pooling accounts for the first four entries: a new object goes through the full push
    // sequence before it becomes idle. The pop adds the next three and the final push the last
    // three.
    const std::vector<std::string> expected = {
        "create",      "pre-push", "push handler", "post-push",    "pre-pop",
        "pop handler", "post-pop", "pre-push",     "push handler", "post-push",
    };
    EXPECT_EQ(pool.log, expected);
}

// The pool holds objects through an interface that does not name the callbacks; the concrete
// object still receives them.
class IListItem {
public:
    // The virtual destructor lets the pool delete through this type, and it makes the type
    // polymorphic, which dynamic_cast needs.
    virtual ~IListItem() = default;
};

// The two interfaces are unrelated, so the callbacks can only be found from the concrete object at
// run time.
class CallbackItem final : public IListItem, public IPoolCallbackHandler {
public:
    int pops = 0;
    int pushes = 0;
    // The pre and post callbacks raise the same counter, so one complete pop counts as two.
    void PrePopFromPoolCallback() override { ++pops; }
    void PostPopFromPoolCallback() override { ++pops; }
    void PrePushToPoolCallback() override { ++pushes; }
    void PostPushToPoolCallback() override { ++pushes; }
};

class ListItemPool final : public PoolBase<IListItem> {
protected:
    std::unique_ptr<IListItem> CreateItem() override { return std::make_unique<CallbackItem>(); }
};

TEST(PoolBaseTest, CallbacksReachObjectsHeldThroughAnotherInterface) {
    ListItemPool pool;
    std::unique_ptr<IListItem> item = pool.PopItem();
    auto* concrete = dynamic_cast<CallbackItem*>(item.get());
    ASSERT_NE(concrete, nullptr);
    pool.PushItem(std::move(item));
    item = pool.PopItem();
    EXPECT_EQ(item.get(), concrete);
    // Two pops with two callbacks each make 4, including the first pop, which created the object.
    // The single push makes 2, so an object created by a pop gets no push callbacks beforehand.
    EXPECT_EQ(concrete->pops, 4);
    EXPECT_EQ(concrete->pushes, 2);
}

class BrokenPool final : public PoolBase<Entry> {
protected:
    // Stands for a factory that fails to deliver; both ways of reaching it, popping and
    // pre-pooling, must throw instead of passing on a null object.
    std::unique_ptr<Entry> CreateItem() override { return nullptr; }
};

TEST(PoolBaseTest, EmptyPointersAreRefused) {
    EntryPool pool;
    EXPECT_THROW(pool.PushItem(nullptr), std::invalid_argument);
    // The refused push leaves nothing behind, so a later pop cannot return a null object.
    EXPECT_EQ(pool.IdleCount(), 0u);
    BrokenPool broken;
    EXPECT_THROW(broken.PopItem(), std::logic_error);
    EXPECT_THROW(broken.PrePoolItems(1), std::logic_error);
}

}  // namespace
}  // namespace game

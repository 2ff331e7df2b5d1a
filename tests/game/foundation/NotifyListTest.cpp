/*
 * Tests NotifyList, a list that tells subscribers about its changes. EventLog subscribes to the
 * four events and turns them into text lines, so a test can compare the whole course of events at
 * once, while Elements copies out the content. The tests fix the order of change and event, the
 * refusal of bad indices and of changes during a walk, and what happens when handlers change the
 * list or the list is moved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/foundation/NotifyList.h"

namespace game {
namespace {

// Fails the build if the iterator loses multi-pass walking, which forward algorithms rely on.
static_assert(std::forward_iterator<INotifyListReadOnly<int>::Iterator>);

// Writes every event of a list as a line, with the count the list had when the event came.
class EventLog {
public:
    // The handlers keep this and a reference to the list, so the log must stay where it was built
    // and the list must outlive it. The tests declare the log after the list, which destroys it
    // first.
    explicit EventLog(const INotifyListReadOnly<std::string>& list)
        : changed(list.SubscribeItemChanged([this, &list](int index, const std::string& oldValue,
                                                          const std::string& newValue) {
              Write(list, "changed " + std::to_string(index) + " " + oldValue + "->" + newValue);
          })),
          added(list.SubscribeItemAdded([this, &list](int index, const std::string& value) {
              Write(list, "added " + std::to_string(index) + " " + value);
          })),
          removed(list.SubscribeItemRemoved([this, &list](int index, const std::string& value) {
              Write(list, "removed " + std::to_string(index) + " " + value);
          })),
          cleared(list.SubscribeItemsCleared([this, &list] { Write(list, "cleared"); })) {}

    // Declared before the subscriptions, so it exists before the first handler is registered and
    // is destroyed after the last one is gone.
    std::vector<std::string> lines;

private:
    void Write(const INotifyListReadOnly<std::string>& list, const std::string& line) {
        // Count is read while the event is being handled, which proves that the list had already
        // changed by then.
        lines.push_back(line + " (count " + std::to_string(list.Count()) + ")");
    }

    engine::Subscription changed, added, removed, cleared;
};

std::vector<std::string> Elements(const INotifyListReadOnly<std::string>& list) {
    return std::vector<std::string>(list.begin(), list.end());
}

TEST(NotifyListTest, EveryChangeRaisesItsEventAfterTheListChanged) {
    NotifyList<std::string> list;
    EventLog log(list);
    list.Add("a");
    list.Add("b");
    // All three elements are in place before the first event, so the lines for c, d and e show a
    // count of 5 and not 3, 4 and 5.
    list.AddRange({"c", "d", "e"});
    list.Insert(0, "z");
    list.SetItem(1, "a");  // the same element still counts as a change
    list.SetItem(2, "B");
    // The list is z, a, B, c, d, e at this point, so d is reported at index 4, its place before
    // the removal, with 5 elements left.
    EXPECT_TRUE(list.Remove("d"));
    list.Clear();
    list.Clear();  // also on an empty list
    const std::vector<std::string> expected = {
        "added 0 a (count 1)",      "added 1 b (count 2)",      "added 2 c (count 5)",
        "added 3 d (count 5)",      "added 4 e (count 5)",      "added 0 z (count 6)",
        "changed 1 a->a (count 6)", "changed 2 b->B (count 6)", "removed 4 d (count 5)",
        "cleared (count 0)",        "cleared (count 0)",
    };
    EXPECT_EQ(log.lines, expected);
}

TEST(NotifyListTest, InsertMovesLaterElementsUpAndRemoveTakesTheFirstEqualOne) {
    NotifyList<std::string> list;
    list.AddRange({"x", "y", "x"});
    list.Insert(0, "v");
    // An index equal to the count is allowed and appends.
    list.Insert(4, "end");
    EXPECT_EQ(Elements(list), (std::vector<std::string>{"v", "x", "y", "x", "end"}));
    EXPECT_EQ(list.Item(1), "x");
    EventLog log(list);
    // The list holds x at 1 and 3; only the first goes.
    EXPECT_TRUE(list.Remove("x"));
    EXPECT_EQ(Elements(list), (std::vector<std::string>{"v", "y", "x", "end"}));
    // Nothing is found, so no event follows: the log below still has the single line from the
    // removal before.
    EXPECT_FALSE(list.Remove("absent"));
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"removed 1 x (count 4)"}));
}

TEST(NotifyListTest, BadIndicesFailBeforeAnyChange) {
    NotifyList<std::string> list;
    list.AddRange({"a", "b"});
    EventLog log(list);
    // For two elements, 2 is already out of range when reading or setting, but Insert accepts it
    // as the end and fails only from 3 on.
    const std::function<void()> calls[] = {
        [&] { (void)list.Item(-1); },   [&] { (void)list.Item(2); },
        [&] { list.SetItem(-1, "x"); }, [&] { list.SetItem(2, "x"); },
        [&] { list.Insert(-1, "x"); },  [&] { list.Insert(3, "x"); },
    };
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        EXPECT_THROW(calls[i](), std::out_of_range) << "case " << i;
    }
    EXPECT_EQ(Elements(list), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(log.lines.empty());
    NotifyList<std::string> empty;
    EXPECT_THROW((void)empty.Item(0), std::out_of_range);
}

TEST(NotifyListTest, ChangingTheListWhileWalkingItFailsBeforeAnyChange) {
    NotifyList<std::string> list;
    list.AddRange({"a", "b", "c"});
    EventLog log(list);
    // Remove of an absent element would change nothing, yet it has to fail too: the check comes
    // before the search, so misuse does not depend on the content.
    const std::function<void()> changes[] = {
        [&] { list.Add("x"); },       [&] { list.AddRange({"x"}); },
        [&] { list.Insert(0, "x"); }, [&] { list.SetItem(0, "x"); },
        [&] { list.Remove("a"); },    [&] { list.Remove("absent"); },
        [&] { list.Clear(); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        int walked = 0;
        // The range-based loop keeps its iterators alive until it ends, so each call in the body
        // happens during a walk.
        for (const std::string& element : list) {
            (void)element;
            ++walked;
            EXPECT_THROW(changes[i](), std::logic_error) << "case " << i;
        }
        // The refused changes must not disturb the walk, which still visits all three elements.
        EXPECT_EQ(walked, 3) << "case " << i;
    }
    EXPECT_EQ(Elements(list), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(log.lines.empty());

    // Once the walk is over the list can change again.
    list.Add("d");
    EXPECT_EQ(list.Count(), 4);
}

TEST(NotifyListTest, ValueIsTheLiveListAndWalksGoInIndexOrder) {
    NotifyList<int> list;
    // The reference is taken while the list is empty and must show elements added later, so Value
    // may not return a copy.
    const std::vector<int>& live = list.Value();
    list.AddRange({3, 1, 2});
    EXPECT_EQ(live, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(std::count(list.begin(), list.end(), 1), 1);
    EXPECT_EQ(*std::find(list.begin(), list.end(), 2), 2);
    std::vector<int> walked;
    for (int value : list) walked.push_back(value);
    EXPECT_EQ(walked, live);
}

TEST(NotifyListTest, HandlersGetValuesThatSurviveChangesMadeByEarlierHandlers) {
    NotifyList<std::string> list;
    std::vector<std::string> seenByLater;
    // Adds four elements from inside the event for the first one. The count is 1 then and 5
    // afterwards, so the check stops the nested events from adding more.
    auto grower = list.SubscribeItemAdded([&](int, const std::string&) {
        if (list.Count() < 3) list.AddRange({"grown 1", "grown 2", "grown 3", "grown 4"});
    });
    auto later = list.SubscribeItemAdded(
        [&](int, const std::string& value) { seenByLater.push_back(value); });
    // Growing may move the elements to new storage while this event is still being delivered. A
    // handler given a reference into the old storage would then read freed memory, and a text too
    // long for the string's own buffer makes that show.
    list.Add("first element, long enough to live on the heap");
    ASSERT_FALSE(seenByLater.empty());
    // The nested events reach the later handler first; the event for the first element comes to it
    // last, with its value intact.
    EXPECT_EQ(seenByLater.back(), "first element, long enough to live on the heap");
    EXPECT_EQ(list.Count(), 5);
}

TEST(NotifyListTest, SubscribersFollowAMovedList) {
    NotifyList<std::string> original;
    std::vector<std::string> added;
    auto subscription = original.SubscribeItemAdded([&](int index, const std::string& value) {
        added.push_back(std::to_string(index) + value);
    });
    // Subscriptions made on the original must follow both move construction and, below, move
    // assignment.
    NotifyList<std::string> moved(std::move(original));
    moved.Add("a");
    NotifyList<std::string> assigned;
    assigned = std::move(moved);
    assigned.Add("b");
    // The index 1 for b shows that the elements moved along with the subscription.
    EXPECT_EQ(added, (std::vector<std::string>{"0a", "1b"}));
    EXPECT_EQ(Elements(assigned), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace game

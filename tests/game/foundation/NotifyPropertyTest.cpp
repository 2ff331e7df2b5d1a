/*
 * Pins down how the observable value holders behave: what they start with, which writes count as a
 * change, and in what order handlers hear about it. Seven of the tests attach a recorder, write a
 * series of values and compare the recorded announcements with an expected list, so a write that
 * should stay silent shows up as an extra entry. The others look at starting values, handler
 * order, handlers that write again and handlers that destroy the property while it is announcing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/BigIntegerNotifyProperty.h"
#include "game/foundation/BoolNotifyProperty.h"
#include "game/foundation/DateTimeNotifyProperty.h"
#include "game/foundation/NotifyProperty.h"
#include "game/foundation/TimeSpanNotifyProperty.h"

namespace game {
namespace {

// Records every value a property announces, through its read-only view.
template <typename T>
class ChangeRecorder {
public:
    // The handler captures this, so a recorder must stay at the address where it was built while
    // its subscription lives. Subscribing announces nothing by itself: the tests expect an empty
    // list until a different value is written.
    explicit ChangeRecorder(const INotifyPropertyReadOnly<T>& property)
        : subscription(property.SubscribeOnValueChanged(
              [this](const T& value) { changes.push_back(value); })) {}

    std::vector<T> changes;

private:
    // Declared after the list, so the list already exists when the handler is registered and is
    // destroyed only after this member.
    engine::Subscription subscription;
};

TEST(NotifyPropertyTest, HoldersStartAtTheDefaultOfTheirType) {
    EXPECT_EQ(NotifyProperty<int>().Value(), 0);
    EXPECT_FALSE(BoolNotifyProperty().Value());
    EXPECT_EQ(BigIntegerNotifyProperty().Value(), BigInteger(0));
    EXPECT_EQ(DateTimeNotifyProperty().Value().Ticks(), 0);
    EXPECT_EQ(TimeSpanNotifyProperty().Value(), TimeSpan::Zero());
    // The default of an optional is no value at all, which is not the same as an empty text.
    EXPECT_FALSE(NotifyProperty<std::optional<std::string>>().Value().has_value());
    EXPECT_EQ(NotifyProperty<const int*>().Value(), nullptr);
    EXPECT_EQ(NotifyProperty<int>(7).Value(), 7);
}

TEST(NotifyPropertyTest, BoolRaisesOnlyForTheOtherValue) {
    BoolNotifyProperty flag;
    ChangeRecorder<bool> recorder(flag);
    flag.SetValue(false);
    EXPECT_TRUE(recorder.changes.empty());
    flag.SetValue(true);
    flag.SetValue(true);
    flag.SetValue(false);
    // Four writes give two entries: false over the initial false and the second true are both
    // silent.
    EXPECT_EQ(recorder.changes, (std::vector<bool>{true, false}));
}

TEST(NotifyPropertyTest, AnEqualNumberIsNoChange) {
    BigIntegerNotifyProperty balance(BigInteger(5));
    ChangeRecorder<BigInteger> recorder(balance);
    // Built from text instead of a number, so the test would fail if the comparison looked at
    // anything but the numeric value.
    balance.SetValue(BigInteger::Parse("5"));
    EXPECT_TRUE(recorder.changes.empty());
    balance.SetValue(BigInteger::Pow10(30));
    EXPECT_EQ(recorder.changes, (std::vector<BigInteger>{BigInteger::Pow10(30)}));

    TimeSpanNotifyProperty timeLeft(TimeSpan::FromSeconds(60));
    ChangeRecorder<TimeSpan> spans(timeLeft);
    // 60 seconds and 1 minute are the same number of ticks, so this write is silent. The next one
    // is a single tick shorter, which is enough to count as a change.
    timeLeft.SetValue(TimeSpan::FromMinutes(1));
    timeLeft.SetValue(TimeSpan::FromTicks(TimeSpan::TicksPerMinute - 1));
    EXPECT_EQ(spans.changes.size(), 1u);
}

TEST(NotifyPropertyTest, NoTextAndTheEmptyTextAreDifferentValues) {
    NotifyProperty<std::optional<std::string>> language;
    ChangeRecorder<std::optional<std::string>> recorder(language);
    language.SetValue(std::nullopt);
    EXPECT_TRUE(recorder.changes.empty());
    language.SetValue(std::string());
    language.SetValue(std::string());
    language.SetValue("ru");
    language.SetValue(std::string("ru"));
    language.SetValue(std::nullopt);
    // Six writes leave three entries: the repeated empty text, the repeated "ru" and the first
    // nullopt change nothing.
    const std::vector<std::optional<std::string>> expected = {std::string(), "ru", std::nullopt};
    EXPECT_EQ(recorder.changes, expected);
}

TEST(NotifyPropertyTest, ObjectsCompareByIdentity) {
    const std::string first = "era";
    // Same characters in a second object, so only the address can tell the two apart.
    const std::string twin = "era";
    NotifyProperty<const std::string*> current;
    ChangeRecorder<const std::string*> recorder(current);
    current.SetValue(nullptr);
    current.SetValue(&first);
    current.SetValue(&first);
    current.SetValue(&twin);  // equal content, another object
    current.SetValue(nullptr);
    EXPECT_EQ(recorder.changes, (std::vector<const std::string*>{&first, &twin, nullptr}));
}

TEST(NotifyPropertyTest, AnInstantWithTheSameTicksKeepsTheStoredKind) {
    DateTimeNotifyProperty endTime(DateTime(1'000, DateTimeKind::Utc));
    ChangeRecorder<DateTime> recorder(endTime);
    // Equality looks at the ticks alone. Since they match, the whole write is dropped, and the new
    // kind is dropped with it.
    endTime.SetValue(DateTime(1'000, DateTimeKind::Local));
    EXPECT_TRUE(recorder.changes.empty());
    EXPECT_EQ(endTime.Value().Kind(), DateTimeKind::Utc);
    // Different ticks make it a real change, and then the kind is replaced along with them.
    endTime.SetValue(DateTime(2'000, DateTimeKind::Local));
    ASSERT_EQ(recorder.changes.size(), 1u);
    EXPECT_EQ(endTime.Value().Kind(), DateTimeKind::Local);
}

TEST(NotifyPropertyTest, HandlersSeeTheNewValueInSubscriptionOrder) {
    NotifyProperty<int> count;
    const INotifyPropertyReadOnly<int>& view = count;
    std::vector<std::string> calls;
    auto first = view.SubscribeOnValueChanged([&](int value) {
        // Reading the value back through the view shows that it is stored before handlers run:
        // "first 3 3" rather than "first 3 0".
        calls.push_back("first " + std::to_string(value) + " " + std::to_string(view.Value()));
    });
    auto second = view.SubscribeOnValueChanged(
        [&](int value) { calls.push_back("second " + std::to_string(value)); });
    count.SetValue(3);
    // Only the first handler is released, so the write of 4 reaches the second one alone.
    first.Reset();
    count.SetValue(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 3 3", "second 3", "second 4"}));
}

TEST(NotifyPropertyTest, EveryHandlerGetsTheValueWrittenEvenIfOneWritesAgain) {
    NotifyProperty<int> level;
    std::vector<int> seenBySecond;
    auto first = level.SubscribeOnValueChanged([&](int value) {
        // The test for 1 ends the recursion: the nested write of 2 calls this handler again, which
        // then does nothing.
        if (value == 1) level.SetValue(2);
    });
    auto second = level.SubscribeOnValueChanged([&](int value) { seenBySecond.push_back(value); });
    level.SetValue(1);
    EXPECT_EQ(level.Value(), 2);
    // The nested write finishes its own round before the outer one goes on, so the second handler
    // hears 2 and then 1. The last value heard can therefore be older than the stored one, which
    // is 2 here.
    EXPECT_EQ(seenBySecond, (std::vector<int>{2, 1}));
}

TEST(NotifyPropertyTest, AHandlerMayDestroyThePropertysOwner) {
    struct Owner {
        BigIntegerNotifyProperty balance;
    };
    auto owner = std::make_unique<Owner>();
    std::vector<BigInteger> seen;
    // Destroys the property in the middle of its own announcement. The observer subscribed after
    // it must still receive the value, so the round cannot depend on storage inside the property.
    // Both subscriptions also outlive the property and are released after it is gone.
    auto destroyer =
        owner->balance.SubscribeOnValueChanged([&](const BigInteger&) { owner.reset(); });
    auto observer = owner->balance.SubscribeOnValueChanged(
        [&](const BigInteger& value) { seen.push_back(value); });
    owner->balance.SetValue(BigInteger::Pow10(25));
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(seen, (std::vector<BigInteger>{BigInteger::Pow10(25)}));
}

TEST(NotifyPropertyTest, SubscribersFollowAMovedProperty) {
    struct UnitState {
        NotifyProperty<int> count{1};
    };
    std::vector<UnitState> states(1);
    ChangeRecorder<int> recorder(states[0].count);
    states.resize(20);  // moves the first state to new storage
    EXPECT_EQ(states[0].count.Value(), 1);
    states[0].count.SetValue(2);
    // The recorder subscribed at the old address and still hears a write made at the new one, so
    // subscribers travel with the value.
    EXPECT_EQ(recorder.changes, (std::vector<int>{2}));
}

enum class BranchStatus { NotStarted, Started, Completed };

TEST(NotifyPropertyTest, EnumerationsCompareByValue) {
    NotifyProperty<BranchStatus> status;
    ChangeRecorder<BranchStatus> recorder(status);
    // NotStarted is zero, the value a default holder already has, so nothing is announced.
    status.SetValue(BranchStatus::NotStarted);
    status.SetValue(BranchStatus::Completed);
    status.SetValue(BranchStatus::Completed);
    EXPECT_EQ(recorder.changes, (std::vector<BranchStatus>{BranchStatus::Completed}));
}

}  // namespace
}  // namespace game

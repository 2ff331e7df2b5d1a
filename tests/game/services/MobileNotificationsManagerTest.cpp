/*
 * Checks when the notifications manager schedules, keeps and cancels its two reminders, one for
 * retention and one for a running mission. The manager works against a clock that tests set by
 * hand, an in-memory store and a controller that records what it is sent. Each scheduled reminder
 * leaves its id and its due time in the store; the manager later asks the controller for the
 * status of that id to decide whether a new one may go out or the old one must be cancelled. Tests
 * steer these decisions by moving the clock or overwriting the status.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/localization/ILocalizator.h"
#include "game/services/IMobileNotificationsController.h"
#include "game/services/MobileNotificationsManager.h"
#include "platform/clock/DeviceClock.h"
#include "platform/clock/Iso8601.h"
#include "platform/storage/InMemoryPreferenceStore.h"

namespace {

using namespace std::chrono;
using platform::NotificationStatus;

// Time stands still until a test assigns now, so expected intervals can be exact to the second.
class FixedClock final : public platform::DeviceClock {
public:
    platform::ZonedTime now;
    platform::ZonedTime Now() const override { return now; }
};

// Texts are the keys themselves.
class KeyLocalizator final : public game::ILocalizator {
public:
    const game::Language* CurrentLanguage() const override { return nullptr; }
    // Returns an empty subscription and drops the callback; the language never changes here.
    engine::Subscription SubscribeLanguageChanged(std::function<void()>) override { return {}; }
    bool LocalizeText(std::string_view key, std::string& text) const override {
        text = key;
        return true;
    }
    bool LocalizeTextFormat(std::string_view key, std::string& text,
                            std::span<const game::FormatArgument>) const override {
        return LocalizeText(key, text);
    }
};

struct Sent {
    std::string title;
    seconds interval;
};

// Ids count up from "1", which lets tests name the first notification directly. Entries stay in
// sent after a cancel, so its size is the number of notifications ever sent, not of those still
// pending.
class FakeController final : public game::IMobileNotificationsController {
public:
    void Initialize() override { initialized = true; }
    std::string SendNotification(const std::string& title, const std::string&,
                                 seconds interval) override {
        const std::string id = std::to_string(++lastId);
        sent[id] = {title, interval};
        status[id] = NotificationStatus::Scheduled;
        return id;
    }
    void CancelNotification(const std::string& id) override {
        cancelled.push_back(id);
        // A cancelled id reads the same as one never sent, so a second cancel finds nothing
        // scheduled.
        status[id] = NotificationStatus::Unknown;
    }
    NotificationStatus CheckScheduledNotificationStatus(const std::string& id) override {
        const auto found = status.find(id);
        return found == status.end() ? NotificationStatus::Unknown : found->second;
    }

    bool initialized = false;
    int lastId = 0;
    std::map<std::string, Sent> sent;
    std::map<std::string, NotificationStatus> status;
    std::vector<std::string> cancelled;
};

// 2026-12-24 at the given local time in a zone three hours east of UTC.
platform::ZonedTime Local(int hour, int minute) {
    // The offset is part of the result: Local(12, 0) is 09:00 UTC.
    return platform::ZonedTime::FromLocal(
        sys_days(year(2026) / 12 / 24) + hours(hour) + minutes(minute), hours(3));
}

class MobileNotificationsManagerTest : public ::testing::Test {
protected:
    // A missing key reads as an empty string, which never matches an id the controller gave out.
    std::string Stored(const char* key) { return store.GetString(key).value_or(""); }

    FixedClock clock;
    KeyLocalizator localizator;
    FakeController controller;
    platform::InMemoryPreferenceStore store;
    // Declared last, so the objects passed to it are built before it and destroyed after it.
    game::MobileNotificationsManager manager{localizator, &controller, store, clock};
};

TEST_F(MobileNotificationsManagerTest,
       TheRetentionReminderComesTheNextDayBetweenTenAndTwentyThree) {
    struct Case {
        int hour, minute;
        const char* expected;
    };
    // The reminder keeps the local time of day but moves to the next day, with the hour held
    // between 10 and 22. So 07:15 becomes 10:00 and 23:30 becomes 22:00, both losing their
    // minutes, while 22:59 stays as it is.
    const Case cases[] = {
        {23, 30, "2026-12-25T22:00:00+03:00"},
        {7, 15, "2026-12-25T10:00:00+03:00"},
        {14, 5, "2026-12-25T14:05:00+03:00"},
        {22, 59, "2026-12-25T22:59:00+03:00"},
    };
    for (const Case& c : cases) {
        // Forgets the reminder of the previous case, which is still scheduled and would block this
        // one.
        store.DeleteKey(game::MobileNotificationsManager::RetentionIdKey);
        clock.now = Local(c.hour, c.minute);
        manager.SheduleRetentionNotify();
        const std::string id = Stored(game::MobileNotificationsManager::RetentionIdKey);
        ASSERT_TRUE(controller.sent.contains(id)) << c.hour << ":" << c.minute;
        EXPECT_EQ(Stored(game::MobileNotificationsManager::RetentionTimeKey), c.expected);
        const auto fireTime = platform::ParseIso8601(c.expected);
        // The interval is the distance between two instants: from 23:30 to 22:00 the next day it
        // is 22 hours 30 minutes.
        EXPECT_EQ(controller.sent[id].interval, fireTime->utc - clock.now.utc);
        EXPECT_EQ(controller.sent[id].title, "Notifications_retention_title");
    }
}

TEST_F(MobileNotificationsManagerTest, AScheduledOrDeliveredReminderBlocksANewOne) {
    clock.now = Local(12, 0);
    manager.SheduleRetentionNotify();
    manager.SheduleRetentionNotify();
    EXPECT_EQ(controller.sent.size(), 1u);
    controller.status["1"] = NotificationStatus::Delivered;
    manager.SheduleRetentionNotify();
    EXPECT_EQ(controller.sent.size(), 1u) << "delivered still blocks";
    // The stored id is unchanged; it is the controller's answer that decides.
    controller.status["1"] = NotificationStatus::Unknown;
    manager.SheduleRetentionNotify();
    EXPECT_EQ(controller.sent.size(), 2u) << "once the device forgot it, a new one is sent";
}

TEST_F(MobileNotificationsManagerTest, AReturnWithinEightHoursOfTheReminderCancelsIt) {
    clock.now = Local(12, 0);
    manager.SheduleRetentionNotify();  // due tomorrow 12:00
    clock.now = Local(12, 0);
    // Moves on by 15 hours of the 24, leaving 9, just outside the limit of eight. The 4 hours
    // added below leave 5, which is inside it.
    clock.now.utc += hours(24) - hours(9);
    manager.CancelRetentionNotifyIfNeed();
    EXPECT_TRUE(controller.cancelled.empty()) << "due in 9 hours: kept";
    clock.now.utc += hours(4);
    manager.CancelRetentionNotifyIfNeed();
    EXPECT_EQ(controller.cancelled, std::vector<std::string>{"1"}) << "due in 5 hours: dropped";
}

TEST_F(MobileNotificationsManagerTest,
       TheStoredTimeReadsBackInAnyZoneAndAnUnreadableOneKeepsTheReminder) {
    clock.now = Local(12, 0);
    manager.SheduleRetentionNotify();
    // The device moved to another zone: the instant is the same.
    clock.now.utcOffset = hours(-5);
    // Of the 24 hours, 4 are left, so the reminder is cancelled. Reading the stored local time
    // with the device's new offset instead of the saved +03:00 would put it 8 hours later and keep
    // it.
    clock.now.utc += hours(20);
    manager.CancelRetentionNotifyIfNeed();
    EXPECT_EQ(controller.cancelled.size(), 1u);

    controller.status["1"] = NotificationStatus::Unknown;
    // The first reminder was cancelled, so this sends a second one, whose stored time is then
    // overwritten with text in another format.
    manager.SheduleRetentionNotify();
    store.SetString(game::MobileNotificationsManager::RetentionTimeKey, "25.12.2026 12:00:00");
    manager.CancelRetentionNotifyIfNeed();
    EXPECT_EQ(controller.cancelled.size(), 1u) << "an old local-format text is not guessed at";
}

TEST_F(MobileNotificationsManagerTest, TheMissionReminderIsSetOnPauseAndDroppedOnResume) {
    clock.now = Local(18, 0);
    // Unlike the retention reminder, this one is due exactly after the given time, 18:00 plus 45
    // minutes, with no shift to another hour.
    manager.ScheduleMissionNotification(minutes(45));
    const std::string id = Stored(game::MobileNotificationsManager::MissionIdKey);
    EXPECT_EQ(controller.sent[id].interval, minutes(45));
    EXPECT_EQ(controller.sent[id].title, "Notifications_mission_title");
    EXPECT_EQ(Stored(game::MobileNotificationsManager::MissionTimeKey),
              "2026-12-24T18:45:00+03:00");
    manager.CancelMissionNotification();
    EXPECT_EQ(controller.cancelled, std::vector<std::string>{id});
    manager.CancelMissionNotification();
    EXPECT_EQ(controller.cancelled.size(), 1u) << "only a scheduled one is cancelled";
}

TEST_F(MobileNotificationsManagerTest, ADeliveredMissionReminderLeavesRoomForTheNextMissions) {
    clock.now = Local(18, 0);
    manager.ScheduleMissionNotification(minutes(45));
    // Ignored while the first is scheduled: the earlier interval stands and is not updated to 40
    // minutes.
    manager.ScheduleMissionNotification(minutes(40));
    EXPECT_EQ(controller.sent.size(), 1u) << "the mission's reminder is still to come";
    controller.status[Stored(game::MobileNotificationsManager::MissionIdKey)] =
        NotificationStatus::Delivered;
    manager.ScheduleMissionNotification(minutes(30));  // the next mission, the next pause
    // Here the rule differs from the retention reminder, where a delivered one still blocks. The
    // new id also replaces the old one in the store, as the lookup below shows.
    ASSERT_EQ(controller.sent.size(), 2u) << "a delivered reminder was for the mission before";
    EXPECT_EQ(controller.sent[Stored(game::MobileNotificationsManager::MissionIdKey)].interval,
              minutes(30));
}

// With a null controller, calls must return quietly, and no id may be stored, since a stored id
// would stand for a notification that was never sent.
TEST(MobileNotificationsManagerWithoutController, SchedulesNothing) {
    FixedClock clock;
    KeyLocalizator localizator;
    platform::InMemoryPreferenceStore store;
    game::MobileNotificationsManager manager(localizator, nullptr, store, clock);
    manager.Initialize();
    manager.SheduleRetentionNotify();
    manager.ScheduleMissionNotification(minutes(5));
    EXPECT_FALSE(manager.SendNotification("t", "b", seconds(1)).has_value());
    EXPECT_FALSE(store.HasKey(game::MobileNotificationsManager::RetentionIdKey));
    EXPECT_FALSE(store.HasKey(game::MobileNotificationsManager::MissionIdKey));
}

}  // namespace

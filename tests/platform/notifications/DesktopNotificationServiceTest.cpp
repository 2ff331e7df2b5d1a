#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/clock/DeviceClock.h"
#include "platform/notifications/DesktopNotificationService.h"
#include "platform/storage/InMemoryPreferenceStore.h"

namespace {

using namespace std::chrono;
using platform::NotificationStatus;

// A device clock the test moves; the watcher thread reads it.
class MovableClock final : public platform::DeviceClock {
public:
    platform::ZonedTime Now() const override {
        return {sys_seconds(seconds(utcSeconds.load())), hours(2)};
    }
    std::atomic<long long> utcSeconds{1'800'000'000};
};

class DesktopNotificationServiceTest : public ::testing::Test {
protected:
    // The channel is registered on each Open, before any Send, because Send returns 0 for a
    // channel that is not registered.
    std::unique_ptr<platform::DesktopNotificationService> Open() {
        auto service = std::make_unique<platform::DesktopNotificationService>(
            store, clock, [this](const platform::LocalNotification& shown) {
                std::lock_guard lock(mutex);
                shownTitles.push_back(shown.title);
            });
        service->RegisterChannel(
            {.id = "channel_id", .name = "Reminders", .description = "Game reminders"});
        return service;
    }
    // The fire time counts from the movable clock, not from real time, so a test can jump past it.
    // It also keeps that clock's +02:00 offset.
    platform::LocalNotification In(seconds delay, std::string title) {
        platform::ZonedTime fireTime = clock.Now();
        fireTime.utc += delay;
        return {std::move(title), "body", "default_icon", fireTime};
    }
    std::vector<std::string> Shown() {
        std::lock_guard lock(mutex);
        return shownTitles;
    }

    MovableClock clock;
    platform::InMemoryPreferenceStore store;
    std::mutex mutex;
    std::vector<std::string> shownTitles;
};

TEST_F(DesktopNotificationServiceTest, KeepsTheScheduleInTheStoreAcrossRestartsUntilCancelled) {
    int tomorrow = 0;
    {
        auto service = Open();
        tomorrow = service->Send(In(hours(24), "Tomorrow"), "channel_id");
        const int later = service->Send(In(hours(30), "Later"), "channel_id");
        EXPECT_NE(tomorrow, later);
        EXPECT_EQ(service->Status(tomorrow), NotificationStatus::Scheduled);
        service->Cancel(later);
        EXPECT_EQ(service->Status(later), NotificationStatus::Unknown);
        EXPECT_EQ(service->Send(In(hours(1), "Nowhere"), "other_channel"), 0);
    }
    const auto saved = nlohmann::json::parse(*store.GetString("LocalNotifications"));
    // One entry is left: "Later" was cancelled and "Nowhere" was refused.
    ASSERT_EQ(saved["scheduled"].size(), 1u);
    // Date and time take 19 characters, as in 2026-03-01T01:02:03, so the rest is the offset.
    EXPECT_EQ(saved["scheduled"][0]["fireTime"].get<std::string>().substr(19), "+02:00");
    auto service = Open();
    EXPECT_EQ(service->Status(tomorrow), NotificationStatus::Scheduled) << "read back at start";
    EXPECT_GT(service->Send(In(hours(2), "Next"), "channel_id"), tomorrow) << "ids never repeat";
}

TEST_F(DesktopNotificationServiceTest, ShowsANotificationWhenItFallsDueAndReportsItDelivered) {
    auto service = Open();
    const int id = service->Send(In(minutes(10), "Mission"), "channel_id");
    // Eleven minutes pass at once on the clock, one more than the delay, but the watcher notices
    // in its own time. The loop grants it 200 waits of 20 ms, about 4 seconds of real time.
    clock.utcSeconds += 11 * 60;
    for (int wait = 0; wait < 200 && service->Status(id) != NotificationStatus::Delivered; ++wait)
        std::this_thread::sleep_for(milliseconds(20));
    EXPECT_EQ(service->Status(id), NotificationStatus::Delivered);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Mission"});
}

TEST_F(DesktopNotificationServiceTest, WhatFellDueWhileTheGameWasClosedIsDroppedAtTheNextStart) {
    int id = 0;
    {
        auto service = Open();
        id = service->Send(In(hours(1), "Missed"), "channel_id");
    }
    // Two hours pass with no service alive, so the notification is an hour overdue at the next
    // Open. It is then neither shown nor counted as delivered, and its entry is gone from the
    // store as well.
    clock.utcSeconds += 2 * 3600;
    auto service = Open();
    EXPECT_EQ(service->Status(id), NotificationStatus::Unknown);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(nlohmann::json::parse(*store.GetString("LocalNotifications"))["scheduled"].size(),
              0u);
}

TEST_F(DesktopNotificationServiceTest, IdsThatAreNoWholeNumbersMakeTheScheduleStartEmpty) {
    for (const char* schedule :
         {R"({"nextId": 7.7e94, "scheduled": []})", R"({"nextId": 1e300, "scheduled": []})",
          R"({"nextId": 3, "scheduled": [{"id": 2.5, "title": "t", "text": "b",
              "smallIcon": "i", "fireTime": "2099-01-01T00:00:00+00:00"}]})"}) {
        store.SetString("LocalNotifications", schedule);
        auto service = Open();
        EXPECT_EQ(service->Status(2), NotificationStatus::Unknown) << schedule;
        EXPECT_GE(service->Send(In(hours(1), "Next"), "channel_id"), 1) << schedule;
    }
}

}  // namespace

// Reads the input as the notification schedule ("LocalNotifications") the way the desktop
// service reads it at start, then schedules one more: a damaged schedule starts empty.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/clock/DeviceClock.h"
#include "platform/notifications/DesktopNotificationService.h"
#include "platform/storage/InMemoryPreferenceStore.h"

namespace {

// A fixed instant.
struct FixedClock final : platform::DeviceClock {
    platform::ZonedTime Now() const override { return now; }
    platform::ZonedTime now{};
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::InMemoryPreferenceStore store;
    store.SetString(platform::DesktopNotificationService::StoreKey,
                    std::string(fuzz_support::Text(data, size)));
    FixedClock clock;
    platform::DesktopNotificationService service(store, clock,
                                                 [](const platform::LocalNotification&) {});
    platform::NotificationChannel channel;
    channel.id = "fuzz";
    service.RegisterChannel(channel);
    service.Cancel(service.Send({"Title", "Text", "icon", clock.now}, "fuzz"));
    return 0;
}

#include "game/time/TimeStartUp.h"

#include <spdlog/spdlog.h>

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "game/app/LaunchOptions.h"
#include "game/app/StartUpBasics.h"
#include "game/core/IWorldTimeProvider.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/StatesHandles.h"
#include "game/time/LastIngameTimeProvider.h"
#include "game/time/LastIngameTimeUpdater.h"
#include "game/time/TimeHandles.h"
#include "game/time/WorldTimeProviderFactory.h"
#include "platform/clock/SystemDeviceClock.h"
#include "platform/device/DeviceServices.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UdpClient.h"
#include "platform/settings/BuildSettings.h"

namespace game {

void OpenDeviceClock(StartUpBasics& basics, TimeHandles& time) {
    time.deviceClock = basics.launchOptions.deviceClock;
    if (time.deviceClock == nullptr) {
        time.deviceClock = &basics.owned.Make<platform::SystemDeviceClock>();
    }
}

void OpenNetworkClients(StartUpBasics& basics, TimeHandles& time) {
    const platform::BuildSettings settings =
        platform::BuildSettings::Load(basics.app.GetResources().Root() / "Settings.json");
    time.ntpHost = settings.Get(platform::BuildSettings::NtpHost);
    time.worldTimeAddress = settings.Get(platform::BuildSettings::WorldTimeAddress);
    time.udpClient = basics.launchOptions.udpClient;
    if (time.udpClient == nullptr) {
        time.udpClient = basics.owned.Adopt(platform::OpenDeviceUdpClient());
    }
    if (basics.launchOptions.watchUdp)
        time.udpClient = &basics.launchOptions.watchUdp(*time.udpClient);
    time.httpClient = basics.owned.Adopt(platform::OpenDeviceHttpClient());
}

void AskWorldTime(IRoutineHost& routineHost, TimeHandles& time) {
    time.worldTime.reset();
    const WorldTimeProviderFactory factory(*time.udpClient, *time.httpClient,
                                           time.worldTimeAddress);
    // Where the device cannot send UDP (a page), the web time service answers.
    std::unique_ptr<IWorldTimeProvider> provider;
    if (platform::DeviceSendsUdp())
        provider = factory.CreateNtpServerWorldTimeProvider(routineHost, time.ntpHost);
    else
        provider = factory.CreateWorldTimeApiProvider(routineHost);
    time.waitingWorldTime = true;
    provider->GetWorldTime(
        [&time](DateTime worldTime) {
            time.worldTime = worldTime;
            time.waitingWorldTime = false;
            spdlog::info("World Time: {}", worldTime.ToString());
        },
        [&time] {
            time.worldTime.reset();
            time.waitingWorldTime = false;
        });
}

void StartIngameClock(StartUpBasics& basics, const StatesHandles& states, TimeHandles& time) {
    time.timeProvider = &basics.owned.Make<LastIngameTimeProvider>(*states.gameStatesProvider);
    time.timeUpdater =
        &basics.owned.Make<LastIngameTimeUpdater>(*time.timeProvider, basics.app.GetTime());
    basics.updatables.push_back(time.timeUpdater);
}

void CatchUpWithWorldTime(const TimeHandles& time, const StatesHandles& states) {
    // The clock only ever moves on: a world time earlier than the saved clock (a server that
    // answered a day ahead last time and the true time now) leaves it where it is, so the same
    // hours cannot be paid again as time away at the next start.
    if (time.worldTime.has_value() && *time.worldTime > time.timeProvider->Time()) {
        time.timeProvider->SetTime(*time.worldTime);
        states.gameStatesProvider->Save();
    }
}

}  // namespace game

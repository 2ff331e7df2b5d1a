#include "game/time/TimeStartUp.h"

#include <spdlog/spdlog.h>

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "game/app/LaunchOptions.h"
#include "game/app/StartUpContext.h"
#include "game/core/IWorldTimeProvider.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/time/LastIngameTimeProvider.h"
#include "game/time/LastIngameTimeUpdater.h"
#include "game/time/WorldTimeProviderFactory.h"
#include "platform/clock/SystemDeviceClock.h"
#include "platform/device/DeviceServices.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UdpClient.h"
#include "platform/settings/BuildSettings.h"

namespace game {

void OpenDeviceClock(StartUpContext& context) {
    context.time.deviceClock = context.launchOptions.deviceClock;
    if (context.time.deviceClock == nullptr) {
        context.time.deviceClock = &context.owned.Make<platform::SystemDeviceClock>();
    }
}

void OpenNetworkClients(StartUpContext& context) {
    const platform::BuildSettings settings =
        platform::BuildSettings::Load(context.app.GetResources().Root() / "Settings.json");
    context.time.ntpHost = settings.Get(platform::BuildSettings::NtpHost);
    context.time.worldTimeAddress = settings.Get(platform::BuildSettings::WorldTimeAddress);
    context.time.udpClient = context.launchOptions.udpClient;
    if (context.time.udpClient == nullptr) {
        context.time.udpClient = context.owned.Adopt(platform::OpenDeviceUdpClient());
    }
    if (context.launchOptions.watchUdp)
        context.time.udpClient = &context.launchOptions.watchUdp(*context.time.udpClient);
    context.time.httpClient = context.owned.Adopt(platform::OpenDeviceHttpClient());
}

void AskWorldTime(StartUpContext& context) {
    context.time.worldTime.reset();
    const WorldTimeProviderFactory factory(*context.time.udpClient, *context.time.httpClient,
                                           context.time.worldTimeAddress);
    // Where the device cannot send UDP (a page), the web time service answers.
    std::unique_ptr<IWorldTimeProvider> provider;
    if (platform::DeviceSendsUdp())
        provider =
            factory.CreateNtpServerWorldTimeProvider(context.routineHost, context.time.ntpHost);
    else
        provider = factory.CreateWorldTimeApiProvider(context.routineHost);
    context.time.waitingWorldTime = true;
    provider->GetWorldTime(
        [&context](DateTime worldTime) {
            context.time.worldTime = worldTime;
            context.time.waitingWorldTime = false;
            spdlog::info("World Time: {}", worldTime.ToString());
        },
        [&context] {
            context.time.worldTime.reset();
            context.time.waitingWorldTime = false;
        });
}

void StartIngameClock(StartUpContext& context) {
    context.time.timeProvider =
        &context.owned.Make<LastIngameTimeProvider>(*context.states.gameStatesProvider);
    context.time.timeUpdater = &context.owned.Make<LastIngameTimeUpdater>(
        *context.time.timeProvider, context.app.GetTime());
    context.updatables.push_back(context.time.timeUpdater);
}

void CatchUpWithWorldTime(StartUpContext& context) {
    // The clock only ever moves on: a world time earlier than the saved clock (a server that
    // answered a day ahead last time and the true time now) leaves it where it is, so the same
    // hours cannot be paid again as time away at the next start.
    if (context.time.worldTime.has_value() &&
        *context.time.worldTime > context.time.timeProvider->Time()) {
        context.time.timeProvider->SetTime(*context.time.worldTime);
        context.states.gameStatesProvider->Save();
    }
}

}  // namespace game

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
    context.deviceClock = context.launchOptions.deviceClock;
    if (context.deviceClock == nullptr) {
        context.deviceClock = &context.owned.Make<platform::SystemDeviceClock>();
    }
}

void OpenNetworkClients(StartUpContext& context) {
    const platform::BuildSettings settings =
        platform::BuildSettings::Load(context.app.GetResources().Root() / "Settings.json");
    context.ntpHost = settings.Get(platform::BuildSettings::NtpHost);
    context.worldTimeAddress = settings.Get(platform::BuildSettings::WorldTimeAddress);
    context.udpClient = context.launchOptions.udpClient;
    if (context.udpClient == nullptr) {
        context.udpClient = context.owned.Adopt(platform::OpenDeviceUdpClient());
    }
    if (context.launchOptions.watchUdp)
        context.udpClient = &context.launchOptions.watchUdp(*context.udpClient);
    context.httpClient = context.owned.Adopt(platform::OpenDeviceHttpClient());
}

void AskWorldTime(StartUpContext& context) {
    context.worldTime.reset();
    const WorldTimeProviderFactory factory(*context.udpClient, *context.httpClient,
                                           context.worldTimeAddress);
    // Where the device cannot send UDP (a page), the web time service answers.
    std::unique_ptr<IWorldTimeProvider> provider;
    if (platform::DeviceSendsUdp())
        provider = factory.CreateNtpServerWorldTimeProvider(context.routineHost, context.ntpHost);
    else
        provider = factory.CreateWorldTimeApiProvider(context.routineHost);
    context.waitingWorldTime = true;
    provider->GetWorldTime(
        [&context](DateTime worldTime) {
            context.worldTime = worldTime;
            context.waitingWorldTime = false;
            spdlog::info("World Time: {}", worldTime.ToString());
        },
        [&context] {
            context.worldTime.reset();
            context.waitingWorldTime = false;
        });
}

void StartIngameClock(StartUpContext& context) {
    context.timeProvider = &context.owned.Make<LastIngameTimeProvider>(*context.gameStatesProvider);
    context.timeUpdater =
        &context.owned.Make<LastIngameTimeUpdater>(*context.timeProvider, context.app.GetTime());
    context.updatables.push_back(context.timeUpdater);
}

void CatchUpWithWorldTime(StartUpContext& context) {
    // The clock only ever moves on: a world time earlier than the saved clock (a server that
    // answered a day ahead last time and the true time now) leaves it where it is, so the same
    // hours cannot be paid again as time away at the next start.
    if (context.worldTime.has_value() && *context.worldTime > context.timeProvider->Time()) {
        context.timeProvider->SetTime(*context.worldTime);
        context.gameStatesProvider->Save();
    }
}

}  // namespace game

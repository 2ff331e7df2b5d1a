#pragma once

namespace game {

struct StartUpContext;

// Makes the VIP controller on the VIP states and the in-game clock (not yet initialized: that
// waits for the purchase service).
void CreateVipController(StartUpContext& context);
// Opens the desktop store on the catalogue resources/Store/Products.json, the build setting
// "DesktopStoreOutcome" and the install's receipt key, and starts the purchase manager on it;
// context.store.waitingPurchaseService stays true until the store has answered either way. On
// success the store's prices are written into the market, VIP and offer data and VIP is
// initialized. Needs the game states, the VIP controller, the window facade and the input
// controller (the confirmation sheet is a dialog).
void StartPurchaseService(StartUpContext& context);
// Makes the advertisements rule and what grants the store's products. Needs the balances.
void CreatePurchaseGrants(StartUpContext& context);
// Makes the store's windows and puts them into the window facade and, as the piggy bank, into
// the world's windows. Needs the purchase manager and the balances; before the universe.
void OpenStoreWindows(StartUpContext& context);
// The unfinished purchases of an earlier run are granted now, and the daily VIP reward is
// offered when due and whenever VIP starts; the market sells the universe's boosters. Runs once
// the windows are wired.
void FinishStoreStartUp(StartUpContext& context);

}  // namespace game

#pragma once

namespace game {

struct StartUpContext;

// Makes the offers controller on the saved offers once the purchase service has answered,
// runs the offers that are still on and steps them every frame; makes what starts the offers at a
// creature level (for the world) and after the last spin (for the roulette). Needs the database,
// the game states, the in-game clock and the purchase manager.
void CreateOffers(StartUpContext& context);

// Makes the three offer dialogs (they also grant an offer's purchase that no dialog waited
// for), raises the spin cap again when the spin master was bought, and makes the era panel's
// offer icons. Needs the universe, the
// currencies, the advertisements switch and the era panel; before the panels are shown.
void OpenOfferWindows(StartUpContext& context);

}  // namespace game

#pragma once

namespace game {

struct StartUpContext;

// Makes the sounds of buttons and dialogs, played while the settings have sounds on. Needs the
// settings.
void CreateWindowSounds(StartUpContext& context);

}  // namespace game

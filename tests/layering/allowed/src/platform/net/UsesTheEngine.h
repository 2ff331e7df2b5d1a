#pragma once

// The platform may use the engine, and a game-like name elsewhere in the line is no include.
#include "engine/core/Time.h"  // see game/README for the game's side

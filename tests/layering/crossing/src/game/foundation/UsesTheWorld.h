#pragma once

// The foundation reaching up into the world, an edge its row does not name: refused.
#include "game/foundation/Random.h"
#include "game/world/UniverseController.h"

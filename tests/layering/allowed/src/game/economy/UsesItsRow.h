#pragma once

// The economy may include the folders its row names, and its own.
#include "game/data/UnitData.h"
#include "game/economy/CurrencyController.h"
#include "game/states/GameStates.h"

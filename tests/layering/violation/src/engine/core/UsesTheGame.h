#pragma once

// An engine header that reaches into the game: the layering check must refuse it.
#include "game/states/GameStates.h"

#pragma once

// A platform header that reaches into the game: the layering check must refuse it.
#include <game/time/WorldTimeApiReply.h>

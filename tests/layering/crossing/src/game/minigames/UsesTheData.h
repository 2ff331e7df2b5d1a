#pragma once

// A folder the table has no row for yet may include no other folder until it is given one.
#include "game/data/Database.h"

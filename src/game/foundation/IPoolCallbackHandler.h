#pragma once

#include "engine/pool/IPoolCallbackHandler.h"

namespace game {

// Plain pools and scene-object pools tell a pooled object about its pops and pushes through
// the same interface, so one view or entry type can live in either kind of pool.
using IPoolCallbackHandler = engine::IPoolCallbackHandler;

}  // namespace game

#pragma once

// The game may use every layer below it.
#include "engine/core/Time.h"
#include "platform/net/UdpClient.h"

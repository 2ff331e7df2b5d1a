#pragma once

// A game header that reaches into the bot that plays it: the layering check must refuse it.
#include "autoplay/AutoplayBot.h"

/*
 * Defines the recorders' shared log pointer, null until a fixture sets it.
 */
#include "game/gui/GuiTestDoubles.h"

namespace testing_support {

EventLog* ServiceRecorder::log = nullptr;

}  // namespace testing_support

/*
 * Sounds go through Play, which looks the clip up by name on every call and passes it to the audio
 * device.
 */
#include "game/level/FieldFeedback.h"

#include "engine/app/App.h"
#include "engine/audio/AudioDevice.h"
#include "engine/resources/Resources.h"

namespace game {

void FieldFeedback::UnitAction(const std::string& /*unitDataId*/) { Play("click", 0.5f); }

void FieldFeedback::Play(const char* clip, float volume) {
    app.Audio().PlayEffect(app.GetResources().GetAudioClip(clip), volume);
}

}  // namespace game

#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace plat::desktop {

// Sound through SDL2_mixer. The time of every voice is kept exactly as headless runs keep it
// (the game reads it, and a sound ends when its clip's length says so); the mixer plays the
// clip's file alongside. Pitch changes the kept time only: the mixer plays at the recorded rate.
// Null when the build has no SDL2_mixer or no sound device opens.
std::unique_ptr<AudioBackend> OpenMixerAudio(std::string* error);

}  // namespace plat::desktop

/*
 * Registers the audio components and supplies the system that moves the backend's clock. LateFrame
 * fetches the backend on each call, so a replacement is picked up, and voices started during
 * Update already advance by that frame's time.
 */
#include "platform/audio/AudioModule.h"

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"

namespace plat {

namespace {
class AudioSystem : public EngineSystem {
 public:
  const char* name() const override { return "audio"; }
  void LateFrame(Scene&) override { GetAudioBackend().Advance(Time::deltaTime); }
};
}  // namespace

void RegisterAudioComponents(ComponentRegistry& reg) {
  reg.Register<AudioSource>();
  reg.Register<AudioListener>();
}

std::unique_ptr<EngineSystem> MakeAudioSystem() { return std::make_unique<AudioSystem>(); }

}  // namespace plat

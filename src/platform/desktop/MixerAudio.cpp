/*
 * Plays the game's voices through SDL_mixer while a silent backend, clock_, keeps the ids, the
 * time and the answer to whether a voice is active. Calls go to clock_ first and then, where a
 * voice has a mixer channel, to that channel. A voice without one still runs its course unheard,
 * so game logic does not depend on the sound device. Advance must be called regularly, since it
 * ends channels whose voice has run out.
 */
#include "platform/desktop/MixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/data/Assets.h"

#ifdef ADA_HAVE_SDL_MIXER
#include <SDL_mixer.h>
#endif

namespace plat::desktop {

#ifdef ADA_HAVE_SDL_MIXER
namespace {

constexpr int kChannels = 32;

class MixerBackend : public AudioBackend {
 public:
  MixerBackend() {
    owner_.assign(kChannels, 0);
    playing_.reserve(kChannels);
  }
  // Undoes OpenMixerAudio in reverse. Channels are halted before their chunks are freed, and the
  // chunks go while the mixer is still open.
  ~MixerBackend() override {
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  const char* name() const override { return "sdl2_mixer"; }

  VoiceId Start(const AudioClipPtr& clip, const VoiceParams& params) override {
    const VoiceId id = clock_.Start(clip, params);
    if (!id) return id;
    Mix_Chunk* chunk = ChunkFor(*clip);
    if (!chunk) return id;
    // Channel -1 asks for the first free one; a loop count of -1 repeats until halted, 0 plays
    // once.
    const int ch = Mix_PlayChannel(-1, chunk, params.loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return id;  // every channel busy: this one stays silent
    owner_[static_cast<std::size_t>(ch)] = id;
    playing_.push_back({id, ch, false, false});
    // A channel keeps the volume of its previous sound, so the new voice's settings must be
    // applied at once.
    Apply(playing_.back(), params);
    return id;
  }

  void Stop(VoiceId v) override {
    clock_.Stop(v);
    Drop(v, true);
  }

  void SetPaused(VoiceId v, bool paused) override {
    clock_.SetPaused(v, paused);
    if (Playing* p = Find(v)) {
      p->paused = paused;
      Refresh(*p);
    }
  }

  void SetParams(VoiceId v, const VoiceParams& params) override {
    clock_.SetParams(v, params);
    if (Playing* p = Find(v)) Apply(*p, params);
  }

  void SetTime(VoiceId v, float seconds) override { clock_.SetTime(v, seconds); }
  bool IsActive(VoiceId v) const override { return clock_.IsActive(v); }
  float Time(VoiceId v) const override { return clock_.Time(v); }

  void Advance(float deltaTime) override {
    clock_.Advance(deltaTime);
    // A voice whose time is up ends on the mixer too, so what is heard follows the game.
    for (std::size_t i = 0; i < playing_.size();) {
      if (!clock_.IsActive(playing_[i].voice)) {
        Halt(playing_[i]);
        // The last entry fills the gap, so i stays put and the moved entry is checked next.
        playing_[i] = playing_.back();
        playing_.pop_back();
      } else {
        ++i;
      }
    }
  }

  void SetMasterVolume(float volume) override {
    clock_.SetMasterVolume(volume);
    Mix_MasterVolume(static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
  }

 private:
  struct Playing {
    VoiceId voice;
    int channel;
    bool paused;  // by the game
    bool held;    // at pitch 0
  };

  Mix_Chunk* ChunkFor(const AudioClip& clip) {
    if (clip.file.empty()) return nullptr;
    if (auto it = chunks_.find(clip.file); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    const std::filesystem::path rel(clip.file);
    // Absolute paths and paths with a ".." part are not loaded: "a/../b.wav" is refused although
    // it would stay inside the folder.
    bool safe = !rel.is_absolute();
    for (auto& part : rel)
      if (part == "..") safe = false;
    if (safe) {
      const std::string path = (AssetsDir() / rel).string();
      chunk = Mix_LoadWAV(path.c_str());
      if (!chunk) LogWarning("sound \"" + clip.file + "\" could not be read: " + Mix_GetError());
    }
    // Null is stored too, so a refused or unreadable file is neither tried nor warned about again.
    chunks_.emplace(clip.file, chunk);
    return chunk;
  }

  // The voice's entry while its channel is still its own.
  Playing* Find(VoiceId v) {
    // A mixer channel can be reused before Advance removes the old entry; returning null then
    // keeps late calls from changing the new owner's sound.
    for (Playing& p : playing_)
      if (p.voice == v) return owner_[static_cast<std::size_t>(p.channel)] == v ? &p : nullptr;
    return nullptr;
  }

  void Halt(const Playing& p) {
    // The channel may have finished and been given to another voice since.
    if (owner_[static_cast<std::size_t>(p.channel)] != p.voice) return;
    Mix_HaltChannel(p.channel);
    owner_[static_cast<std::size_t>(p.channel)] = 0;
  }

  void Drop(VoiceId v, bool halt) {
    for (std::size_t i = 0; i < playing_.size(); ++i)
      if (playing_[i].voice == v) {
        if (halt) Halt(playing_[i]);
        playing_[i] = playing_.back();
        playing_.pop_back();
        return;
      }
  }

  static void Apply(Playing& p, const VoiceParams& params) {
    const float v = params.mute ? 0.f : std::clamp(params.volume, 0.f, 1.f);
    // Volume 0.5 becomes 64 of SDL_mixer's 128; fractions are cut off.
    Mix_Volume(p.channel, static_cast<int>(v * MIX_MAX_VOLUME));
    // No pitch on the mixer; a held sound (pitch 0) waits where it is.
    p.held = params.pitch <= 0.f;
    Refresh(p);
  }

  static void Refresh(const Playing& p) {
    // Either reason alone keeps the channel silent, so unpausing a voice at pitch 0 does not start
    // it.
    if (p.paused || p.held) Mix_Pause(p.channel);
    else Mix_Resume(p.channel);
  }

  NullAudioBackend clock_;
  // 0 marks a channel without a voice, which works because Start never records id 0.
  std::vector<VoiceId> owner_;  // by channel
  std::vector<Playing> playing_;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenMixerAudio(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = std::string("SDL audio: ") + SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  // A buffer of 1024 sample frames at 44100 Hz adds about 23 ms of delay.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    if (error) *error = std::string("no sound device: ") + Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  // From here the backend's destructor is what closes the device and the SDL audio subsystem.
  return std::make_unique<MixerBackend>();
}

#else

std::unique_ptr<AudioBackend> OpenMixerAudio(std::string* error) {
  if (error) *error = "built without SDL2_mixer";
  return nullptr;
}

#endif

}  // namespace plat::desktop

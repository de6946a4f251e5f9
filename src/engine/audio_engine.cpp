/*
 * Plays one piece of music and up to 24 overlapping effects through SDL_mixer. Both fetch their
 * bytes from the AssetSource by path: effects are decoded once and cached, while music is decoded
 * as it plays, so its bytes are held beside it. Without a device the loading and mixer calls are
 * skipped, but the music path, the paused flag, volumes and effect ids are still kept for the
 * getters. setSource() has to come before the first play or preload, since an effect that could
 * not be read stays silent until unloadEffect().
 */
#include "engine/audio_engine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <unordered_map>

#include "base/log.h"
#include "engine/asset_source.h"
#include "engine/director.h"

namespace tavo {
namespace {

constexpr int kChannels = 24;

struct MixDeleter {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

int toMixVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

// Borrows the bytes without copying, so they have to outlive whatever reads the stream.
SDL_RWops* streamOf(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

bool openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return Mix_AllocateChannels(kChannels) > 0;
    // Undoes the init here, since the destructor does nothing when there is no device.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Log("no sound device, going on silently: {}", SDL_GetError());
  return false;
}

}  // namespace

struct AudioEngine::Impl {
  std::string read(const std::string& path) const { return source ? source->loadFile(path).value_or("") : ""; }

  // A file that cannot be played is remembered as null.
  Mix_Chunk* effect(const std::string& path) {
    if (!has_device) return nullptr;
    const auto [entry, is_new] = effects.try_emplace(path);
    if (is_new) {
      const std::string bytes = read(path);
      // The 1 hands the stream to SDL_mixer to close. The chunk holds decoded samples, so the
      // local bytes may go.
      if (!bytes.empty()) entry->second.reset(Mix_LoadWAV_RW(streamOf(bytes), 1));
      if (!entry->second) Log("sound missing or corrupt: {}", path);
    }
    return entry->second.get();
  }

  bool has_device = false;
  AssetSource* source = nullptr;

  std::string music_path;
  std::string music_bytes;  // Music is decoded from these as it plays.
  // Declared after music_bytes and so destroyed before them, while it can still read them.
  std::unique_ptr<Mix_Music, MixDeleter> music;
  bool music_paused = false;
  float music_volume = 1;

  std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, MixDeleter>> effects;
  std::array<EffectId, kChannels> channel_effect{};
  EffectId last_effect = 0;
  float effects_volume = 1;
};

AudioEngine& AudioEngine::getInstance() { return Director::getInstance().getAudio(); }

AudioEngine::AudioEngine(bool open_device) : impl_(std::make_unique<Impl>()) {
  impl_->has_device = open_device && openDevice();
}

AudioEngine::~AudioEngine() {
  if (!hasDevice()) return;
  // Chunks and music are freed while the mixer is still open. hasDevice() cannot be called after
  // this.
  impl_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioEngine::setSource(AssetSource* source) { impl_->source = source; }

bool AudioEngine::hasDevice() const { return impl_->has_device; }

void AudioEngine::playMusic(const std::string& path, bool loop) {
  std::string wanted = path;  // The argument may be getMusicPath().
  stopMusic();
  impl_->music_path = std::move(wanted);
  if (!hasDevice()) return;
  impl_->music_bytes = impl_->read(impl_->music_path);
  if (!impl_->music_bytes.empty()) impl_->music.reset(Mix_LoadMUS_RW(streamOf(impl_->music_bytes), 1));
  if (impl_->music && Mix_PlayMusic(impl_->music.get(), loop ? -1 : 1) == 0) return Mix_ResumeMusic();
  // Logged before stopMusic() clears the path.
  Log("music missing or corrupt: {}", impl_->music_path);
  stopMusic();
}

void AudioEngine::stopMusic() {
  // The music goes before the bytes it reads from.
  impl_->music.reset();
  impl_->music_bytes = {};
  impl_->music_path.clear();
  impl_->music_paused = false;
}

void AudioEngine::pauseMusic() {
  impl_->music_paused = !impl_->music_path.empty();
  if (impl_->music) Mix_PauseMusic();
}

void AudioEngine::resumeMusic() {
  impl_->music_paused = false;
  if (impl_->music) Mix_ResumeMusic();
}

const std::string& AudioEngine::getMusicPath() const { return impl_->music_path; }

bool AudioEngine::isMusicPaused() const { return impl_->music_paused; }

AudioEngine::EffectId AudioEngine::playEffect(const std::string& path, bool loop) {
  // Counted up even when nothing can play, so the first id is 1 and 0 stays free for none.
  const EffectId id = ++impl_->last_effect;
  if (Mix_Chunk* chunk = impl_->effect(path)) {
    // With every channel busy the effect is simply not heard.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel >= 0) impl_->channel_effect[channel] = id;
  }
  return id;
}

void AudioEngine::stopEffect(EffectId id) {
  for (int channel = 0; channel < kChannels; ++channel) {
    // Channels not used yet hold 0, so without the check an id of 0 would match them.
    if (id != 0 && impl_->channel_effect[channel] == id) Mix_HaltChannel(channel);
  }
}

void AudioEngine::stopAllEffects() {
  if (hasDevice()) Mix_HaltChannel(-1);
}

void AudioEngine::preloadEffect(const std::string& path) { impl_->effect(path); }

// Frees the chunk, which stops it on any channel playing it; the next use reads the file again.
void AudioEngine::unloadEffect(const std::string& path) { impl_->effects.erase(path); }

unsigned AudioEngine::getPlayedEffectCount() const { return impl_->last_effect; }

void AudioEngine::setMusicVolume(float volume) {
  // Clamped, so 2 becomes 1 and reaches the mixer as its maximum, 128; 0.5 becomes 64.
  impl_->music_volume = std::clamp(volume, 0.f, 1.f);
  if (hasDevice()) Mix_VolumeMusic(toMixVolume(impl_->music_volume));
}

float AudioEngine::getMusicVolume() const { return impl_->music_volume; }

void AudioEngine::setEffectsVolume(float volume) {
  impl_->effects_volume = std::clamp(volume, 0.f, 1.f);
  if (hasDevice()) Mix_Volume(-1, toMixVolume(impl_->effects_volume));
}

float AudioEngine::getEffectsVolume() const { return impl_->effects_volume; }

}  // namespace tavo

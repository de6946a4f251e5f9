// Plays music and sound effects.
#pragma once

#include <memory>
#include <string>

namespace tavo {

class AssetSource;

// Without a sound device every call still works, silently. A missing or corrupt file is logged once.
class AudioEngine {
 public:
  // Names one playing of an effect; 0 is none.
  using EffectId = unsigned;

  // The director's engine.
  static AudioEngine& getInstance();
  explicit AudioEngine(bool open_device);
  ~AudioEngine();

  void setSource(AssetSource* source);
  bool hasDevice() const;

  void playMusic(const std::string& path, bool loop);
  void stopMusic();
  void pauseMusic();
  void resumeMusic();
  // The music that is playing or paused; empty when there is none.
  const std::string& getMusicPath() const;
  bool isMusicPaused() const;

  EffectId playEffect(const std::string& path, bool loop = false);
  void stopEffect(EffectId id);
  void stopAllEffects();
  void preloadEffect(const std::string& path);
  void unloadEffect(const std::string& path);
  // How many effects have been asked for, heard or not.
  unsigned getPlayedEffectCount() const;

  // 0 to 1.
  void setMusicVolume(float volume);
  float getMusicVolume() const;
  void setEffectsVolume(float volume);
  float getEffectsVolume() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tavo

// The music and the sound effects, by resource path ("AudioPrefab/btn1"), with the player's two volume settings.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/assets/asset.h"
#include "engine/audio_source.h"
#include "framework/core/ddol_singleton.h"

namespace coral {

class AudioManager final : public DDOLSingleton<AudioManager> {
 public:
  static constexpr int kAudioSourceNum = 20;

  // The music that is playing already goes on.
  void PlayMusic(std::string_view path);
  void PlayMusic(AudioClipPtr clip, float volume);
  bool IsPlayMusic() const;
  // A clip's name is the last part of its path.
  bool IsPlayMusic(std::string_view clip_name) const;
  void StopMusic();

  // At the sound's own volume. A sound that is still playing is not started again.
  void PlaySoundEff2D(std::string_view path, bool loop = false);
  void PlaySoundEff2D(AudioClipPtr clip, bool loop, float volume);
  bool IsPlaySoundEff(std::string_view clip_name) const;
  void StopSoundEff(std::string_view clip_name);
  void StopSoundEff(const AudioClip& clip) { StopSoundEff(clip.Name()); }
  void StopAllSoudEff();

  // Music and effects alike.
  void Stop();
  void Pause();
  void UnPause();
  void SetMute(bool mute);

  // Both settings are kept in the preferences.
  float GetBGMVolumScale() const { return bgm_volum_scale_; }
  void SetBGMVolumScale(float scale);
  float GetEFFVolumScale() const { return eff_volum_scale_; }
  void SetEFFVolumScale(float scale);

  // Null, and logged, for a sound that does not load.
  AssetPtr<AudioData> GetClipByName(std::string_view path);
  // The last effect source that is free, or else the first.
  AudioSource& GetCurrentAudioSource() const;
  AudioSource& MusicSource() const { return *music_audio_; }

 private:
  void Awake() override;
  std::vector<Ref<AudioSource>> AllSources() const;

  float bgm_volum_scale_ = 1.0f;
  float eff_volum_scale_ = 0.5f;
  std::vector<Ref<AudioSource>> audio_source_list_;
  Ref<AudioSource> music_audio_;
  std::map<std::string, AssetPtr<AudioData>, std::less<>> audio_dic_;
};

inline AudioManager& Audio() { return AudioManager::Instance(); }

}  // namespace coral

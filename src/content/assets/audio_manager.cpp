/*
 * Plays music on one looping source and effects on a fixed pool of 20 others. A path is resolved
 * to a clip through a cache, and the volume given to a source is the player's setting times the
 * sound's own factor. Awake has to run before anything is played, since it creates the sources and
 * reads the saved settings. Pausing, muting and stopping everything go over the music source and
 * the pool together.
 */
#include "content/assets/audio_manager.h"

#include "base/format.h"
#include "base/log.h"
#include "content/assets/res_manager.h"
#include "platform/platform.h"

namespace coral {
namespace {

constexpr std::string_view kMusicVolumeKey = "bgmVolumScale";
constexpr std::string_view kEffectVolumeKey = "effVolumScale";

// A sound's own factor: 0.8 at the default volume of 50, 1 at 100.
constexpr float kBaseFactor = 0.6f;
// 0.004 for each step of volume, so volume 0 still gives 0.6 and volume 100 gives 0.6 + 0.4.
constexpr float kFactorPerVolume = 0.2f * 0.02f;

float OwnFactor(const AudioData& data) { return kBaseFactor + kFactorPerVolume * static_cast<float>(data.volume); }

// Null without a platform; the settings then keep their defaults and changes last only as long as
// this object.
Preferences* Prefs() {
  Platform* platform = Platform::Find();
  return platform ? &platform->Prefs() : nullptr;
}

// Compares the clip objects, which works for paths because the cache hands out the same clip each
// time.
bool Plays(const AudioSource& source, const AudioClipPtr& clip) { return source.IsPlaying() && source.Clip() == clip; }

bool PlaysNamed(const AudioSource& source, std::string_view clip_name) {
  return source.IsPlaying() && source.Clip() && source.Clip()->Name() == clip_name;
}

}  // namespace

void AudioManager::Awake() {
  // Read before the music source is set up, so that it starts at the saved volume.
  if (const Preferences* prefs = Prefs()) {
    if (prefs->HasKey(kMusicVolumeKey)) bgm_volum_scale_ = prefs->GetFloat(kMusicVolumeKey, bgm_volum_scale_);
    if (prefs->HasKey(kEffectVolumeKey)) eff_volum_scale_ = prefs->GetFloat(kEffectVolumeKey, eff_volum_scale_);
  }
  music_audio_ = GetNode().Add<AudioSource>();
  music_audio_->SetVolume(bgm_volum_scale_);
  for (int number = 1; number <= kAudioSourceNum; ++number)
    audio_source_list_.emplace_back(Node::Create(Format("AudioSource{0}", number), &GetNode()).Add<AudioSource>());
}

AssetPtr<AudioData> AudioManager::GetClipByName(std::string_view path) {
  if (const auto cached = audio_dic_.find(path); cached != audio_dic_.end()) return cached->second;
  AssetPtr<AudioData> data = Resources().Load<AudioData>(path);
  // Only a sound that loaded is kept, so a failed path is tried again next time. Nothing removes
  // an entry, so the archives of cached sounds stay mounted.
  if (data) audio_dic_.emplace(std::string(path), data);
  return data;
}

void AudioManager::PlayMusic(std::string_view path) {
  const AssetPtr<AudioData> data = GetClipByName(path);
  if (!data || Plays(*music_audio_, data->clip)) return;
  PlayMusic(data->clip, OwnFactor(*data));
}

// Always loops. With the setting at 0.5 and a sound of volume 50 the source gets 0.5 * 0.8 = 0.4.
void AudioManager::PlayMusic(AudioClipPtr clip, float volume) {
  music_audio_->Play(std::move(clip), true, bgm_volum_scale_ * volume);
}

bool AudioManager::IsPlayMusic() const { return music_audio_->IsPlaying(); }

bool AudioManager::IsPlayMusic(std::string_view clip_name) const { return PlaysNamed(*music_audio_, clip_name); }

void AudioManager::StopMusic() { music_audio_->Stop(); }

void AudioManager::PlaySoundEff2D(std::string_view path, bool loop) {
  const AssetPtr<AudioData> data = GetClipByName(path);
  if (!data) return;
  // Looks at the whole pool, so quick repeats of one sound do not pile up.
  for (const Ref<AudioSource>& source : audio_source_list_) {
    if (Plays(*source, data->clip)) return;
  }
  PlaySoundEff2D(data->clip, loop, OwnFactor(*data));
}

// Unlike the call by path, this one does not look whether the clip is already playing, so the same
// clip can overlap itself.
void AudioManager::PlaySoundEff2D(AudioClipPtr clip, bool loop, float volume) {
  if (!clip) return;
  GetCurrentAudioSource().Play(std::move(clip), loop, eff_volum_scale_ * volume);
}

bool AudioManager::IsPlaySoundEff(std::string_view clip_name) const {
  for (const Ref<AudioSource>& source : audio_source_list_) {
    if (PlaysNamed(*source, clip_name)) return true;
  }
  return false;
}

// Names leave out the folder, so sounds of the same file name in two folders are stopped together.
void AudioManager::StopSoundEff(std::string_view clip_name) {
  for (const Ref<AudioSource>& source : audio_source_list_) {
    if (PlaysNamed(*source, clip_name)) source->Stop();
  }
}

void AudioManager::StopAllSoudEff() {
  for (const Ref<AudioSource>& source : audio_source_list_) source->Stop();
}

void AudioManager::Stop() {
  for (const Ref<AudioSource>& source : AllSources()) source->Stop();
}

void AudioManager::Pause() {
  for (const Ref<AudioSource>& source : AllSources()) source->Pause();
}

void AudioManager::UnPause() {
  for (const Ref<AudioSource>& source : AllSources()) source->UnPause();
}

void AudioManager::SetMute(bool mute) {
  for (const Ref<AudioSource>& source : AllSources()) source->SetMute(mute);
}

void AudioManager::SetBGMVolumScale(float scale) {
  bgm_volum_scale_ = scale;
  music_audio_->SetVolume(scale);
  if (Preferences* prefs = Prefs()) prefs->SetFloat(kMusicVolumeKey, scale);
}

// Reaches no source: effects that are playing keep their volume, and the next one started takes
// the new setting.
void AudioManager::SetEFFVolumScale(float scale) {
  eff_volum_scale_ = scale;
  if (Preferences* prefs = Prefs()) prefs->SetFloat(kEffectVolumeKey, scale);
}

AudioSource& AudioManager::GetCurrentAudioSource() const {
  for (auto source = audio_source_list_.rbegin(); source != audio_source_list_.rend(); ++source) {
    if (!(*source)->IsPlaying()) return **source;
  }
  // With all 20 busy the first source is handed out again. The pool is never empty after Awake, so
  // front() is valid.
  return *audio_source_list_.front();
}

std::vector<Ref<AudioSource>> AudioManager::AllSources() const {
  std::vector<Ref<AudioSource>> sources{music_audio_};
  sources.insert(sources.end(), audio_source_list_.begin(), audio_source_list_.end());
  return sources;
}

}  // namespace coral

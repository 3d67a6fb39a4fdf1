// Plays one clip at a time. "Is playing" goes by game time, so the game runs the same with and without a sound device.
#pragma once

#include <memory>
#include <optional>

#include "engine/audio_clip.h"
#include "engine/component.h"

class QIODevice;

namespace coral {

// The clip's frames as a sound device reads them, open for reading: once through, or from the start again at its end
// for ever when it loops.
std::unique_ptr<QIODevice> OpenClipStream(AudioClipPtr clip, bool loop);

struct Voice;

class AudioSource final : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  // From the start, in place of what was playing.
  void Play(AudioClipPtr clip, bool loop, float volume);
  void Stop();
  void Pause();
  void UnPause();

  // False while paused.
  bool IsPlaying() const;
  // The clip played last, or null.
  const AudioClipPtr& Clip() const;

  float Volume() const;
  // From 0 to 1.
  void SetVolume(float volume);
  bool IsMute() const;
  void SetMute(bool mute);

 private:
  std::shared_ptr<Voice> voice_;
  double ends_at_ = 0;
  std::optional<double> paused_at_;
};

}  // namespace coral

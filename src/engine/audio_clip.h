// A sound, as the samples of a WAV file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace coral {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  // Null for anything but 16-bit PCM with at least one sample.
  static AudioClipPtr FromWav(std::string name, std::string wav);

  const std::string& Name() const { return name_; }
  double Seconds() const { return static_cast<double>(frame_count_) / sample_rate_; }
  uint32_t SampleRate() const { return sample_rate_; }
  size_t FrameCount() const { return frame_count_; }
  // Of the first channel.
  int16_t Sample(size_t frame) const;

 private:
  AudioClip() = default;

  std::string name_;
  std::string wav_;
  size_t first_frame_ = 0;
  size_t frame_size_ = 0;
  size_t frame_count_ = 0;
  uint32_t sample_rate_ = 0;
};

}  // namespace coral

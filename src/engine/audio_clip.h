// A sound, as the samples of a WAV file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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
  uint16_t Channels() const { return channels_; }
  // The interleaved 16-bit little-endian samples of all frames, for a sound device.
  std::string_view Frames() const { return std::string_view(wav_).substr(first_frame_, frame_count_ * frame_size_); }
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
  uint16_t channels_ = 0;
};

}  // namespace coral

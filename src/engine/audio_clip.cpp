/*
 * Checks a WAV file and finds the samples inside it. FromWav walks the chunks, has ReadFormat
 * judge the format, notes where the first data chunk lies and keeps the whole file in the clip,
 * with the place and size of its frames. Sample then reads from there by frame number. The byte
 * readers check no range, so their callers make sure of the length first.
 */
#include "engine/audio_clip.h"

#include <optional>
#include <stdexcept>

#include "base/log.h"

namespace coral {
namespace {

constexpr size_t kRiffHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kFormatSize = 16;
constexpr uint16_t kPcmFormat = 1;
constexpr uint16_t kBitsPerSample = 16;
constexpr size_t kBytesPerSample = kBitsPerSample / 8;

uint32_t Little32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  // The test comes before the decrement, so the unsigned index ends at 0. The bytes 44 AC 00 00
  // give 0xAC44, or 44100.
  for (size_t i = 4; i-- > 0;) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

uint16_t Little16(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

struct PcmFormat {
  uint16_t channels = 0;
  uint32_t sample_rate = 0;
};

std::optional<PcmFormat> ReadFormat(std::string_view chunk, std::string_view name) {
  if (chunk.size() < kFormatSize) {
    log::Error("the sound {0} has a format chunk of only {1} bytes", name, chunk.size());
    return std::nullopt;
  }
  const uint16_t format = Little16(chunk, 0);
  const PcmFormat result{Little16(chunk, 2), Little32(chunk, 4)};
  const uint16_t block_align = Little16(chunk, 12);
  const uint16_t bits = Little16(chunk, 14);
  if (format != kPcmFormat || bits != kBitsPerSample) {
    log::Error("the sound {0} is not 16-bit PCM (format {1}, {2} bits)", name, format, bits);
    return std::nullopt;
  }
  // Stereo must have frames of 4 bytes. Zeros are refused because the frame size and the sample
  // rate serve as divisors later.
  if (result.channels == 0 || result.sample_rate == 0 || block_align != result.channels * kBytesPerSample) {
    log::Error("the sound {0} declares {1} channels at {2} Hz with frames of {3} bytes", name, result.channels,
               result.sample_rate, block_align);
    return std::nullopt;
  }
  return result;
}

}  // namespace

AudioClipPtr AudioClip::FromWav(std::string name, std::string wav) {
  // A view of wav, not to be used once wav is moved into the clip; the place of the data is
  // therefore kept as an offset too.
  const std::string_view bytes = wav;
  if (bytes.size() < kRiffHeaderSize || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    log::Error("the sound {0} is no WAV file", name);
    return nullptr;
  }
  std::optional<PcmFormat> format;
  std::optional<std::string_view> data;
  size_t data_at = 0;
  // The RIFF size is not trusted: the chunks are read for as long as the bytes last.
  for (size_t at = kRiffHeaderSize; bytes.size() - at >= kChunkHeaderSize;) {
    const std::string_view id = bytes.substr(at, 4);
    const size_t declared = Little32(bytes, at + 4);
    const size_t body_at = at + kChunkHeaderSize;
    // A data chunk that claims more than the file holds is cut: the whole frames that are there still play.
    const size_t size = std::min(declared, bytes.size() - body_at);
    if (id == "fmt ") {
      // A format that cannot be played fails the whole file, while chunks of other kinds are
      // skipped.
      if (!(format = ReadFormat(bytes.substr(body_at, size), name))) return nullptr;
    } else if (id == "data" && !data) {
      data = bytes.substr(body_at, size);
      data_at = body_at;
    }
    if (size < declared) break;
    // Chunks are padded to an even length.
    const size_t padded = declared + (declared & 1);
    // An odd last chunk may lack its padding. Stopping here keeps `at` within the file, so the
    // subtraction in the loop's condition cannot wrap.
    if (padded > bytes.size() - body_at) break;
    at = body_at + padded;
  }
  if (!format || !data) {
    log::Error("the sound {0} lacks its {1} chunk", name, format ? "data" : "format");
    return nullptr;
  }
  const size_t frame_size = size_t(format->channels) * kBytesPerSample;
  // Rounds down: 1002 bytes of stereo make 250 frames, and the last 2 bytes are dropped.
  const size_t frames = data->size() / frame_size;
  if (frames == 0) {
    log::Error("the sound {0} has no samples", name);
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->wav_ = std::move(wav);
  clip->first_frame_ = data_at;
  clip->frame_size_ = frame_size;
  clip->frame_count_ = frames;
  clip->sample_rate_ = format->sample_rate;
  clip->channels_ = format->channels;
  return clip;
}

int16_t AudioClip::Sample(size_t frame) const {
  if (frame >= frame_count_) throw std::out_of_range(Format("frame {0} of the {1} of {2}", frame, frame_count_, name_));
  // A frame begins with its first channel, so stepping by whole frames stays on that channel.
  return static_cast<int16_t>(Little16(wav_, first_frame_ + frame * frame_size_));
}

}  // namespace coral

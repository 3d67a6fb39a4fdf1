/*
 * Builds the whole file in a string: the RIFF header, the format chunk, then the samples as the
 * data chunk.
 */
#include "tests/support/wav_file.h"

namespace coral::test {
namespace {

constexpr uint32_t kFormatBytes = 16;
// What the RIFF size counts besides the samples: "WAVE" (4), the format chunk (8 + 16) and the
// data chunk's header (8). With 100 samples it is 236.
constexpr uint32_t kHeaderBytes = 36;
constexpr uint16_t kPcm = 1;
constexpr uint16_t kMono = 1;
constexpr uint16_t kSampleBytes = 2;
constexpr uint16_t kSampleBits = 16;

// Little-endian, in `size` bytes.
void Put(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::string PcmWav(uint32_t rate, size_t count, const std::function<uint16_t(size_t)>& sample) {
  const auto data_bytes = static_cast<uint32_t>(kSampleBytes * count);
  std::string wav = "RIFF";
  Put(wav, kHeaderBytes + data_bytes, 4);
  wav += "WAVEfmt ";
  Put(wav, kFormatBytes, 4);
  Put(wav, kPcm, 2);
  Put(wav, kMono, 2);
  Put(wav, rate, 4);
  // Bytes per second: a rate of 8000 gives 16000.
  Put(wav, rate * kSampleBytes, 4);
  Put(wav, kSampleBytes, 2);
  Put(wav, kSampleBits, 2);
  wav += "data";
  Put(wav, data_bytes, 4);
  for (size_t i = 0; i < count; ++i) Put(wav, sample(i), 2);
  return wav;
}

}  // namespace coral::test

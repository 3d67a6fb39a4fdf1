// A sound file for tests that need one without the build's synthesiser: mono, 16-bit PCM, in a WAV container.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace coral::test {

// `count` samples at `rate` per second, sample i being `sample(i)`.
std::string PcmWav(uint32_t rate, size_t count, const std::function<uint16_t(size_t)>& sample);

}  // namespace coral::test

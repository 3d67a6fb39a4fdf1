#include "base/random.h"

#include <random>

namespace coral {

// The standard fixes the engine's numbers but not those of its distributions, so the ranges are cut here.
struct Random::Generator : std::mt19937_64 {};

Random::Random(uint64_t seed) : generator_(std::make_unique<Generator>()) { Seed(seed); }

Random::~Random() = default;

Random& Random::Get() {
  static Random random(std::random_device{}());
  return random;
}

void Random::Seed(uint64_t seed) { generator_->seed(seed); }

int Random::Range(int min, int end) {
  if (end <= min) return min;
  const auto size = static_cast<uint64_t>(int64_t{end} - min);
  return static_cast<int>(min + static_cast<int64_t>((*generator_)() % size));
}

float Random::Between(float min, float max) { return static_cast<float>(min + (double{max} - min) * Unit()); }

double Random::Unit() {
  constexpr int kSpareBits = 64 - 53;
  return static_cast<double>((*generator_)() >> kSpareBits) * 0x1p-53;
}

}  // namespace coral

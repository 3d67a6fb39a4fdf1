// Random numbers for the game (never for secrets). A seed gives the same numbers on every platform.
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>

namespace coral {

class Random {
 public:
  explicit Random(uint64_t seed);
  ~Random();

  // The client's one source, seeded by the system until a test seeds it.
  static Random& Get();

  void Seed(uint64_t seed);
  // From `min` up to but not including `end`; `min` when that range is empty.
  int Range(int min, int end);
  float Between(float min, float max);
  // From 0 up to but not including 1.
  double Unit();
  bool Chance(double probability) { return Unit() < probability; }
  // One element of a container that is not empty.
  auto& Pick(auto& choices) { return choices.at(Range(0, static_cast<int>(std::size(choices)))); }

 private:
  struct Generator;
  std::unique_ptr<Generator> generator_;
};

}  // namespace coral

// The arithmetic the wheels show: the digits a slot machine's reels and a horn boss's boxes stop on, and the
// turntable's multiple scaled by its degree, which stays exact in 64 bits however large the server's numbers are.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace coral {

class WheelNumbers {
 public:
  static constexpr int32_t kTenThousand = 10'000;
  static constexpr int32_t kHornDigits = 4;
  static constexpr int32_t kHornHighest = 9'999;

  // Units first: three reels below 1000, else four; digits above the thousands are not shown.
  static std::vector<int32_t> SlotDigits(int32_t multiple);
  // Thousands first, right-aligned. A multiple outside 0 to 9999 is logged and keeps its lowest four digits.
  static std::array<int32_t, kHornDigits> HornDigits(int32_t multiple);
  // degree × multiple / 10000, rounded towards zero.
  static int64_t ScaledMultiple(int32_t degree, int32_t multiple);
  // The same product written out exactly as a decimal ("37.5", "45").
  static std::string ScaledMultipleText(int32_t degree, int32_t multiple);
  // A degree in ten-thousandths as the wheels write it: "1.5", "2".
  static std::string DegreeText(int32_t degree);
};

}  // namespace coral

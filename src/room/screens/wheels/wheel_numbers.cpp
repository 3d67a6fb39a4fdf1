/*
 * Turns the server's whole numbers into digits for reels and boxes and into decimal text. Products
 * are formed in 64 bits, and decimals are written by whole-number division, so no floating-point
 * rounding gets in.
 */
#include "room/screens/wheels/wheel_numbers.h"

#include <cstdlib>

#include "base/format.h"
#include "base/log.h"

namespace coral {
namespace {

constexpr int32_t kThreeReelsBelow = 1'000;
constexpr int32_t kBase = 10;

// A fraction of ten thousand, without its trailing zeros: 5000 → "5", 1250 → "125".
std::string Fraction(int64_t ten_thousandths) {
  // Adding ten thousand and dropping the leading 1 keeps the zeros in front: 50 becomes 10050,
  // then "0050", then "005".
  std::string digits = std::to_string(ten_thousandths + WheelNumbers::kTenThousand).substr(1);
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return digits;
}

std::string Decimal(int64_t ten_thousandths) {
  // The sign is set aside because the whole part may be 0: -5000 gives "0" and "5", and only the
  // prefix makes it "-0.5".
  const bool negative = ten_thousandths < 0;
  const int64_t magnitude = std::llabs(ten_thousandths);
  std::string text = std::to_string(magnitude / WheelNumbers::kTenThousand);
  if (const std::string fraction = Fraction(magnitude % WheelNumbers::kTenThousand); !fraction.empty()) {
    text += "." + fraction;
  }
  return negative ? "-" + text : text;
}

}  // namespace

std::vector<int32_t> WheelNumbers::SlotDigits(int32_t multiple) {
  const int32_t reels = multiple < kThreeReelsBelow ? 3 : 4;
  std::vector<int32_t> digits;
  // Widened first, as the lowest 32-bit value has no positive counterpart in 32 bits.
  int64_t rest = std::llabs(int64_t{multiple});
  // 250 gives 0, 5, 2.
  for (int32_t i = 0; i < reels; ++i, rest /= kBase) digits.push_back(static_cast<int32_t>(rest % kBase));
  return digits;
}

std::array<int32_t, WheelNumbers::kHornDigits> WheelNumbers::HornDigits(int32_t multiple) {
  int64_t value = multiple;
  if (value < 0 || value > kHornHighest) {
    log::Error("号角boss倍数 {0} 超出四位", multiple);
    // 12345 is shown as 2345.
    value = std::llabs(value) % (kHornHighest + 1);
  }
  std::array<int32_t, kHornDigits> digits{};
  // Filled from the right, so 42 becomes 0, 0, 4, 2.
  for (int32_t i = kHornDigits - 1; i >= 0; --i, value /= kBase) digits[i] = static_cast<int32_t>(value % kBase);
  return digits;
}

int64_t WheelNumbers::ScaledMultiple(int32_t degree, int32_t multiple) {
  // Degree 15000 and multiple 25 give 375000 / 10000 = 37, while the text form keeps "37.5".
  return int64_t{degree} * int64_t{multiple} / kTenThousand;
}

std::string WheelNumbers::ScaledMultipleText(int32_t degree, int32_t multiple) {
  return Decimal(int64_t{degree} * int64_t{multiple});
}

std::string WheelNumbers::DegreeText(int32_t degree) { return Decimal(degree); }

}  // namespace coral

// Arithmetic on numbers that come from outside, such as a balance and a server's delta, a gun value and a rate: at
// the ends of the type the result stops there, where plain arithmetic would be undefined. A number narrowed to a
// smaller type stops at that type's ends too, and a float that is not a number becomes 0.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

namespace coral {

template <std::integral T>
constexpr T SaturatingAdd(T a, T b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T SaturatingSub(T a, T b) {
  T difference{};
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T SaturatingMul(T a, T b) {
  T product{};
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// The size of a number without its sign; the smallest value, whose size the type cannot hold, gives the largest.
template <std::signed_integral T>
constexpr T SaturatingAbs(T value) {
  return value < 0 ? SaturatingSub(T{0}, value) : value;
}

template <std::integral To, class From>
requires std::is_arithmetic_v<From>
constexpr To SaturatingCast(From value) {
  using Limits = std::numeric_limits<To>;
  if constexpr (std::is_floating_point_v<From>) {
    if (std::isnan(value)) return 0;
    // The largest integers are not exact in a float: compare with the power of two just past them.
    constexpr To kHalfPastLargest = Limits::max() / 2 + 1;
    constexpr From kPastLargest = static_cast<From>(kHalfPastLargest) * 2;
    if (value >= kPastLargest) return Limits::max();
    if (value <= static_cast<From>(Limits::min())) return Limits::min();
    return static_cast<To>(value);
  } else {
    if (std::cmp_greater(value, Limits::max())) return Limits::max();
    if (std::cmp_less(value, Limits::min())) return Limits::min();
    return static_cast<To>(value);
  }
}

}  // namespace coral

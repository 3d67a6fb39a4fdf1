// Sums of amounts that come from outside, such as a balance and a server's delta: at the ends of the type they stop
// there, where plain addition would be undefined.
#pragma once

#include <concepts>
#include <limits>

namespace coral {

template <std::integral T>
constexpr T SaturatingAdd(T a, T b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace coral

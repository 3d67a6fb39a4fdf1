// What the declaration of a message is made of. docs/protocol.md says how each kind of field travels.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/fields.h"

namespace kxproto {

inline constexpr uint16_t kGateModule = 1;
inline constexpr uint16_t kPlatformModule = 2;
inline constexpr uint16_t kFishingHallModule = 10;
inline constexpr uint16_t kFishingRoomModule = 11;

// Marks a string: one of this many bytes or more is sent empty.
struct MaxBytes {
  int32_t limit;
};

// Marks an array: it has as many elements on the wire as an earlier field says, and the writer refuses more than `max`.
struct Counted {
  int32_t count;
  int32_t max;
};

// Fills a count field of any width: `{.id_len = CountOf(ids), .id_array = ids}`. A size that the field cannot hold
// becomes its largest value, which the writer refuses, where wrapping round would send a shorter array unnoticed.
class CountOf {
 public:
  explicit CountOf(const auto& elements) : size_(elements.size()) {}

  template <std::integral Count>
  operator Count() const {
    // Compared in the widest type: a 64-bit field's largest value does not fit a 32-bit size_t.
    return static_cast<Count>(std::min<uintmax_t>(size_, std::numeric_limits<Count>::max()));
  }

 private:
  size_t size_;
};

}  // namespace kxproto

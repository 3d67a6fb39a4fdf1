// Reads the protocol's little-endian integers and counted strings from bytes that it does not own.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "net/protocol/protocol_error.h"

namespace coral {

static_assert(std::endian::native == std::endian::little, "integers are copied to and from the wire as they stand");

class BinaryReader {
 public:
  explicit BinaryReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t Remaining() const { return bytes_.size() - position_; }

  // A value that the bytes cannot supply uses them up and reads as 0, as does every value after it.
  template <std::integral T>
  T ReadOrZero() {
    T value = 0;
    if (Remaining() >= sizeof value) {
      std::memcpy(&value, bytes_.data() + position_, sizeof value);
      position_ += sizeof value;
    } else {
      position_ = bytes_.size();
    }
    return value;
  }

  template <std::integral T>
  T Read() {
    if (Remaining() < sizeof(T)) throw ProtocolError("the frame ends in the middle of a value");
    return ReadOrZero<T>();
  }

  // A string that is cut short is made of the bytes that are there. Malformed UTF-8 becomes U+FFFD.
  std::string ReadString() { return ReadText(ReadOrZero<uint16_t>()); }
  // The same for one whose byte count has been read.
  std::string ReadText(size_t size);

 private:
  std::span<const uint8_t> bytes_;
  size_t position_ = 0;
};

}  // namespace coral

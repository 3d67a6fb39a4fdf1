/*
 * Puts the key's bytes before the text, XORs the whole with a stream grown from the key and writes
 * it as Base64. The same XOR undoes itself, so decoding repeats it and checks for the key's bytes.
 */
#include "platform/scrambler.h"

#include "base/utf8.h"
#include "platform/digest.h"

namespace coral {
namespace {

// Least significant first.
std::string KeyBytes(int32_t key) {
  std::string bytes;
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(key >> shift);
  return bytes;
}

std::string ApplyKeyStream(std::string bytes, int32_t key, uint8_t multiplier, uint8_t addend) {
  auto state = static_cast<uint8_t>(key);
  for (char& byte : bytes) {
    // Wraps at 256: from 1, with multiplier 5 and addend 3, come 8, 43, 218 and 69.
    state = static_cast<uint8_t>(state * multiplier + addend);
    byte = static_cast<char>(byte ^ state);
  }
  return bytes;
}

}  // namespace

std::string CA3Encode(std::string_view text, int32_t key, uint8_t multiplier, uint8_t addend) {
  return Base64Encode(ApplyKeyStream(KeyBytes(key).append(text), key, multiplier, addend));
}

std::string CA3Decode(std::string_view scrambled, int32_t key, uint8_t multiplier, uint8_t addend) {
  const std::string bytes = ApplyKeyStream(Base64Decode(scrambled).value_or(""), key, multiplier, addend);
  // What is not Base64 became an empty text above and fails here too.
  return bytes.starts_with(KeyBytes(key)) ? RepairUtf8(bytes.substr(sizeof key)) : std::string();
}

}  // namespace coral

// Bytes as the tests spell them out: "0C000000 0200 0500", with blanks wherever they help the reader.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace coral::test {

using Bytes = std::vector<uint8_t>;

inline Bytes Hex(std::string digits) {
  std::erase(digits, ' ');
  Bytes bytes;
  for (size_t i = 0; i < digits.size(); i += 2)
    bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  return bytes;
}

inline Bytes operator+(Bytes first, std::span<const uint8_t> second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The ids and the body behind their length field.
inline Bytes Framed(const Bytes& content) {
  const size_t length = content.size() + 4;
  return Bytes{static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length >> 16), 0} +
         content;
}

}  // namespace coral::test

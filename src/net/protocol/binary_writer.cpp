/*
 * Appends values to bytes_ between BeginFrame, which leaves room for the length, and EndFrame,
 * which fills it in.
 */
#include "net/protocol/binary_writer.h"

#include <cstring>
#include <limits>
#include <utility>

namespace coral {

void BinaryWriter::BeginFrame(uint16_t mid, uint16_t pid) {
  bytes_.clear();
  Write(int32_t{0});
  Write(mid);
  Write(pid);
}

std::span<const uint8_t> BinaryWriter::EndFrame() {
  // Counts the header too: a frame without a body has length 8.
  const auto length = static_cast<int32_t>(bytes_.size());
  std::memcpy(bytes_.data(), &length, sizeof length);
  return bytes_;
}

void BinaryWriter::SafeWriteString(std::string_view content, int32_t max_length) {
  // A maximum of 5 admits 4 bytes; a negative one admits nothing, thanks to the signed-aware
  // comparison.
  const bool fits = std::cmp_less(content.size(), max_length) && content.size() <= std::numeric_limits<uint16_t>::max();
  if (!fits) content = {};
  Write(static_cast<uint16_t>(content.size()));
  Append(content.data(), content.size());
}

void BinaryWriter::Append(const void* data, size_t size) {
  const auto* first = static_cast<const uint8_t*>(data);
  bytes_.insert(bytes_.end(), first, first + size);
}

}  // namespace coral

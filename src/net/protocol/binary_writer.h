// Builds one frame at a time out of the protocol's little-endian integers and counted strings.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace coral {

class BinaryWriter {
 public:
  // Forgets the previous frame, though not its memory, and writes the header of the next.
  void BeginFrame(uint16_t mid, uint16_t pid);
  // Fills in the frame's length. The bytes stay valid until the writer is used again.
  std::span<const uint8_t> EndFrame();

  void Write(std::integral auto value) { Append(&value, sizeof value); }
  // A string of `maxLength` bytes or more, or of more than its count can say, is written empty. It is never cut.
  void SafeWriteString(std::string_view content, int32_t max_length);

 private:
  void Append(const void* data, size_t size);

  std::vector<uint8_t> bytes_;
};

}  // namespace coral

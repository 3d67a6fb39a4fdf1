/*
 * Gathers bytes in one buffer, where Next reads the length at the unread front, returns a view of
 * that many bytes and moves consumed_ past them. Append first erases what was handed out, which
 * ends the life of those views.
 */
#include "net/protocol/frame_splitter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/log.h"
#include "net/protocol/frame.h"

namespace coral {
namespace {

void LogZeroLength(std::span<const uint8_t> held) {
  constexpr size_t kShownBytes = 100;
  std::string content;
  for (const uint8_t byte : held.first(std::min(held.size(), kShownBytes))) content += Format("{0:X} ", byte);
  log::Error("len==0 ms.Length={0} content={1}", held.size(), content);
}

}  // namespace

void FrameSplitter::Append(std::span<const uint8_t> bytes) {
  if (broken_) return;
  bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(std::exchange(consumed_, 0)));
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

std::optional<std::span<const uint8_t>> FrameSplitter::Next() {
  const auto held = std::span<const uint8_t>(bytes_).subspan(consumed_);
  if (broken_ || held.size() < kFrameLengthBytes) return std::nullopt;

  const auto length = BinaryReader(held).Read<int32_t>();
  // The length counts its own four bytes, so 4 is the least that lets Next move on.
  if (length < kFrameLengthBytes || length > kMaxFrameBytes) {
    if (length == 0) LogZeroLength(held);
    broken_ = true;
    return std::nullopt;
  }
  // With a length of 12 and 10 bytes held, nothing is consumed, and the next call reads the same
  // length again.
  if (std::cmp_greater(length, held.size())) return std::nullopt;
  consumed_ += length;
  return held.first(length);
}

}  // namespace coral

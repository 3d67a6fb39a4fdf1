// Cuts a stream of bytes into frames, however it was cut up on its way.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace coral {

class FrameSplitter {
 public:
  void Append(std::span<const uint8_t> bytes);

  // The oldest complete frame, its length field included, which stays valid until the next Append. Nothing while the
  // frame's bytes are still to come, and nothing ever again once the stream is broken.
  std::optional<std::span<const uint8_t>> Next();

  // A length field was out of range, so that nobody can tell where the next frame starts.
  bool IsBroken() const { return broken_; }
  // What it holds: the frames still to come, and those handed out since the last Append.
  size_t HeldBytes() const { return bytes_.size(); }

 private:
  std::vector<uint8_t> bytes_;
  // Frames that have been handed out stay in place until the next Append, or each would move all that follows it.
  size_t consumed_ = 0;
  bool broken_ = false;
};

}  // namespace coral

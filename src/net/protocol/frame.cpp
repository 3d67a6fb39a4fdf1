/*
 * Writes a message as one frame and reads a frame back, ids first, because the two ids pick the
 * MessageType that knows how to read the fields.
 */
#include "net/protocol/frame.h"

#include <algorithm>

#include "net/protocol/binary_writer.h"

namespace coral {

std::vector<uint8_t> EncodeFrame(const INetProtocol& message) {
  BinaryWriter writer;
  message.ToBinary(writer);
  const auto frame = writer.EndFrame();
  return {frame.begin(), frame.end()};
}

SharedMessage DecodeFrame(std::span<const uint8_t> frame) {
  BinaryReader reader = FrameReader(frame);
  return ReadMessage(reader.Read<uint16_t>(), reader);
}

BinaryReader FrameReader(std::span<const uint8_t> frame) {
  // Clamped because subspan past the end is undefined: a 3-byte frame leaves an empty reader, and
  // its first Read throws.
  return BinaryReader(frame.subspan(std::min<size_t>(kFrameLengthBytes, frame.size())));
}

SharedMessage ReadMessage(uint16_t mid, BinaryReader& reader) {
  const MessageType* type = MessageType::Find(mid, reader.Read<uint16_t>());
  if (!type) return {};
  SharedMessage message(*type);
  message.FromBinary(reader);
  return message;
}

}  // namespace coral

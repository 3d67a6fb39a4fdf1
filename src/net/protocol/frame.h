// A frame is what travels: its own length in 32 bits, a module id and a protocol id in 16 bits each, and the fields.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "net/protocol/binary_reader.h"
#include "net/protocol/shared_message.h"

namespace coral {

inline constexpr int32_t kFrameLengthBytes = 4;
// Twice the largest message that the protocol allows.
inline constexpr int32_t kMaxFrameBytes = 1 << 20;

// Throws ProtocolError for a message that cannot be written.
std::vector<uint8_t> EncodeFrame(const INetProtocol& message);

// No message when the protocol does not know the ids. Throws ProtocolError when the frame is too short to hold them, or
// its body cannot be read.
SharedMessage DecodeFrame(std::span<const uint8_t> frame);

// A reader that stands at the frame's module id.
BinaryReader FrameReader(std::span<const uint8_t> frame);

// Reads a protocol id and then the message that has it in module `mid`, if there is one.
SharedMessage ReadMessage(uint16_t mid, BinaryReader& reader);

}  // namespace coral

/*
 * Answers taps as raw bytes: the constructor registers a handler that echoes the reported count in
 * a fixed 12-byte reply. It stores nothing, and other protocols or bodies under four bytes get no
 * answer.
 */
#include "sandbox/features/tap_game.h"

#include <array>
#include <cstdint>

#include "sandbox/sandbox.h"

namespace coral::sandbox {
namespace {

constexpr uint16_t kModule = 20;
constexpr uint16_t kTap = 1;
constexpr uint16_t kTapAck = 2;
constexpr uint32_t kAckLength = 12;

int32_t ReadInt32(std::span<const uint8_t> bytes) {
  // The top byte is widened to unsigned before its shift, as 128 or more would overflow an int.
  return static_cast<int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24);
}

void PutLittleEndian(uint8_t* at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

TapGameFeature::TapGameFeature(Sandbox& sandbox) : Feature(sandbox) {
  sandbox.GetGate().AddRawHandler(kModule, [](Session& session, uint16_t protocol, std::span<const uint8_t> body) {
    if (protocol != kTap || body.size() < sizeof(int32_t)) return;
    // The game counts its own taps; the server confirms the count it was told.
    std::array<uint8_t, kAckLength> ack{};
    // Little-endian header: total length including itself, module, protocol, then the count.
    PutLittleEndian(&ack[0], kAckLength, 4);
    PutLittleEndian(&ack[4], kModule, 2);
    PutLittleEndian(&ack[6], kTapAck, 2);
    PutLittleEndian(&ack[8], static_cast<uint32_t>(ReadInt32(body)), 4);
    session.SendBytes(ack);
  });
}

}  // namespace coral::sandbox

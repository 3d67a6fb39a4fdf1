/*
 * Finds a message's description by its two ids. The protocol id is the index into its module's
 * table, so entry n must describe pid n, without gaps.
 */
#include "net/protocol/message_type.h"

#include "base/type_name.h"
#include "net/protocol/codec.h"

namespace coral {

std::span<const MessageType> MessageType::OfModule(uint16_t mid) {
  switch (mid) {
    case kxproto::kGateModule:
      return GateMessages();
    case kxproto::kPlatformModule:
      return PlatformMessages();
    case kxproto::kFishingHallModule:
      return FishingHallMessages();
    case kxproto::kFishingRoomModule:
      return FishingRoomMessages();
    default:
      return {};
  }
}

const MessageType* MessageType::Find(uint16_t mid, uint16_t pid) {
  const auto types = OfModule(mid);
  // With 75 entries, pid 74 is found and pid 75 gives null.
  return pid < types.size() ? &types[pid] : nullptr;
}

std::string MessageType::Name() const { return TypeName(*type); }

}  // namespace coral

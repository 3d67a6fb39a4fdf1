// Warheads and the energy laser.
#pragma once

#include "net/protocol/room/item_info.h"
#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLFRWarheadLockAck;
struct CLFRWarheadBoomAck;
struct CLFREnergyStoreAck;
struct CLFREnergyShootAck;
struct CLFRWarheadUseDirectAck;

// clang-format off
struct CLFRWarheadLockReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 55;
  using Ack = CLFRWarheadLockAck;
  // The item is named by id, sub id and count together, and the later notices repeat the three in
  // the same order.
  CORAL_FIELDS(
    (int32_t, item_id)
    (int32_t, item_sub_id)
    (int32_t, item_count)
    (int32_t, fish_id)
  )
};

// Answers only the sender, with no seat or item in it; the other details are in the notice, which
// also has no error code.
struct CLFRWarheadLockAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 56;
  CORAL_FIELDS((int8_t, errcode))
};

// The request's four fields behind the seat that sent it, so a field added there is missing here
// until it is added too.
struct CLFRWarheadLockNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 57;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int32_t, item_id)
    (int32_t, item_sub_id)
    (int32_t, item_count)
    (int32_t, fish_id)
  )
};

// Has no fields of its own, so neither the item nor the target can be read from it; a reader of
// this message has to know them from elsewhere.
struct CLFRWarheadBoomReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 58;
  using Ack = CLFRWarheadBoomAck;
  CORAL_FIELDS()
};

struct CLFRWarheadBoomAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 59;
  CORAL_FIELDS((int8_t, errcode))
};

// Names the item and the fish again, so a client can show the blast without having kept the lock
// notice.
struct CLFRWarheadBoomNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 60;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int32_t, item_id)
    (int32_t, item_sub_id)
    (int32_t, item_count)
    (int32_t, fish_id)
    (int32_t, boom_result)
  )
};

// Spends the stored energy on one laser shot.
struct CLFREnergyStoreReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 79;
  using Ack = CLFREnergyStoreAck;
  CORAL_FIELDS()
};

// The reply reports energy as a change, not as a total.
struct CLFREnergyStoreAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 80;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int64_t, energy_delta)
  )
};

struct CLFREnergyShootReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 81;
  using Ack = CLFREnergyShootAck;
  // Must stay below 127, the most an int8_t count holds. CountOf turns 200 elements into 127,
  // which is over 30 and so refused by the writer; with a limit of 127 the clamped count would
  // pass.
  static constexpr int32_t kRelatedFishArrayMaxLength = 30;
  CORAL_FIELDS(
    (int32_t, angle)
    (int8_t, related_fish_len)
    // what the beam crossed
    (std::vector<int32_t>, related_fish_array, Counted{self.related_fish_len, kRelatedFishArrayMaxLength})
  )
};

// One fish killed by the laser.
struct CLFREnergyFishBoomInfo {
  static constexpr int32_t kItemsMaxLength = 100;
  static constexpr int32_t kRelatedFishArrayMaxLength = 100;
  // Each count stands before its array, because the array's length is taken from an earlier field.
  CORAL_FIELDS(
    (int32_t, fish_id)
    (int64_t, currency_delta)
    (int64_t, diamond_delta)
    (int8_t, item_len)
    (std::vector<CLFRItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
    (int8_t, related_fish_len)
    (std::vector<int32_t>, related_fish_array, Counted{self.related_fish_len, kRelatedFishArrayMaxLength})
    (int8_t, related_remove_reason)  // 0 for a plain catch, else the kind of functional fish that took the others along
  )
};

// Each kill carries its own gains and items, so there is no total here: with 30 kills of up to 100
// items each, the client may have 3000 items to go through.
struct CLFREnergyShootAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 82;
  static constexpr int32_t kBoomArrayMaxLength = 30;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int8_t, boom_length)
    (std::vector<CLFREnergyFishBoomInfo>, boom_array, Counted{self.boom_length, kBoomArrayMaxLength})
  )
};

struct CLFREnergyShootNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 83;
  // Equal to the request's limit, so a full list of 30 crossed fish still fits when it is passed
  // on to the seats.
  static constexpr int32_t kRelatedFishArrayMaxLength = 30;
  static constexpr int32_t kBoomArrayMaxLength = 30;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int32_t, angle)
    (int8_t, related_fish_len)
    (std::vector<int32_t>, related_fish_array, Counted{self.related_fish_len, kRelatedFishArrayMaxLength})
    (int8_t, boom_length)
    (std::vector<CLFREnergyFishBoomInfo>, boom_array, Counted{self.boom_length, kBoomArrayMaxLength})
  )
};

// Unlike the lock request it names no fish, and its reply brings the winnings at once.
struct CLFRWarheadUseDirectReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 89;
  using Ack = CLFRWarheadUseDirectAck;
  CORAL_FIELDS(
    (int32_t, item_id)
    (int32_t, item_sub_id)
    (int32_t, item_count)
  )
};

struct CLFRWarheadUseDirectAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 90;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int64_t, win_currency)
  )
};

// Adds the seat and the item to what the reply says, since the other seats have not seen the
// request.
struct CLFRWarheadUseDirectNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 91;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int32_t, item_id)
    (int32_t, item_sub_id)
    (int32_t, item_count)
    (int64_t, win_currency)
  )
};
// clang-format on

}  // namespace kxproto

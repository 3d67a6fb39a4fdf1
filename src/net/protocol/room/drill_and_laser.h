// The drill and a second kind of laser. The client's own code uses neither; they are decoded for the log.
#pragma once

#include "net/protocol/room/item_info.h"
#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLFRDrillShootAck;
struct CLFRDrillHitAck;
struct CLFRDrillBoomAck;
struct CLFRLaserShootAck;

// clang-format off
struct CLFRDrillFishKilledNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 92;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int32_t, fish_id)
  )
};

// related_fish_array is limited to 30 ids here, as in CLFRDrillShootNtf, while the lists that come
// back with a payout allow 100. Keep the two shooting limits equal, or a list accepted in the
// request may not fit the notification.
struct CLFRDrillShootReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 93;
  using Ack = CLFRDrillShootAck;
  static constexpr int32_t kRelatedFishArrayMaxLength = 30;
  CORAL_FIELDS(
    (int32_t, angle)
    (int8_t, related_fish_len)
    (std::vector<int32_t>, related_fish_array, Counted{self.related_fish_len, kRelatedFishArrayMaxLength})
  )
};

// Confirms the shot and pays nothing. The drill's winnings come later, with CLFRDrillHitAck for a
// single fish and CLFRDrillBoomAck for the explosion.
struct CLFRDrillShootAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 94;
  CORAL_FIELDS((int8_t, errcode))
};

// Repeats the angle and the fish of the request and adds seat_id, so that a receiver can tell
// whose drill it is and which way it goes.
struct CLFRDrillShootNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 95;
  static constexpr int32_t kRelatedFishArrayMaxLength = 30;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int32_t, angle)
    (int8_t, related_fish_len)
    (std::vector<int32_t>, related_fish_array, Counted{self.related_fish_len, kRelatedFishArrayMaxLength})
  )
};

struct CLFRDrillHitReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 96;
  using Ack = CLFRDrillHitAck;
  CORAL_FIELDS((int32_t, fish_id))
};

struct CLFRDrillHitAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 97;
  static constexpr int32_t kItemsMaxLength = 100;
  // item_len is an int8_t with a top value of 127, so the limit of 100 leaves little room to grow.
  // Currency and diamonds are given as changes, apart from the item list.
  CORAL_FIELDS(
    (int8_t, errcode)
    (int8_t, is_boom)
    (int64_t, currency_delta)
    (int64_t, diamond_delta)
    (int8_t, item_len)
    (std::vector<CLFRItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
  )
};

// Carries the fish and the seat, which the answer lacks, but has no is_boom. Code written for the
// answer cannot look for that flag here.
struct CLFRDrillHitNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 98;
  static constexpr int32_t kItemsMaxLength = 100;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int32_t, fish_id)
    (int64_t, currency_delta)
    (int64_t, diamond_delta)
    (int8_t, item_len)
    (std::vector<CLFRItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
  )
};

// Empty, unlike the shot and the hit: the sender does not say which fish are struck. They are
// listed in the related_fish_array of the answer.
struct CLFRDrillBoomReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 99;
  using Ack = CLFRDrillBoomAck;
  CORAL_FIELDS()
};

struct CLFRDrillBoomAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 100;
  static constexpr int32_t kItemsMaxLength = 100;
  static constexpr int32_t kRelatedFishArrayMaxLength = 100;
  // Two count and vector pairs follow each other. Each count must stay directly tied to its own
  // vector: with item_len 2 and related_fish_len 5, exchanging the counts would read five items
  // and two fish from the same bytes.
  CORAL_FIELDS(
    (int8_t, errcode)
    (int64_t, currency_delta)
    (int64_t, diamond_delta)
    (int8_t, item_len)
    (std::vector<CLFRItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
    (int8_t, related_fish_len)
    (std::vector<int32_t>, related_fish_array, Counted{self.related_fish_len, kRelatedFishArrayMaxLength})
  )
};

// The same payout as in CLFRDrillBoomAck, with seat_id in place of errcode. A field added to the
// payout has to be added to both.
struct CLFRDrillBoomNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 101;
  static constexpr int32_t kItemsMaxLength = 100;
  static constexpr int32_t kRelatedFishArrayMaxLength = 100;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int64_t, currency_delta)
    (int64_t, diamond_delta)
    (int8_t, item_len)
    (std::vector<CLFRItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
    (int8_t, related_fish_len)
    (std::vector<int32_t>, related_fish_array, Counted{self.related_fish_len, kRelatedFishArrayMaxLength})
  )
};

struct CLFRLaserFishKilledNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 102;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int32_t, fish_id)
  )
};

// Has the fields of CLFRDrillShootReq, but the laser has no requests for a hit or an explosion.
// This one message starts the whole exchange.
struct CLFRLaserShootReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 103;
  using Ack = CLFRLaserShootAck;
  static constexpr int32_t kRelatedFishArrayMaxLength = 30;
  CORAL_FIELDS(
    (int32_t, angle)
    (int8_t, related_fish_len)
    (std::vector<int32_t>, related_fish_array, Counted{self.related_fish_len, kRelatedFishArrayMaxLength})
  )
};

// Here the answer to the shot already holds the winnings and the fish, which for the drill come
// with later messages. A handler modelled on CLFRDrillShootAck would see the errcode and miss the
// payout.
struct CLFRLaserShootAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 104;
  static constexpr int32_t kItemsMaxLength = 100;
  static constexpr int32_t kRelatedFishArrayMaxLength = 100;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int64_t, currency_delta)
    (int64_t, diamond_delta)
    (int8_t, item_len)
    (std::vector<CLFRItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
    (int8_t, related_fish_len)
    (std::vector<int32_t>, related_fish_array, Counted{self.related_fish_len, kRelatedFishArrayMaxLength})
  )
};

// Tells the seat, the winnings and the fish but no angle, in contrast to CLFRDrillShootNtf. The
// direction of another player's laser cannot be taken from this message.
struct CLFRLaserShootNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 105;
  static constexpr int32_t kItemsMaxLength = 100;
  static constexpr int32_t kRelatedFishArrayMaxLength = 100;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int64_t, currency_delta)
    (int64_t, diamond_delta)
    (int8_t, item_len)
    (std::vector<CLFRItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
    (int8_t, related_fish_len)
    (std::vector<int32_t>, related_fish_array, Counted{self.related_fish_len, kRelatedFishArrayMaxLength})
  )
};
// clang-format on

}  // namespace kxproto

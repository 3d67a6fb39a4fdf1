// Penetrating fire: the shot is free, the bullet flies on through the fish, and every hit is charged.
#pragma once

#include "net/protocol/room/item_info.h"
#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLFRAcrossShootAck;
struct CLFRAcrossMultiShootAck;
struct CLFRAcrossHitAck;

// clang-format off
struct CLFRAcrossShootReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 67;
  using Ack = CLFRAcrossShootAck;
  CORAL_FIELDS(
    (int32_t, angle)
    (uint8_t, multiple)
  )
};

struct CLFRAcrossShootAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 68;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, bullet_id)
  )
};

struct CLFRAcrossShootNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 69;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int32_t, bullet_id)
    (int32_t, angle)
    (uint8_t, multiple)
  )
};

struct CLFRAcrossMultiShootReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 70;
  using Ack = CLFRAcrossMultiShootAck;
  static constexpr int32_t kShootArrayMaxLength = 10;
  CORAL_FIELDS(
    (int8_t, shoot_len)
    (std::vector<int32_t>, shoot_array, Counted{self.shoot_len, kShootArrayMaxLength})  // each cannon's angle
    (uint8_t, multiple)
  )
};

struct CLFRAcrossBulletInfo {
  CORAL_FIELDS(
    (int32_t, bullet_id)
    (int32_t, angle)
  )
};

struct CLFRAcrossMultiShootAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 71;
  static constexpr int32_t kBulletArrayMaxLength = 10;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int8_t, bullet_len)
    (std::vector<CLFRAcrossBulletInfo>, bullet_array, Counted{self.bullet_len, kBulletArrayMaxLength})
  )
};

struct CLFRAcrossMultiShootNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 72;
  static constexpr int32_t kBulletArrayMaxLength = 10;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int8_t, bullet_len)
    (std::vector<CLFRAcrossBulletInfo>, bullet_array, Counted{self.bullet_len, kBulletArrayMaxLength})
    (uint8_t, multiple)
  )
};

struct CLFRAcrossHitReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 73;
  using Ack = CLFRAcrossHitAck;
  static constexpr int32_t kRelatedFishArrayMaxLength = 30;
  CORAL_FIELDS(
    (int32_t, bullet_id)
    (int32_t, fish_id)
    (int8_t, related_fish_len)
    (std::vector<int32_t>, related_fish_array, Counted{self.related_fish_len, kRelatedFishArrayMaxLength})
  )
};

struct CLFRAcrossHitAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 74;
  static constexpr int32_t kItemsMaxLength = 100;
  static constexpr int32_t kRelatedFishArrayMaxLength = 100;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int64_t, currency_delta)  // the charge for the hit
    (int64_t, bind_currency_delta)
    (int8_t, is_boom)
    (int64_t, win_currency)
    (int64_t, win_diamond)
    (int32_t, win_match_integral)
    (int8_t, item_len)
    (std::vector<CLFRItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
    (int8_t, related_fish_len)
    (std::vector<int32_t>, related_fish_array, Counted{self.related_fish_len, kRelatedFishArrayMaxLength})
    (int8_t, related_remove_reason)  // 0 for a plain catch, else the kind of functional fish that took the others along
    (uint8_t, multiple)
    (int64_t, energy_delta)
  )
};

struct CLFRAcrossHitNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 75;
  static constexpr int32_t kItemsMaxLength = 100;
  static constexpr int32_t kRelatedFishArrayMaxLength = 100;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int32_t, bullet_id)
    (int32_t, fish_id)
    (int64_t, currency_delta)  // the charge for the hit
    (int64_t, bind_currency_delta)
    (int8_t, is_boom)
    (int64_t, win_currency)
    (int64_t, win_diamond)
    (int32_t, win_match_integral)
    (int8_t, item_len)
    (std::vector<CLFRItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
    (int8_t, related_fish_len)
    (std::vector<int32_t>, related_fish_array, Counted{self.related_fish_len, kRelatedFishArrayMaxLength})
    (int8_t, related_remove_reason)  // 0 for a plain catch, else the kind of functional fish that took the others along
    (uint8_t, multiple)
  )
};

// The second forms have no reply of their own, and the client's own code never sends them.
struct CLFRAcrossShootReq2 {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 115;
  CORAL_FIELDS(
    (int32_t, angle)
    (uint8_t, multiple)
    (uint8_t, multipleCost)
  )
};

struct CLFRAcrossMultiShootReq2 {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 116;
  static constexpr int32_t kShootArrayMaxLength = 10;
  CORAL_FIELDS(
    (int8_t, shoot_len)
    (std::vector<int32_t>, shoot_array, Counted{self.shoot_len, kShootArrayMaxLength})
    (uint8_t, multiple)
    (uint8_t, multipleCost)
  )
};
// clang-format on

}  // namespace kxproto

// Ordinary shots and their hits on fish. Angles are whole degrees.
#pragma once

#include "net/protocol/room/item_info.h"
#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLFRShootAck;
struct CLFRMultiShootAck;
struct CLFRHitAck;

// clang-format off
struct CLFRShootReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 18;
  using Ack = CLFRShootAck;
  CORAL_FIELDS(
    (int32_t, angle)
    (int32_t, lock_fish)  // 0 for none; a part of the world boss is the negative of its index
    (uint8_t, multiple)
  )
};

struct CLFRShootAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 19;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int64_t, currency_delta)
    (int64_t, bind_currency_delta)
    (int32_t, bullet_id)
    (int32_t, lock_fish)  // 0 for none; a part of the world boss is the negative of its index
    (uint8_t, multiple)  // the shots left in a match go down by it
    (int64_t, energy_delta)
  )
};

struct CLFRShootNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 20;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int64_t, currency_delta)
    (int64_t, bind_currency_delta)
    (int32_t, bullet_id)
    (int32_t, angle)
    (int32_t, lock_fish)  // 0 for none; a part of the world boss is the negative of its index
    (uint8_t, multiple)
  )
};

struct CLFRShootInfo {
  CORAL_FIELDS(
    (int32_t, angle)
    (int32_t, lock_fish)  // 0 for none; a part of the world boss is the negative of its index
  )
};

// The clone cannons fire together.
struct CLFRMultiShootReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 21;
  using Ack = CLFRMultiShootAck;
  static constexpr int32_t kShootArrayMaxLength = 10;
  CORAL_FIELDS(
    (int8_t, shoot_len)
    (std::vector<CLFRShootInfo>, shoot_array, Counted{self.shoot_len, kShootArrayMaxLength})
    (uint8_t, multiple)
  )
};

struct CLFRBulletInfo {
  CORAL_FIELDS(
    (int32_t, bullet_id)
    (int32_t, angle)
    (int32_t, lock_fish)  // 0 for none; a part of the world boss is the negative of its index
  )
};

struct CLFRMultiShootAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 22;
  static constexpr int32_t kBulletArrayMaxLength = 10;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int64_t, currency_delta)
    (int64_t, bind_currency_delta)
    (int8_t, bullet_len)
    // in the request's order
    (std::vector<CLFRBulletInfo>, bullet_array, Counted{self.bullet_len, kBulletArrayMaxLength})
    (uint8_t, multiple)
    (int64_t, energy_delta)
  )
};

struct CLFRMultiShootNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 23;
  static constexpr int32_t kBulletArrayMaxLength = 10;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int64_t, currency_delta)
    (int64_t, bind_currency_delta)
    (int8_t, bullet_len)
    (std::vector<CLFRBulletInfo>, bullet_array, Counted{self.bullet_len, kBulletArrayMaxLength})
    (uint8_t, multiple)
  )
};

struct CLFRHitReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 24;
  using Ack = CLFRHitAck;
  static constexpr int32_t kRelatedFishArrayMaxLength = 30;
  CORAL_FIELDS(
    (int32_t, bullet_id)
    (int32_t, fish_id)
    (int8_t, related_fish_len)
    (std::vector<int32_t>, related_fish_array, Counted{self.related_fish_len, kRelatedFishArrayMaxLength})
  )
};

struct CLFRHitAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 25;
  static constexpr int32_t kItemsMaxLength = 100;
  static constexpr int32_t kRelatedFishArrayMaxLength = 100;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int8_t, is_boom)  // 1 when the fish is caught
    (int64_t, currency_delta)
    (int64_t, diamond_delta)
    (int32_t, match_integral_delta)
    (int8_t, item_len)
    (std::vector<CLFRItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
    (int8_t, related_fish_len)
    (std::vector<int32_t>, related_fish_array, Counted{self.related_fish_len, kRelatedFishArrayMaxLength})
    (int8_t, related_remove_reason)  // 0 for a plain catch, else the kind of functional fish that took the others along
    (int64_t, energy_delta)
  )
};

struct CLFRHitNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 26;
  static constexpr int32_t kItemsMaxLength = 100;
  static constexpr int32_t kRelatedFishArrayMaxLength = 100;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int32_t, bullet_id)
    (int32_t, fish_id)
    (int8_t, is_boom)
    (int64_t, currency_delta)
    (int64_t, diamond_delta)
    (int32_t, match_integral_delta)
    (int8_t, item_len)
    (std::vector<CLFRItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
    (int8_t, related_fish_len)
    (std::vector<int32_t>, related_fish_array, Counted{self.related_fish_len, kRelatedFishArrayMaxLength})
    (int8_t, related_remove_reason)  // 0 for a plain catch, else the kind of functional fish that took the others along
  )
};

// One client of the table reports the hits of the robots' bullets.
struct CLFRRobotHitRpt {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 27;
  CORAL_FIELDS(
    (int32_t, bullet_id)
    (int32_t, fish_id)  // 0 or below for the boss
  )
};

// The second forms have no reply of their own, and the client's own code never sends them.
struct CLFRShootReq2 {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 113;
  CORAL_FIELDS(
    (int32_t, angle)
    (int32_t, lock_fish)  // 0 for none; a part of the world boss is the negative of its index
    (uint8_t, multiple)
    (uint8_t, multipleCost)
  )
};

struct CLFRMultiShootReq2 {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 114;
  static constexpr int32_t kShootArrayMaxLength = 10;
  CORAL_FIELDS(
    (int8_t, shoot_len)
    (std::vector<CLFRShootInfo>, shoot_array, Counted{self.shoot_len, kShootArrayMaxLength})
    (uint8_t, multiple)
    (uint8_t, multipleCost)
  )
};
// clang-format on

}  // namespace kxproto

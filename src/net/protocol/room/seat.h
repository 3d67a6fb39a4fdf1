// A seat's cannon and what goes with it: gun values, skins, items in use, the bonus pool and multiple hits.
#pragma once

#include "net/protocol/room/item_info.h"
#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLFRGunValueChangeAck;
struct CLFRGunUnlockAck;
struct CLFRBonusWheelAck;
struct CLFRGunSwitchAck;
struct CLFRMultipleHitChangeAck;

// clang-format off
struct CLFRGunValueChangeReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 15;
  using Ack = CLFRGunValueChangeAck;
  CORAL_FIELDS((int64_t, gun_value))
};

// Carries the gun value back beside the errcode, so the requester can take the value from the
// reply instead of remembering what it asked for.
struct CLFRGunValueChangeAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 16;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int64_t, gun_value)
  )
};

// Names the seat, which the reply does not, so a reader can tell whose gun value to update.
struct CLFRGunValueChangeNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 17;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int64_t, gun_value)
  )
};

// The three amounts are changes, not balances. They are to be added to the totals that
// CLFRRoomPlayerInfo gives for the seat, so applying one notice twice would leave those totals
// wrong.
struct CLFRSeatResourceChangedNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 39;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int64_t, diamond_delta)
    (int64_t, currency_delta)
    (int64_t, bind_currency_delta)
    (int32_t, reason)
  )
};

// Has no end time, unlike CLFRItemUsingInfo in the snapshot, so this notice alone does not tell
// when an effect stops.
struct CLFRSeatItemUsedNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 40;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (CLFRItemInfo, item)
  )
};

// Unlocks the next gun value of TFishGunForge.
struct CLFRGunUnlockReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 41;
  using Ack = CLFRGunUnlockAck;
  CORAL_FIELDS()
};

// The new limit is an absolute value, while the costs are changes to the balances.
struct CLFRGunUnlockAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 42;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int64_t, max_gun_value)
    (int64_t, diamond_delta)
    (int64_t, currency_delta)
    (int64_t, bind_currency_delta)
  )
};

// Has no seat_id. Both fields also come in CLFMEnterServerNtf, which gives their values on
// entering the server.
struct CLFRBonusPoolChangedNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 43;
  CORAL_FIELDS(
    (int64_t, bonus_pool)
    (int32_t, bonus_count)  // bonus fish caught towards the draw
  )
};

struct CLFRBonusWheelReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 44;
  using Ack = CLFRBonusWheelAck;
  CORAL_FIELDS()
};

// The prize is known only from this reply, as the request is empty. An item with id 0, sub-id 2
// and count 500 is 500 gold.
struct CLFRBonusWheelAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 45;
  CORAL_FIELDS(
    (int8_t, errcode)
    (CLFRItemInfo, item)
  )
};

struct CLFRAddEffectShadowNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 46;
  CORAL_FIELDS((int32_t, seat_id))
};

struct CLFRGunSwitchReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 48;
  using Ack = CLFRGunSwitchAck;
  CORAL_FIELDS(
    (int32_t, gun_id)  // a row of TFishGun
  )
};

// Does not repeat the gun_id, unlike the reply to a gun value change, so the requester must keep
// the id that it asked for until this arrives.
struct CLFRGunSwitchAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 49;
  CORAL_FIELDS((int8_t, errcode))
};

struct CLFRGunSwitchNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 50;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int32_t, gun_id)
  )
};

struct CLFRMultipleHitChangeReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 61;
  using Ack = CLFRMultipleHitChangeAck;
  CORAL_FIELDS((int32_t, value))
};

// Returns the value as the gun value reply does, but no notice with a seat_id goes with this pair.
struct CLFRMultipleHitChangeAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 62;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, value)
  )
};
// clang-format on

}  // namespace kxproto

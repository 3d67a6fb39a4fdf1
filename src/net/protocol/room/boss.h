// The world boss: its appearance, hits on it, its death and its ranking.
#pragma once

#include "net/protocol/room/item_info.h"
#include "net/protocol/room/room_records.h"
#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLFRBossHitAck;
struct CLFRBossRankAck;
struct CLFRBossNextAppearTimeAck;
struct CLFRBossSummonAck;
struct CLFRAcrossBossHitAck;

// clang-format off
struct CLFRBossAppearNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 28;
  CORAL_FIELDS((CLFRBossAppearInfo, boss_info))
};

struct CLFRBossHitReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 29;
  using Ack = CLFRBossHitAck;
  // Only the bullet is named. The seat is added in CLFRBossHitNtf, where the receivers need to
  // know whose bullet it was.
  CORAL_FIELDS((int32_t, bullet_id))
};

// The answer and CLFRBossHitNtf report the same kind of hit with different fields: energy_delta
// and errcode are found only here, seat_id and bullet_id only there.
struct CLFRBossHitAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 30;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int8_t, is_boom)  // non-zero when the hit paid out
    (int64_t, currency_delta)
    (int64_t, energy_delta)
  )
};

struct CLFRBossHitNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 31;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int32_t, bullet_id)
    (int8_t, is_boom)
    (int64_t, currency_delta)
  )
};

struct CLFRBossDefenceBloodChangedNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 32;
  CORAL_FIELDS(
    (int8_t, left_blood)  // per cent
  )
};

struct CLFRBossKilledNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 33;
  // item_length is an int8_t, which ends at 127, so the limit of 100 fits. Raising the limit
  // beyond 127 would need a wider count, and that changes the message.
  static constexpr int32_t kItemArrayMaxLength = 100;
  CORAL_FIELDS(
    (int32_t, rank)
    (int64_t, gain_currency)
    (int8_t, item_length)
    (std::vector<CLFRItemInfo>, item_array, Counted{self.item_length, kItemArrayMaxLength})
  )
};

struct CLFRBossRankReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 34;
  using Ack = CLFRBossRankAck;
  CORAL_FIELDS()
};

// Has the same fields as CLPFRankPlayerInfo in the platform module but is a type of its own, so a
// change to one does not reach the other.
struct CLFRBossRankPlayerInfo {
  CORAL_FIELDS(
    (int32_t, user_id)
    (std::string, nickname, MaxBytes{32})
    (int32_t, gender)
    (int32_t, head)
    (int32_t, head_frame)
    (int32_t, level)
    (int32_t, vip_level)
    (int64_t, rank_value)
  )
};

struct CLFRBossRankAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 35;
  static constexpr int32_t kRankRowsMaxLength = 100;
  // The rows are sorted, so a row's position gives its place: index 0 is the first. killer_user_id
  // is sent separately, so do not take the first row for the player who killed the boss.
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, rank_len)
    (std::vector<CLFRBossRankPlayerInfo>, rank_rows, Counted{self.rank_len, kRankRowsMaxLength})  // best first
    (int32_t, killer_user_id)
    (int32_t, boss_config_id)
  )
};

struct CLFRBossNextAppearTimeReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 63;
  using Ack = CLFRBossNextAppearTimeAck;
  CORAL_FIELDS()
};

struct CLFRBossNextAppearTimeAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 64;
  // Look at boss_id before timestamp, since 0 means that there is nothing to count down to. The
  // time is unsigned: subtracting a 32-bit clock of 1005 from a timestamp of 1000 wraps to
  // 4294967291 instead of giving -5, so compare the two first.
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, boss_id)  // 0 when none is due
    (uint32_t, timestamp)  // Unix seconds
  )
};

struct CLFRBossSummonReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 65;
  using Ack = CLFRBossSummonAck;
  CORAL_FIELDS((int32_t, boss_id))
};

struct CLFRBossSummonAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 66;
  CORAL_FIELDS((int8_t, errcode))
};

// A penetrating bullet touched the boss.
struct CLFRAcrossBossHitReq {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 76;
  using Ack = CLFRAcrossBossHitAck;
  CORAL_FIELDS((int32_t, bullet_id))
};

// currency_delta has another sense here than in CLFRBossHitAck: it is the charge, and the winnings
// are in win_currency. Code shared by both kinds of hit must not read the field alike. multiple is
// a uint8_t and ends at 255.
struct CLFRAcrossBossHitAck {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 77;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int64_t, currency_delta)  // the charge for the hit
    (int64_t, bind_currency_delta)
    (int8_t, is_boom)
    (int64_t, win_currency)
    (uint8_t, multiple)
    (int64_t, energy_delta)
  )
};

// Adds the seat and the bullet for the other players, and leaves out errcode and energy_delta,
// which stay in the answer to the shooter.
struct CLFRAcrossBossHitNtf {
  static constexpr uint16_t mid = kFishingRoomModule, pid = 78;
  CORAL_FIELDS(
    (int32_t, seat_id)
    (int32_t, bullet_id)
    (int64_t, currency_delta)
    (int64_t, bind_currency_delta)
    (int8_t, is_boom)
    (int64_t, win_currency)
    (uint8_t, multiple)
  )
};
// clang-format on

}  // namespace kxproto

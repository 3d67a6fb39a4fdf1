// The room's players have come, gone or changed. Scripts see these names, so their odd spellings stay.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/event.h"
#include "framework/core/msg_type.h"

namespace coral::msg_type {

CORAL_EVENT(ROOM_PLAYER_JOIN);
CORAL_EVENT(ROOM_PLAYER_LEAVE);
CORAL_EVENT(ROOM_PLAYER_CURRENCY_CHANGED);
CORAL_EVENT(ROOM_PLAYER_DIAMOND_CHANGED);
CORAL_EVENT(ROOM_GUN_ROTATION_CHANGED);
CORAL_EVENT(ROOM_PLAYER_GUNVALUE_CHANGED);
CORAL_EVENT(ROOM_PLAYER_USEITEM);
CORAL_EVENT(ROOM_PLAYER_SKILL);
CORAL_EVENT(ROOM_PLAYER_GUN_CHANGED);
CORAL_EVENT(ROOM_MATCH_OVER);
CORAL_EVENT(ROOM_MATCH_GAME_INTEGRAL);
CORAL_EVENT(ROOM_OTHER_USE_LAYER);
// NOLINTNEXTLINE(readability-identifier-naming): a bus event, upper case as the scripts spell them
inline constexpr std::string_view ROOM_ALL_PLAYER_SET_READY = "ROOM_ALL_PLAYER_SET_READY ";
CORAL_EVENT(ROOM_PLAYER_ACT);

}  // namespace coral::msg_type

namespace coral {

class RoomPlayer;
struct ItemUsingInfo;

struct PlayerJoined {
  static constexpr std::string_view kName = msg_type::ROOM_PLAYER_JOIN;
  CORAL_FIELDS((std::shared_ptr<RoomPlayer>, Player))
};

struct PlayerLeft {
  static constexpr std::string_view kName = msg_type::ROOM_PLAYER_LEAVE;
  CORAL_FIELDS((std::shared_ptr<RoomPlayer>, Player))
};

// Each of these is sent by the room player that changed.
struct RoomCurrencyChanged : ValueChange<int64_t> {
  static constexpr std::string_view kName = msg_type::ROOM_PLAYER_CURRENCY_CHANGED;
};
struct RoomDiamondChanged : ValueChange<int64_t> {
  static constexpr std::string_view kName = msg_type::ROOM_PLAYER_DIAMOND_CHANGED;
};
struct GunValueChanged : ValueChange<int64_t> {
  static constexpr std::string_view kName = msg_type::ROOM_PLAYER_GUNVALUE_CHANGED;
};
struct GameIntegralChanged : ValueChange<int32_t> {
  static constexpr std::string_view kName = msg_type::ROOM_MATCH_GAME_INTEGRAL;
};

// The seat is the server's, which the gun-change screen compares with its own.
struct GunChanged {
  static constexpr std::string_view kName = msg_type::ROOM_PLAYER_GUN_CHANGED;
  CORAL_FIELDS((int32_t, GunId)(int32_t, ClientSeat))
};

struct GunRotated {
  static constexpr std::string_view kName = msg_type::ROOM_GUN_ROTATION_CHANGED;
  CORAL_FIELDS((int32_t, ClientSeat)(std::shared_ptr<const std::vector<int32_t>>,
                                     Angle)(std::shared_ptr<const std::vector<int32_t>>, FishIdArray))
};

struct ItemUsed {
  static constexpr std::string_view kName = msg_type::ROOM_PLAYER_USEITEM;
  CORAL_FIELDS((std::shared_ptr<const ItemUsingInfo>, ItemInfo)(std::shared_ptr<RoomPlayer>, Player))
};

// Another player fired the laser.
struct OtherUsedLaser {
  static constexpr std::string_view kName = msg_type::ROOM_OTHER_USE_LAYER;
  CORAL_FIELDS((std::shared_ptr<RoomPlayer>, Player)(int32_t, Angle))
};

}  // namespace coral

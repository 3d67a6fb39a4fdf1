// The room's wheels and its treasure game. Scripts see these names, so their odd spellings stay.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/event.h"
#include "framework/core/msg_type.h"

namespace coral::msg_type {

// Names the events of the wheels and the treasure game and gives them typed content. A struct's
// kName ties it to one of these names, and its CORAL_FIELDS list what a listener can read, while
// ROOM_BONUS_WHEEL_ACK is declared here as a name alone.
CORAL_EVENT(ROOM_FISH_WHEEL1);
CORAL_EVENT(ROOM_FISH_WHEEL2);
CORAL_EVENT(ROOM_FISH_WHEEL3);
CORAL_EVENT(ROOM_BONUS_WHEEL_ACK);
CORAL_EVENT(ROOM_TREASURE_GAME_ENTER);
CORAL_EVENT(ROOM_ENTER_TREASURE_OHTER_PLAYER);
CORAL_EVENT(ROOM_EXIT_TREASURE_OHTER_PLAYER);
CORAL_EVENT(ROOM_STAY_IN_TREASURE_GAME_SEAT);
CORAL_EVENT(ROOM_HORN_WHEEL_RESULT_SHOW);

}  // namespace coral::msg_type

namespace coral {

// Declarations are enough, as the structs below hold both types only behind shared pointers.
class RoomPlayer;
struct ItemInfo;

// The wheels' notices are the content of their events.
struct FishWheel1 {
  static constexpr std::string_view kName = msg_type::ROOM_FISH_WHEEL1;
  CORAL_FIELDS((int32_t, ConfigId)(int32_t, Multiple)(int64_t, DeltaCurrency)(std::shared_ptr<RoomPlayer>, Player))
};

// The delta comes before the multiple here, the other way round from FishWheel1, so values listed
// by position cannot be carried over from one to the other.
struct FishWheel2 {
  static constexpr std::string_view kName = msg_type::ROOM_FISH_WHEEL2;
  CORAL_FIELDS((int32_t, ConfigId)(int64_t, DeltaCurrency)(int32_t, Multiple)(int32_t,
                                                                              Degree)(std::shared_ptr<RoomPlayer>,
                                                                                      Player))
};

struct FishWheel3 {
  static constexpr std::string_view kName = msg_type::ROOM_FISH_WHEEL3;
  CORAL_FIELDS((int32_t, ConfigId)(int64_t, DeltaCurrency)(int32_t, Multiple)(int64_t,
                                                                              GunValue)(std::shared_ptr<RoomPlayer>,
                                                                                        Player))
};

// The scripts read the delta and the items under two names each.
struct HornWheelResult {
  static constexpr std::string_view kName = msg_type::ROOM_HORN_WHEEL_RESULT_SHOW;
  // Delta stands for CurrencyDelta and ItemList for Items, so a sender has to fill both of a pair
  // with the same value.
  CORAL_FIELDS((int32_t, SeatId)(int32_t, Multiple)(int64_t, CurrencyDelta)(
      std::shared_ptr<const std::vector<ItemInfo>>, Items)(int64_t, Delta)(std::shared_ptr<const std::vector<ItemInfo>>,
                                                                           ItemList))
};

struct TreasureGameEntered {
  static constexpr std::string_view kName = msg_type::ROOM_TREASURE_GAME_ENTER;
  // The list is shared and const: listeners read the same one and cannot change it for each other.
  CORAL_FIELDS((std::shared_ptr<const std::vector<int8_t>>, TreasureObjArr))
};

// By the client seat.
struct TreasureSeatTaken {
  static constexpr std::string_view kName = msg_type::ROOM_STAY_IN_TREASURE_GAME_SEAT;
  // A server seat has to be converted first: with the own player at server seat 2, server seat 3
  // is 1 here.
  CORAL_FIELDS((int32_t, SeatId))
};

struct OtherEnteredTreasure {
  static constexpr std::string_view kName = msg_type::ROOM_ENTER_TREASURE_OHTER_PLAYER;
  CORAL_FIELDS((std::shared_ptr<RoomPlayer>, Player))
};

struct OtherLeftTreasure {
  static constexpr std::string_view kName = msg_type::ROOM_EXIT_TREASURE_OHTER_PLAYER;
  // Multiple is 64 bits wide here, unlike the 32 bits of the wheels' events.
  CORAL_FIELDS((std::shared_ptr<RoomPlayer>, Player)(int64_t, WinCurrency)(int64_t, Multiple))
};

}  // namespace coral

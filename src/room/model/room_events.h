// The room's switches and effects. Scripts see these names, so their odd spellings stay.
#pragma once

#include <string>

#include "framework/core/event.h"
#include "framework/core/msg_type.h"

namespace coral::msg_type {

CORAL_EVENT(ROOM_BONUS_POOL_CHANGED);
CORAL_EVENT(ROOM_SWITCHBACKGROUND_NTF);
CORAL_EVENT(ROOM_TRYGET_RELIEF);
CORAL_EVENT(ROOM_FISH_TALK);
CORAL_EVENT(ROOM_AUTO_FIRE_CHANGE);
CORAL_EVENT(ROOM_PENETRATE_FIRE_CHANGE);
CORAL_EVENT(ROOM_TRY_USE_LASER);
CORAL_EVENT(ROOM_TRY_USE_LASER_SUCCESS);
CORAL_EVENT(ROOM_SET_BG_COLOR);
CORAL_EVENT(ROOM_PLAY_LASER_UI);
CORAL_EVENT(ROOM_PLAYER_CLOSE_ITEM_AUTO_USE);
CORAL_EVENT(ROOM_FORCE_CANCEL_ALL_STATE);

}  // namespace coral::msg_type

namespace coral {

class Node;

// Raised by the seat (when it stops firing by itself) or by the room screen's switch.
struct AutoFireChanged {
  static constexpr std::string_view kName = msg_type::ROOM_AUTO_FIRE_CHANGE;
  // NOLINTNEXTLINE(readability-identifier-naming): a record's field, read by its name
  CORAL_FIELDS((bool, Auto))
};

struct PenetrateFireChanged {
  static constexpr std::string_view kName = msg_type::ROOM_PENETRATE_FIRE_CHANGE;
  CORAL_FIELDS((bool, Penetrate))
};

// 1 opens the relief, anything else closes it.
struct ReliefWanted {
  static constexpr std::string_view kName = msg_type::ROOM_TRYGET_RELIEF;
  CORAL_FIELDS((int32_t, isOpen))
};

struct BackgroundDarkened {
  static constexpr std::string_view kName = msg_type::ROOM_SET_BG_COLOR;
  CORAL_FIELDS((bool, Dark))
};

// A fish says something for a while; the fish is its node.
struct FishTalked {
  static constexpr std::string_view kName = msg_type::ROOM_FISH_TALK;
  CORAL_FIELDS((Ref<Node>, Fish)(std::string, Talk)(float, Time))
};

}  // namespace coral

// The room's bullets have come, changed or gone. Scripts see these names, so their odd spellings stay.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/event.h"
#include "framework/core/msg_type.h"

namespace coral::msg_type {

CORAL_EVENT(ROOM_BULLET_CREATE);
CORAL_EVENT(ROOM_BULLET_DESTROY);
CORAL_EVENT(ROOM_BULLET_UPDATE_INFO);
CORAL_EVENT(ROOM_MATCH_BULLETS_LEFT);
CORAL_EVENT(ROOM_PENETRATE_CREATE_WEB);

}  // namespace coral::msg_type

namespace coral {

class RoomBullet;
class RoomPlayer;

struct BulletCreated {
  static constexpr std::string_view kName = msg_type::ROOM_BULLET_CREATE;
  CORAL_FIELDS((std::shared_ptr<RoomBullet>, Bullet)(std::shared_ptr<RoomPlayer>, Player))
};

struct BulletDestroyed {
  static constexpr std::string_view kName = msg_type::ROOM_BULLET_DESTROY;
  CORAL_FIELDS((std::shared_ptr<RoomBullet>, Bullet)(bool, IsShowNet))
};

// The server gave the bullet the number it is known by.
struct BulletRenumbered {
  static constexpr std::string_view kName = msg_type::ROOM_BULLET_UPDATE_INFO;
  CORAL_FIELDS((std::shared_ptr<RoomBullet>, Bullet)(int32_t, NewBulletId))
};

// A piercing bullet passed through a fish and casts its net there.
struct PenetratingWeb {
  static constexpr std::string_view kName = msg_type::ROOM_PENETRATE_CREATE_WEB;
  CORAL_FIELDS((std::shared_ptr<RoomBullet>, Bullet)(bool, IsShowNet))
};

// The sender is the room player.
struct MatchBulletsLeft : ValueChange<int32_t> {
  static constexpr std::string_view kName = msg_type::ROOM_MATCH_BULLETS_LEFT;
};

}  // namespace coral

// What a room's entry and get-ready replies leave behind, for tests and benchmarks that stand up a room without a
// server: the first room type, the fishing scene, bullets at their base speed, the own player on server seat 0 and
// signed in with a profile of its own.
#pragma once

#include <cstdint>
#include <memory>

#include "account/game_player.h"
#include "framework/core/sys_defines.h"
#include "net/protocol/room/login_reply.h"
#include "room/model/seat_helper.h"

namespace coral::test {

inline void SitInTheFirstRoom() {
  Sys().RoomConfigID = 1;
  Sys().SceneType = EnumSceneType::FishScene;
  Sys().IsInFishingGame = true;
  Sys().NormalBulletSpeedRate = 1;
  Sys().PenetrateBulletSpeedRate = 1;
  SeatHelper::SetMyServerSeatPosition(0);
}

inline std::shared_ptr<GamePlayer> SignedInProfile(int32_t user_id, int64_t currency) {
  KXPROTO::CLGTLoginAck login{};
  login.user_id = user_id;
  login.currency = currency;
  return std::make_shared<GamePlayer>(login);
}

}  // namespace coral::test

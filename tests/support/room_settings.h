// What a room's entry and get-ready replies leave behind, for tests and benchmarks that stand up a room without a
// server: the first room type, the fishing scene, bullets at their base speed and the own player signed in with a
// profile of its own (a new room model seats the own player at server seat 0 until its join says otherwise).
#pragma once

#include <cstdint>
#include <memory>

#include "account/game_player.h"
#include "base/clock.h"
#include "base/singleton.h"
#include "framework/core/sys_defines.h"
#include "tests/support/profile/signed_in_profile.h"

namespace coral::test {

inline void SitInTheFirstRoom() {
  Sys().room_config_id = 1;
  Sys().scene_type = EnumSceneType::FishScene;
  Sys().is_in_fishing_game = true;
  Sys().normal_bullet_speed_rate = 1;
  Sys().penetrate_bullet_speed_rate = 1;
}

// Owns what a room stood up without a client sets in the process's singletons (the room's settings in Sys(), the
// server's clock, the services and the tables) and the clock it installs, and ends them as it goes, so that a program
// that stands up one room after another starts each from nothing, as ctest's one test a process does. Declared before
// the room's model and controller, so that they go first, and after the clock, which outlives it.
class RoomSingletons {
 public:
  RoomSingletons() = default;
  RoomSingletons(const RoomSingletons&) = delete;
  RoomSingletons& operator=(const RoomSingletons&) = delete;
  ~RoomSingletons() {
    ShutDownSingletons();
    Clock::Install(nullptr);
  }
};

}  // namespace coral::test

// Flows inside the fishing room: quick play from the lobby, the own seat, the fish in the sea and the server's view
// of the player, shared by the room's flow tests.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "account/game_player.h"
#include "engine/screen.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "room/model/fishing_room_module.h"
#include "room/scene/fish_base.h"
#include "room/scene/fish_spawn.h"
#include "room/scene/fishing_site_ctrl.h"
#include "room/scene/room_links.h"
#include "room/screens/fish_room_players_property.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"

namespace coral::test {

class RoomFlow : public FlowTest {
 public:
  static FishingRoomModule& Room() {
    FishingRoomModule* module = RoomModuleOrNull();
    if (!module) throw Stuck("not in a room");
    return *module;
  }

  // From the lobby by quick play, until the own seat stands with its cannon.
  FishingSiteCtrl& EnterRoom() {
    Tap("btnQuickPlay");
    AwaitScreen(enum_ui_type::FishingCommonUI);
    Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
    Await("the own player in the room", [&] { return RoomModuleOrNull() && Room().Playerself() != nullptr; });
    auto& players = Find("fishRoomPlayersProperty").Require<FishRoomPlayersProperty>();
    const int32_t seat = Room().Playerself()->GetClientSeat();
    Await("the own seat", [&] {
      FishingSiteCtrl* own = players.GetSiteCtrlBySiteId(seat);
      return own && own->GetCannoCtrl(0) != nullptr;
    });
    return *players.GetSiteCtrlBySiteId(seat);
  }

  // The seat panel's area of the own seat, as the room screen names it.
  static std::string OwnArea() { return "site" + std::to_string(Room().Playerself()->GetClientSeat()); }

  // The live fish nearest the middle of the upper sea, as a screen point; the middle of the sea when there is none.
  static Vec2 AFish() {
    const Vec2 size = screen::Size();
    Vec2 best(size.x / 2, size.y * 0.6f);
    float nearest = 1e9f;
    for (const Ref<FishBase>& fish : FishSpawn::Instance()->FishList()) {
      if (!fish || !fish->IsValid() || !fish->GetNode().ActiveInHierarchy()) continue;
      const Vec2 at = screen::FromWorld(Vec2(fish->GetNode().Position()));
      if (at.x < 200 || at.x > size.x - 200 || at.y < 300 || at.y > size.y - 150) continue;
      const float far = std::abs(at.x - size.x / 2);
      if (far < nearest) nearest = far, best = at;
    }
    return best;
  }

  // Every coin of the seat agrees with the server, in the model and on the panel.
  void AwaitGoldSettled() {
    Await("the coins to settle with the server", [&] {
      const RoomPlayerPtr self = Room().Playerself();
      return self && self->currency == Server().Player().gold &&
             Text(OwnArea() + "/txtGold") == std::to_string(self->currency);
    });
    EXPECT_EQ(Player().currency, Server().Player().gold);
  }
};

}  // namespace coral::test

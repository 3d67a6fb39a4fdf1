// The room screen's own flows against the sandbox: into a room of a chosen row, the seat's balances and the effects
// still playing, so that each flow can end with the seat showing the server's balances.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/game_player.h"
#include "account/login_module.h"
#include "account/net_controller.h"
#include "content/tables/fish_tables.h"
#include "content/tables/item_info.h"
#include "engine/screen.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "framework/core/message_center.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "room/model/fishing_room_module.h"
#include "room/scene/fish_base.h"
#include "room/scene/fish_spawn.h"
#include "room/scene/room_links.h"
#include "room/screens/fishing_common_ui.h"
#include "room/screens/image_coin_eff.h"
#include "sandbox/features/fishing_room.h"
#include "sandbox/sandbox.h"
#include "tests/room/screens/room_flow.h"

namespace coral::test {

class RoomScreen : public RoomFlow {
 public:
  static constexpr double kCatchTimeout = 120;
  static constexpr int32_t kNoSuchFishId = 99'999;
  static constexpr int32_t kKillerWhale = 28;

  // Into the room of that row, as the room list would take the player there.
  void EnterRoom(int32_t config_id) {
    EnterLobby();
    Server().Get<sandbox::FishingRoomFeature>().SetRobotsComing(false);
    Sys().site_id = 1;
    Sys().room_config_id = config_id;
    Login().AccessServiceReq(1, EnumAccessServiceType::JoinGame,
                             [](const std::string&) { Net().SendEnterSiteReq(Sys().site_id, -1, -1, -1); });
    AwaitScreen(enum_ui_type::FishingCommonUI);
    Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
    Await("the own seat", [&] {
      const FishingRoomModule* module = RoomModuleOrNull();
      return module && module->Playerself() && Shown(OwnArea() + "/PlayerData");
    });
  }

  std::string SeatGold() const { return Text(OwnArea() + "/txtGold"); }
  std::string SeatDiamonds() const { return Text(OwnArea() + "/txtDiamond"); }
  // Coins of showers still on their way.
  size_t CoinsInFlight() const {
    size_t flying = 0;
    for (const Ref<Node>& coin : Find("FishingCommonUI/down").Children()) {
      if (coin->ActiveSelf() && coin->Get<ImageCoinEff>()) ++flying;
    }
    return flying;
  }
  void AwaitEffectsOver() {
    Await("the coins to land", [&] { return CoinsInFlight() == 0; });
    Pass(1);
  }
  void ExpectSeatShowsTheServersBalance() {
    Await("the seat to agree with the server", [&] {
      return SeatGold() == std::to_string(Server().Player().gold) &&
             SeatDiamonds() == std::to_string(Server().Player().diamonds);
    });
  }
  // The toast's text, once it has gone.
  std::string Toast() {
    constexpr double kToastSeconds = 5.1;
    std::string shown = Text("popupTipsUI(Clone)/TipsFont");
    Pass(kToastSeconds);
    return shown;
  }
  float Fill(std::string_view button) const {
    return Find(std::string(button) + "/imgFill").Require<ui::Image>().FillAmount();
  }
  // How many item uses the server has heard.
  size_t Uses();
  void AimAtAFish() { MovePointer(AFish()); }

  FishingCommonUI& Screen() const { return Find("FishingCommonUI").Require<FishingCommonUI>(); }
};

}  // namespace coral::test

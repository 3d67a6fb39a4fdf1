// The start shortcut in the running client, against the sandbox: a guest signed in for the chosen game group, with no
// update and no login screen on the way, and the hall's screens read from the packed content.
#include "tools/start/simulate_hall.h"

#include <gtest/gtest.h>

#include "account/game_player.h"
#include "account/login_module.h"
#include "account/third_data_module.h"
#include "app/client.h"
#include "content/assets/res_manager.h"
#include "framework/core/base_module.h"
#include "framework/core/module_manager.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/hot_update_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/core/ui_types/wait_response_ui.h"
#include "framework/ui/common_module.h"
#include "framework/ui/dialogs/message_box_module.h"
#include "framework/ui/game_controller.h"
#include "net/protocol/room/gate.h"
#include "platform/platform.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"
#include "tests/support/folders.h"

namespace coral {
namespace {

// Stands in for the fishing modules, which only the fishing group loads.
class FishingProbeModule final : public BaseModule {};

class StartShortcut : public test::FlowTest {
 protected:
  StartShortcut() {
    Modules().SetLaunchList(ModuleManager::ListOf<LoginModule, MessageBoxModule, CommonModule, ThirdDataModule>(),
                            ModuleManager::ListOf<FishingProbeModule>());
  }

  // What the build's packer made, which the sandbox serves too.
  static SimulateHall& Start(int group) {
    return SimulateHall::StartIn(SimulateHall::kScene, group, test::BuildFolder() / "content");
  }

  bool SignedIn() const {
    const GameController* controller = GameController::Existing();
    return controller && controller->player;
  }

  // Until the server has the join of the group, and its reply has come back.
  void AwaitJoined(int group) {
    Await("the join of the group", [&] { return SignedIn() && Sys().site_id == group; });
    StepFrames(2);
  }

  void ExpectNoUpdateAndNoLoginScreen() {
    EXPECT_FALSE(IsOpen(enum_ui_type::HotUpdateUI));
    EXPECT_FALSE(IsOpen(enum_ui_type::LoginUI));
    EXPECT_FALSE(IsOpen(enum_ui_type::LoadingUI));
    EXPECT_TRUE(Server().Content().Received("ab_file_list").empty());
  }
};

TEST_F(StartShortcut, SignsInAGuestForTheFishingGroupWithItsModules) {
  // The wait screen lives in the hall's archives; it shows while the join is unanswered.
  Server().Hold<kxproto::CLGTAccessServiceReq>();
  Start(SysDefines::kGroupIdFish);
  AwaitScreen(enum_ui_type::WaitResponseUI);
  // It fades in, so that a quick reply makes nothing flash: the picture is taken once it shows.
  Pass(1);
  Screenshot("WaitResponseUI");
  Server().Release<kxproto::CLGTAccessServiceReq>();
  AwaitJoined(SysDefines::kGroupIdFish);
  Await("the wait screen to close", [&] { return !IsOpen(enum_ui_type::WaitResponseUI); });

  EXPECT_TRUE(Sys().is_game_editor);
  EXPECT_EQ(Sys().platform, 2U);
  EXPECT_EQ(Platform::Get().Prefs().GetInt("LastLoginType", 0), 1);
  EXPECT_EQ(Player().user_id, Server().Player().user_id);
  EXPECT_NE(Modules().Get<LoginModule>(), nullptr);
  EXPECT_NE(Modules().Get<FishingProbeModule>(), nullptr);
  // The tables came with the package that the web API named.
  EXPECT_EQ(Server().Web().Received("client.get.download.url").size(), 1U);
  EXPECT_EQ(Server().Content().Received("config.pkg").size(), 1U);
  const auto joins = Server().Received<kxproto::CLGTAccessServiceReq>();
  ASSERT_EQ(joins.size(), 1U);
  EXPECT_EQ(joins[0].group_id, SysDefines::kGroupIdFish);
  EXPECT_EQ(joins[0].action, 1);
  // The join builds the contexts anew; the hall's archives stay open to what has not been loaded yet.
  EXPECT_NE(Resources().LoadPrefab("UIPrefab/SettingUI"), nullptr);
  ExpectNoUpdateAndNoLoginScreen();
}

TEST_F(StartShortcut, AnotherGroupGetsNoFishingModules) {
  constexpr int kOtherGroup = 2;
  Start(kOtherGroup);
  AwaitJoined(kOtherGroup);

  EXPECT_EQ(Sys().game_group_id, kOtherGroup);
  EXPECT_NE(Modules().Get<LoginModule>(), nullptr);
  EXPECT_EQ(Modules().Get<FishingProbeModule>(), nullptr);
  ExpectNoUpdateAndNoLoginScreen();
}

TEST_F(StartShortcut, ARefusedContentAddressEndsTheChain) {
  test::ExpectError("维护中");
  Server().Web().Refuse("client.get.download.url", "维护中");
  Start(SysDefines::kGroupIdFish);
  Await("the answer", [&] { return !Server().Web().Received("client.get.download.url").empty(); });
  Pass(3);

  EXPECT_EQ(Modules().Get<LoginModule>(), nullptr);
  EXPECT_TRUE(Server().Web().Received("client.get.gate.connection").empty());
  EXPECT_TRUE(Server().Content().Received("config.pkg").empty());
  EXPECT_FALSE(SignedIn());
  ExpectNoUpdateAndNoLoginScreen();
}

}  // namespace
}  // namespace coral

// The hall's screens at every shape of window the game fills: the login, the lobby, the shop and the welfare centre
// reach the window's edges, and every button a player reaches at 16:9 is on the screen and takes a tap.
#include <gtest/gtest.h>

#include "framework/core/ui_types/login_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/recharge_ui.h"
#include "framework/core/ui_types/welfare_ui.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/ui_manager.h"
#include "tests/harness/flow/flow_test.h"

namespace coral::test {
namespace {

class EveryShape : public FlowTest {
 protected:
  static const Node& Open(UIType type) { return UI().GetUI<BaseUI>(type)->GetNode(); }
};

TEST_F(EveryShape, TheLoginLobbyShopAndWelfareCentreFillTheWindowAndKeepTheirButtons) {
  Launch();
  AwaitScreen(EnumUIType::LoginUI, 60);
  Pass(1);
  LookAtEveryShape(Open(EnumUIType::LoginUI), "LoginUI");
  Restart();
  EnterLobby();
  LookAtEveryShape(Open(EnumUIType::MainUI), "MainUI");
  Tap("CoinShowButton");
  AwaitScreen(EnumUIType::RechargeUI);
  Await("the shop's cells", [&] { return Find("RechargeUI/Content").ChildCount() > 0; });
  LookAtEveryShape(Open(EnumUIType::RechargeUI), "RechargeUI");
  Tap("RechargeUI/btnRelease");
  Await("the shop to close", [&] { return !IsOpen(EnumUIType::RechargeUI); });
  Pass(1);
  Tap("btnWelfare");
  AwaitScreen(EnumUIType::WelfareUI);
  LookAtEveryShape(Open(EnumUIType::WelfareUI), "WelfareUI");
}

}  // namespace
}  // namespace coral::test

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
  AwaitScreen(enum_ui_type::LoginUI, 60);
  Pass(1);
  LookAtEveryShape(Open(enum_ui_type::LoginUI), "LoginUI");
  Restart();
  EnterLobby();
  LookAtEveryShape(Open(enum_ui_type::MainUI), "MainUI");
  Tap("CoinShowButton");
  AwaitScreen(enum_ui_type::RechargeUI);
  Await("the shop's cells", [&] { return Find("RechargeUI/Content").ChildCount() > 0; });
  LookAtEveryShape(Open(enum_ui_type::RechargeUI), "RechargeUI");
  Tap("RechargeUI/btnRelease");
  Await("the shop to close", [&] { return !IsOpen(enum_ui_type::RechargeUI); });
  Pass(1);
  Tap("btnWelfare");
  AwaitScreen(enum_ui_type::WelfareUI);
  LookAtEveryShape(Open(enum_ui_type::WelfareUI), "WelfareUI");
}

}  // namespace
}  // namespace coral::test

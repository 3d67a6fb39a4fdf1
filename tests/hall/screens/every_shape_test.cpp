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

// A tablet opens the lobby at 4:3: the player's strip shrinks about its corner, clear of the buttons beside it, and
// stands at its full size again once the window is as wide as 16:9.
TEST_F(EveryShape, TheLobbyOpenedAtFourToThreeKeepsThePlayersStripClearAndGrowsWithTheWindow) {
  ResizeWindow(1024, 768);
  EnterLobby();
  Screenshot("MainUI_opened_at_1024x768");
  const Rect strip = WorldRect(Find("TopUI/Details"));
  const Rect pig = WorldRect(Find("btnWelfarePig"));
  EXPECT_LT(strip.x + strip.width, pig.x) << "the player's strip reaches under the golden pig's button";
  EXPECT_FALSE(WorldRect(Find("DiamondShowButton")).Overlaps(pig));
  EXPECT_TRUE(CanTap(Find("btnWelfarePig")));

  ResizeWindow(1920, 1080);
  Pass(0.5);
  Screenshot("MainUI_widened_to_1920x1080");
  constexpr float kStripWidth = 11.2f;  // its 1120 canvas units, in world units
  EXPECT_NEAR(WorldRect(Find("TopUI/Details")).width, kStripWidth, 0.01f);
}

}  // namespace
}  // namespace coral::test

// The hall's screens at every shape of window the game fills: the login, the lobby, the shop, the welfare centre, the
// bag, the mail, the rankings and the settings reach the window's edges, and every button a player reaches at 16:9 is
// on the screen and takes a tap.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "base/format.h"
#include "engine/screen.h"
#include "framework/core/ui_types/knapsack_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/core/ui_types/mail_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/notice_ui.h"
#include "framework/core/ui_types/rank_ui.h"
#include "framework/core/ui_types/recharge_ui.h"
#include "framework/core/ui_types/setting_ui.h"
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

// The sign-in buttons on a 4:3 tablet with a notch and on phones with one stand apart and whole in the safe area, and
// the guest's takes its tap: at 1024 by 768 with a notch they lay over one another.
TEST_F(EveryShape, TheSignInButtonsStandApartInTheSafeAreaOfEveryShape) {
  const screen::Insets notch{.left = kNotch, .top = kCorner, .right = kCorner, .bottom = kCorner};
  const std::pair<WindowShape, screen::Insets> shapes[] = {
      {{1024, 768}, notch}, {{1024, 768}, {}}, {{1280, 720}, notch}, {{2400, 1080}, notch}, {{1024, 768}, notch}};
  Launch();
  AwaitScreen(enum_ui_type::LoginUI, 60);
  Pass(1);
  const char* const buttons[] = {"btnWeiXinStart", "btnPhoneStart", "btnStartGame"};
  constexpr float kSignInWidth = 4.4f;  // its 440 canvas units, in world units
  for (const auto& [shape, insets] : shapes) {
    const std::string name = ShapeWindow("LoginUI_buttons", shape, insets);
    SCOPED_TRACE(name);
    Screenshot(name);
    const Rect safe = SafeAreaInWorld();
    const float left = safe.x;
    const float right = safe.x + safe.width;
    for (size_t i = 0; i < std::size(buttons); ++i) {
      const Rect rect = WorldRect(Find(buttons[i]));
      EXPECT_TRUE(rect.x >= left && rect.x + rect.width <= right) << buttons[i] << " runs into the insets";
      EXPECT_TRUE(CanTap(Find(buttons[i]))) << buttons[i];
      if (i + 1 < std::size(buttons)) {
        EXPECT_LT(rect.x + rect.width, WorldRect(Find(buttons[i + 1])).x) << buttons[i] << " lies over the next";
      }
    }
    // Shrunk only where the row must be, and then all alike.
    const float width = WorldRect(Find(buttons[0])).width;
    EXPECT_NEAR(WorldRect(Find(buttons[2])).width, width, 0.01f);
    if (insets.left == 0 || shape.width * 9 >= shape.height * 16) {
      EXPECT_NEAR(width, kSignInWidth, 0.01f);
    }
  }
  Tap("btnStartGame");
  AwaitScreen(enum_ui_type::MainUI, 60);
  screen::SetSafeArea({});
  ResizeWindow(1920, 1080);
}

// The bag, the mail, the rankings and the settings, each opened from the lobby as the player does, keep their buttons
// on the screen, clear of each other, at every shape.
TEST_F(EveryShape, TheBagMailRankingsAndSettingsKeepTheirButtons) {
  EnterLobby();
  const auto look_at = [&](std::string_view button, UIType type, std::string_view name) {
    Tap(button);
    AwaitScreen(type);
    Pass(1);
    LookAtEveryShape(Open(type), name);
    UI().CloseUI(type);
    Await("the screen to close", [&] { return !IsOpen(type); });
    Pass(0.5);
  };
  look_at("btnGoods", enum_ui_type::KnapsackUI, "KnapsackUI");
  look_at("btnMail", enum_ui_type::MailUI, "MailUI");
  look_at("btnRank", enum_ui_type::RankUI, "RankUI");
  look_at("btnSetting", enum_ui_type::SettingUI, "SettingUI");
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

// The lobby's left column stands at its corner of the safe area, 40 units in from its left and 200 below its top, on
// a phone with a notch and rounded corners that the lobby opens on, and at every shape the window takes after that:
// where insets leave too little height it shrinks about that corner, and it grows back once they are gone.
TEST_F(EveryShape, TheLobbysLeftColumnKeepsItsCornerOfTheSafeAreaAtEveryShape) {
  const screen::Insets phone{.left = kNotch, .top = kCorner, .right = kCorner, .bottom = kCorner};
  const auto look_at = [&](const WindowShape& shape, screen::Insets insets, const std::string& picture) {
    SCOPED_TRACE(picture);
    screen::SetSafeArea(insets);
    ResizeWindow(shape.width, shape.height);
    Pass(0.5);
    Screenshot(picture);
    // The safe area's top left, in world units from the middle, y up.
    const Rect safe = SafeAreaInWorld();
    const float left = safe.x;
    const float top = safe.y + safe.height;
    constexpr float kSlack = 0.01f;  // one canvas unit
    const Rect first = WorldRect(Find("btnFirstCharge"));
    EXPECT_NEAR(first.x, left + 0.4f, kSlack) << "the column stands off its left";
    EXPECT_NEAR(first.y + first.height, top - 2.0f, kSlack) << "the column stands off its top";
    // The column's buttons, one below the other at its left, above the lower row (200 units from the bottom).
    const Rect last = WorldRect(Find("btnBindPhone"));
    EXPECT_NEAR(last.x, first.x, kSlack);
    EXPECT_GE(last.y, safe.y + 2.0f - kSlack) << "the column reaches the lower row";
    // Drawn over the sea, which hides what lies under it.
    EXPECT_GT(Find("btnFirstCharge").DrawingPlace(), Find("MainBg").DrawingPlace())
        << "the column is drawn under the sea";
    EXPECT_TRUE(CanTap(Find("btnFirstCharge")));
    EXPECT_TRUE(CanTap(Find("btnBindPhone")));
  };

  Launch();
  AwaitScreen(enum_ui_type::LoginUI, 60);
  screen::SetSafeArea(phone);
  ResizeWindow(2400, 1080);
  Tap("btnStartGame");
  AwaitScreen(enum_ui_type::MainUI, 60);
  Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
  if (IsOpen(enum_ui_type::NoticeUI)) {
    Tap("NoticeUI/btnRelease");
    Await("the announcement to close", [&] { return !IsOpen(enum_ui_type::NoticeUI); });
  }
  Pass(1);
  look_at({2400, 1080}, phone, "MainUI_opened_at_2400x1080_insets");
  for (const WindowShape& shape : kShapes) {
    look_at(shape, {}, Format("MainUI_column_{0}x{1}", shape.width, shape.height));
  }
  for (const WindowShape& shape : kShapesWithInsets) {
    look_at(shape, phone, Format("MainUI_column_{0}x{1}_insets", shape.width, shape.height));
  }
  screen::SetSafeArea({});
  ResizeWindow(1920, 1080);
}

}  // namespace
}  // namespace coral::test

// The VIP screens by real taps from the lobby: the ladder's pages, the level-up congratulation and the wheel, which
// stops on the segment that the server chose.
#include <cmath>

#include "content/tables/progress_tables.h"
#include "engine/widgets/image.h"
#include "framework/core/ui_types/award_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/core/ui_types/recharge_ui.h"
#include "framework/core/ui_types/vip_level_up_ui.h"
#include "framework/core/ui_types/vip_lottery.h"
#include "framework/core/ui_types/vip_privilege_ui.h"
#include "framework/ui/vorn_helper.h"
#include "net/protocol/platform/welfare.h"
#include "sandbox/ledger.h"
#include "sandbox/roster.h"
#include "tests/activities/activity_flow.h"

namespace coral {
namespace {

class Vip : public test::ActivityFlow {
 protected:
  Node& Ladder(std::string_view path) { return In("VIPPrivilegeUI", path); }
  int VisibleRows() {
    int shown = 0;
    for (const Ref<Node>& row : Ladder("LayoutPrivilege").Children()) shown += row->ActiveSelf() ? 1 : 0;
    return shown;
  }
};

TEST_F(Vip, ANewPlayerStartsOnTheFirstLevelAndTurnsThePages) {
  sandbox::Account& newcomer = Server().GetRoster().Newcomer();
  newcomer.vip_level = 0;
  newcomer.vip_exp = 2;
  ToScreen("btnVip", enum_ui_type::VIPPrivilegeUI);
  EXPECT_EQ(Text(Ladder("TextVIPLevelTitle").Path()), "VIP1");
  EXPECT_FALSE(Shown(Ladder("btnLeft").Path()));
  EXPECT_TRUE(Ladder("LockFlag").ActiveInHierarchy());
  EXPECT_EQ(Text(Ladder("TextVIPRechargeTotal").Path()), "(累积充值6元）");
  EXPECT_EQ(VisibleRows(), 6);
  // The player's own way up: 2 of the 6 that VIP 1 needs.
  EXPECT_FLOAT_EQ(Ladder("imgFill").Require<ui::Image>().FillAmount(), 2.0f / 6.0f);
  EXPECT_NE(Text(Ladder("TextVIPRechargeNeed").Path()).find(">4<"), std::string::npos);
  EXPECT_EQ(Ladder("CannoRoot").ChildCount(), 1);
  EXPECT_EQ(Text(Ladder("TextCannoName").Path()), "碧波炮");
  Screenshot("VIPPrivilegeUI_first");

  // VIP 3 has five privileges: the sixth row hides and is kept.
  Tap(Ladder("btnRight"));
  Pass(kClickLockSeconds);
  Tap(Ladder("btnRight"));
  EXPECT_EQ(Text(Ladder("TextVIPLevelTitle").Path()), "VIP3");
  EXPECT_EQ(VisibleRows(), 5);
  EXPECT_EQ(Ladder("LayoutPrivilege").ChildCount(), 6);
  EXPECT_EQ(Ladder("CannoRoot").ChildCount(), 1);

  // An icon's explanation shows above it and goes a second after the last tap.
  Tap(Ladder("LayoutSkill").ChildAt(0));
  Node& tips = Ladder("explainTips(Clone)");
  EXPECT_TRUE(tips.ActiveInHierarchy());
  // The first icon lies near its panel's left edge, and its tip stays on that panel all the same.
  Step();
  const Rect tip = WorldRect(tips);
  const Rect page = WorldRect(Ladder("Privileges"));
  EXPECT_GE(tip.x, page.x);
  EXPECT_LE(tip.x + tip.width, page.x + page.width);
  EXPECT_GT(tip.y, WorldRect(Ladder("LayoutSkill").ChildAt(0)).y);
  Screenshot("VIPPrivilegeUI_tip");
  Pass(0.6);
  Tap(Ladder("LayoutSkill").ChildAt(1));
  Pass(0.6);
  EXPECT_TRUE(tips.ActiveInHierarchy());
  Pass(0.6);
  EXPECT_FALSE(tips.ActiveInHierarchy());
  EXPECT_FALSE(IsOpen(enum_ui_type::VIPLevelUpUI));

  Tap(Ladder("btnCheck"));
  AwaitScreen(enum_ui_type::RechargeUI);
  EXPECT_FALSE(IsOpen(enum_ui_type::VIPPrivilegeUI));
  ExpectBalancesMatch();
}

TEST_F(Vip, TheTopLevelShowsAFullBar) {
  sandbox::Account& newcomer = Server().GetRoster().Newcomer();
  newcomer.vip_level = 8;
  newcomer.vip_exp = 12'000;
  ToScreen("btnVip", enum_ui_type::VIPPrivilegeUI);
  EXPECT_EQ(Text(Ladder("TextVIPLevelTitle").Path()), "VIP8");
  EXPECT_FALSE(Shown(Ladder("btnRight").Path()));
  EXPECT_TRUE(Ladder("MaxLevel").ActiveInHierarchy());
  EXPECT_FALSE(Ladder("TextVIPRechargeNeed").ActiveInHierarchy());
  EXPECT_FLOAT_EQ(Ladder("imgFill").Require<ui::Image>().FillAmount(), 1.0f);
  EXPECT_FALSE(Ladder("LockFlag").ActiveInHierarchy());
}

TEST_F(Vip, ANewLevelIsCongratulatedForFiveSeconds) {
  EnterLobby();
  const int before = Player().vip_level;
  Server().GetLedger().AddVipExp(Server().Player(), 400);
  AwaitScreen(enum_ui_type::VIPLevelUpUI);
  EXPECT_EQ(Player().vip_level, before + 1);
  EXPECT_EQ(Player().vip_level, Server().Player().vip_level);
  EXPECT_EQ(Text("VIPLevelUpUI/txtLevel"), std::to_string(before + 1));
  EXPECT_EQ(Text("VIPLevelUpUI/TipsFont"), "（5秒后自动关闭）");
  Pass(2.05);
  EXPECT_EQ(Text("VIPLevelUpUI/TipsFont"), "（3秒后自动关闭）");
  Pass(2);
  EXPECT_TRUE(IsOpen(enum_ui_type::VIPLevelUpUI));
  Await(
      "the congratulation to close", [&] { return !IsOpen(enum_ui_type::VIPLevelUpUI); }, 3);
}

class Wheel : public test::ActivityFlow {
 protected:
  Node& At(std::string_view path) { return In("VIPLottery", path); }
  // The segment at the pointer, from the wheel's angle.
  int SegmentAtPointer() {
    float angle = std::fmod(-At("bg/Turntable/Turntable").LocalEuler().z, 360.0f);
    if (angle < 0) angle += 360;
    return static_cast<int>(std::lround(angle / 36.0f)) % 10;
  }
};

TEST_F(Wheel, StopsOnTheServersRewardAndPaysIt) {
  ToScreen("btnLuckyDraw", enum_ui_type::VIPLottery);
  // Four spins a day at the third VIP level, as its description says.
  EXPECT_EQ(Text(At("bg/Frequency/Font").Path()), "今日剩余4次");
  EXPECT_EQ(Text(At("bg/Frequency/VIPIcon").Path()), "VIP3");
  EXPECT_EQ(Text(At("bg/Turntable/ConfirmButton/Font").Path()), "10");
  Screenshot("VIPLottery_idle");
  const auto pills = [&] { return Text("Details/CoinShowText") + " " + Text("Details/DiamondShowText"); };
  for (int spin = 0; spin < 2; ++spin) {
    const std::string before = pills();
    Tap(At("bg/Turntable/ConfirmButton"));
    Pass(1);
    ASSERT_EQ(Server().Received<kxproto::CLPFActVipWheelReq>().size(), static_cast<size_t>(spin + 1));
    // The server has taken the cost and paid the prize, and the profile holds both; the lobby's balances show them
    // when the wheel stops.
    EXPECT_EQ(Player().diamond, Server().Player().diamonds);
    EXPECT_EQ(Player().currency, Server().Player().gold);
    EXPECT_EQ(pills(), before);
    // The close button is refused while the wheel turns.
    Tap(At("btnRelease"));
    Pass(0.2);
    EXPECT_TRUE(IsOpen(enum_ui_type::VIPLottery));
    if (spin == 0) Screenshot("VIPLottery_spinning");
    AwaitScreen(enum_ui_type::AwardUI);
    const std::string shown = Text("AwardUI/txtNumber");
    const int segment = SegmentAtPointer();
    const auto row = TVipWheelHelper::LastWhere([&](const TVipWheel& wheel) { return wheel.Id == segment + 1; });
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(shown, std::to_string(row->Item.ItemCount));
    EXPECT_EQ(pills(), vorn_helper::NumberFormat(Player().currency, 2) + " " + std::to_string(Player().diamond));
    TakeReward();
  }
  EXPECT_EQ(Text(At("bg/Frequency/Font").Path()), "今日剩余2次");
  ExpectBalancesMatch();
  Tap(At("btnRelease"));
  Await("the wheel to close", [&] { return !IsOpen(enum_ui_type::VIPLottery); });
}

TEST_F(Wheel, NoSpinsLeftAsksNothing) {
  Server().GetRoster().Newcomer().vip_level = 0;
  ToScreen("btnLuckyDraw", enum_ui_type::VIPLottery);
  EXPECT_EQ(Text(At("bg/Frequency/Font").Path()), "今日剩余0次");
  Tap(At("bg/Turntable/ConfirmButton"));
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_TRUE(Server().Received<kxproto::CLPFActVipWheelReq>().empty());
}

}  // namespace
}  // namespace coral

// The VIP screens by real taps from the lobby: the ladder's pages, the level-up congratulation and the wheel, which
// stops on the segment that the server chose.
#include <algorithm>
#include <cmath>

#include "content/tables/item_table.h"
#include "content/tables/language_tables.h"
#include "content/tables/progress_tables.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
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

// Every page, turned to by the arrows both ways, draws its own row: its privileges numbered in order, its skills'
// icons, its cannon, and the player's own way up beside them.
TEST_F(Vip, EachPageDrawsItsOwnRow) {
  sandbox::Account& newcomer = Server().GetRoster().Newcomer();
  newcomer.vip_level = 2;
  newcomer.vip_exp = 40;
  ToScreen("btnVip", enum_ui_type::VIPPrivilegeUI);
  EXPECT_EQ(Text(Ladder("TextCurLevel").Path()), "2");
  EXPECT_EQ(Text(Ladder("TextNextLevel").Path()), "3");
  EXPECT_TRUE(Ladder("VipNew").ActiveInHierarchy());
  EXPECT_FALSE(Ladder("MaxLevel").ActiveInHierarchy());
  size_t most_icons = 0;
  const auto expect_page = [&](int level) {
    SCOPED_TRACE(level);
    const auto row = TVIPHelper::LastWhere([level](const TVIP& vip) { return vip.Level == level; });
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Text(Ladder("TextVIPLevelTitle").Path()), "VIP" + std::to_string(level));
    EXPECT_EQ(Text(Ladder("TextVIPLevelCorner").Path()), std::to_string(level));
    Node& privileges = Ladder("LayoutPrivilege");
    for (int index = 0; index < privileges.ChildCount(); ++index) {
      Node& cell = privileges.ChildAt(index);
      const bool listed = index < std::ssize(row->Describe);
      EXPECT_EQ(cell.ActiveSelf(), listed) << index;
      if (!listed) continue;
      EXPECT_EQ(cell.Child("Font").Require<ui::Label>().Text(), std::to_string(index + 1));
      EXPECT_EQ(cell.Child("Text").Require<ui::Label>().Text(), LastLanguageText(row->Describe[index]));
    }
    most_icons = std::max(most_icons, row->VIPRightIcon.size());
    Node& skills = Ladder("LayoutSkill");
    // Icons are made once and kept for the pages after.
    EXPECT_EQ(skills.ChildCount(), static_cast<int>(most_icons));
    for (int index = 0; index < skills.ChildCount(); ++index) {
      Node& icon = skills.ChildAt(index);
      const bool listed = index < std::ssize(row->VIPRightIcon);
      EXPECT_EQ(icon.ActiveSelf(), listed) << index;
      if (listed) {
        EXPECT_EQ(icon.Child("Icon").Require<ui::Image>().Picture(), "UI/Icon/Item/" + row->VIPRightIcon[index]);
      }
    }
    Node& cannons = Ladder("CannoRoot");
    ASSERT_EQ(cannons.ChildCount(), 1);
    EXPECT_EQ(cannons.ChildAt(0).LocalPosition(), Vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(cannons.ChildAt(0).LocalScale().x, 1.1f);
    // The way up stays the player's own on every page.
    EXPECT_EQ(Text(Ladder("TextCurLevel").Path()), "2");
  };
  expect_page(3);
  const int top = TVIPHelper::Rows().back()->Level;
  for (int level = 4; level <= top; ++level) {
    Pass(kClickLockSeconds);
    Tap(Ladder("btnRight"));
    expect_page(level);
  }
  for (int level = top - 1; level >= 1; --level) {
    Pass(kClickLockSeconds);
    Tap(Ladder("btnLeft"));
    expect_page(level);
  }
  EXPECT_FALSE(Shown(Ladder("btnLeft").Path()));
}

// A skill's tip rises above its icon, reads the icon's own description, and is moved onto its panel just far enough
// at either end of the row.
TEST_F(Vip, ASkillsTipReadsItsIconAndStaysOnThePanel) {
  ToScreen("btnVip", enum_ui_type::VIPPrivilegeUI);
  const int level = std::stoi(Text(Ladder("TextVIPLevelCorner").Path()));
  const auto row = TVIPHelper::LastWhere([level](const TVIP& vip) { return vip.Level == level; });
  ASSERT_NE(row, nullptr);
  ASSERT_GE(row->VIPRightIcon.size(), 2u);
  const int last = static_cast<int>(row->VIPRightIcon.size()) - 1;
  for (const int index : {0, last}) {
    SCOPED_TRACE(index);
    Pass(1.5);
    const Rect page = WorldRect(Ladder("Privileges"));
    Node& icon = Ladder("LayoutSkill").ChildAt(index);
    Tap(icon);
    Node& tips = Ladder("explainTips(Clone)");
    ASSERT_TRUE(tips.ActiveInHierarchy());
    Step();
    EXPECT_EQ(tips.Child("Text").Require<ui::Label>().Text(), LastLanguageText(row->VIPRightDesc[index]));
    const Rect tip = WorldRect(tips);
    EXPECT_GE(tip.x, page.x - 0.01f);
    EXPECT_LE(tip.x + tip.width, page.x + page.width + 0.01f);
    // Straight above its icon where it fits; where it would not, just far enough in that its edge rests on the
    // panel's.
    const float centre = icon.Position().x;
    if (centre - tip.width / 2 < page.x) {
      EXPECT_NEAR(tip.x, page.x, 0.001f);
    } else if (centre + tip.width / 2 > page.x + page.width) {
      EXPECT_NEAR(tip.x + tip.width, page.x + page.width, 0.001f);
    } else {
      EXPECT_NEAR(tips.Position().x, centre, 0.001f);
    }
    // Fifty units of its layer above the icon, at the icon's depth.
    const Vec2 rise = tips.Parent()->WorldToLocal({tips.Position().x, tips.Position().y}) -
                      tips.Parent()->WorldToLocal({tips.Position().x, icon.Position().y});
    EXPECT_NEAR(rise.y, 50, 0.01f);
    EXPECT_FLOAT_EQ(tips.Position().z, icon.Position().z);
    Pass(1.1);
    EXPECT_FALSE(tips.ActiveInHierarchy());
  }
  Screenshot("VIPPrivilegeUI_last_tip");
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
  EXPECT_FALSE(Ladder("VipNew").ActiveInHierarchy());
  EXPECT_EQ(Text(Ladder("TextCurLevel").Path()), "8");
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
  EXPECT_EQ(Text("MessageBoxUI/txtContent"), "今日抽奖次数已达上限");
  EXPECT_EQ(Text("MessageBoxUI/txtCountdown"), "(10秒过后自动关闭)");
  EXPECT_TRUE(Server().Received<kxproto::CLPFActVipWheelReq>().empty());
}

// Each segment shows its row's prize; a spin turns the wheel clockwise by three turns and more, straight onto the
// segment that the server names, the first and the last among them, by at most one turn more, with its glow while it
// turns; and the wheel
// starts again at its first segment each time it opens.
TEST_F(Wheel, EachSegmentShowsItsPrizeAndASpinLandsOnTheServersSegment) {
  ToScreen("btnLuckyDraw", enum_ui_type::VIPLottery);
  // The screen is made again when it opens again.
  const auto wheel = [&]() -> Node& { return At("bg/Turntable/Turntable"); };
  ASSERT_EQ(wheel().ChildCount(), 10);
  for (int index = 0; index < wheel().ChildCount(); ++index) {
    const auto row = TVipWheelHelper::LastWhere([index](const TVipWheel& segment) { return segment.Id == index + 1; });
    ASSERT_NE(row, nullptr);
    Node& segment = wheel().ChildAt(index);
    EXPECT_EQ(segment.Child("Font").Require<ui::Label>().Text(), vorn_helper::NumberFormat(row->Item.ItemCount, 0))
        << index;
    EXPECT_EQ(segment.Child("Icon").Require<ui::Image>().Picture(), ItemIconPath(ItemRow(row->Item.Key())->Icon))
        << index;
  }
  for (const int segment : {1, 10, 2}) {
    SCOPED_TRACE(segment);
    // The server's choice, whatever its draw would be.
    Server().Answer<kxproto::CLPFActVipWheelReq>({.reward_id = segment});
    // The angle read each frame is within a turn, so the turn is summed frame by frame.
    float last = wheel().LocalEuler().z;
    float turned = 0;
    Tap(At("bg/Turntable/ConfirmButton"));
    for (double spun = 0; !IsOpen(enum_ui_type::AwardUI) && spun < 10; spun += kFrame) {
      Step();
      const float step = std::remainder(wheel().LocalEuler().z - last, 360.0f);
      turned += step;
      last = wheel().LocalEuler().z;
      if (std::abs(spun - 1) < kFrame / 2) {
        EXPECT_TRUE(At("objStartEff").ActiveSelf());
      }
    }
    AwaitScreen(enum_ui_type::AwardUI);
    EXPECT_FALSE(At("objStartEff").ActiveSelf());
    EXPECT_LE(turned, -1080.0f);
    EXPECT_GE(turned, -1080.0f - 360.0f - 0.5f);
    float rest = std::fmod(-wheel().LocalEuler().z, 360.0f);
    if (rest < 0) rest += 360;
    EXPECT_NEAR(rest, 36.0f * static_cast<float>(segment - 1), 0.01f);
    TakeReward();
    if (segment != 10) continue;
    // Opened again, it starts on its first segment.
    Tap(At("btnRelease"));
    Await("the wheel to close", [&] { return !IsOpen(enum_ui_type::VIPLottery); });
    Pass(1);
    Tap("btnLuckyDraw");
    AwaitScreen(enum_ui_type::VIPLottery);
    EXPECT_FLOAT_EQ(wheel().LocalEuler().z, 0);
  }
}

// A refused spin lets the wheel be spun again.
TEST_F(Wheel, ARefusedSpinMayBeTriedAgain) {
  ToScreen("btnLuckyDraw", enum_ui_type::VIPLottery);
  Server().Refuse<kxproto::CLPFActVipWheelReq>(1);
  Tap(At("bg/Turntable/ConfirmButton"));
  Await("the refusal", [&] { return Server().Received<kxproto::CLPFActVipWheelReq>().size() == 1; });
  Pass(1);
  Tap(At("bg/Turntable/ConfirmButton"));
  Await("the second spin", [&] { return Server().Received<kxproto::CLPFActVipWheelReq>().size() == 2; });
  AwaitScreen(enum_ui_type::AwardUI);
}

}  // namespace
}  // namespace coral

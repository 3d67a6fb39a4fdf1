// The cannon forge by real taps from the lobby: a forge with the crystal that raises the cannon, one that fails and
// keeps it, and the toggle that refuses the crystal without enough of them.
#include <string_view>

#include "activities/forge_ui.h"
#include "content/tables/item_table.h"
#include "content/tables/room_tables.h"
#include "engine/widgets/image.h"
#include "framework/core/ui_types/forge_ui.h"
#include "net/protocol/room/fishing_hall.h"
#include "net/protocol/room/gate.h"
#include "sandbox/features/items.h"
#include "sandbox/roster.h"
#include "tests/activities/activity_flow.h"

namespace coral {
namespace {

class Forge : public test::ActivityFlow {
 protected:
  static constexpr ItemKey kCrystal{2, 5};
  static constexpr ItemKey kBlueStone{2, 1};

  Node& At(std::string_view path) { return In("ForgeUI", path); }
  void ExpectRefused(int64_t gun, std::string_view hint) {
    Server().GetRoster().Newcomer().max_gun_value = gun;
    ToForge();
    Tap(At("togChoose"));
    AwaitToast(hint);
    EXPECT_FALSE(IsOn(At("togChoose").Path()));
    Pass(3);
    Tap(At("btnForge"));
    AwaitToast(hint);
    Pass(0.5);
    EXPECT_TRUE(Server().Received<kxproto::CLFMGunForgeReq>().empty());
  }
  void ToForge() {
    ToScreen("btnForge", enum_ui_type::ForgeUI);
    Pass(0.5);
  }
};

TEST_F(Forge, TheCrystalMakesItCertainAndRaisesTheCannon) {
  ToForge();
  EXPECT_EQ(Text(At("txtCurrentGunValue").Path()), "1000");
  EXPECT_EQ(Text(At("txtNextGunValue").Path()), "锻造至 <color=#FFEF82>1500</color> 倍炮");
  EXPECT_EQ(At("rectItemParent").ChildCount(), 4);
  EXPECT_EQ(Text(At("rectItemParent").ChildAt(0).Child("txtNumber").Path()), "<color=#00FF00FF>200</color>/5");
  ASSERT_EQ(At("rectPao").ChildCount(), 1);
  EXPECT_EQ(At("rectPao").ChildAt(0).LocalPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(Text(At("txtTips").Path()), "至少用1000倍炮击杀奖金鱼才有机会获得锻造材料");
  EXPECT_EQ(Text(At("txtSuccessItemTips").Path()), "所需水晶精华<color=yellow>20</color>颗\n勾选后锻造100%成功");
  EXPECT_EQ(At("imgSuccessItemIcon").Require<ui::Image>().Picture(), ItemIconPath(ItemRow(kCrystal)->Icon));
  // The needs stand at the places the fishing table gives them, a little enlarged.
  const auto fishing = TFishGlobalHelper::GetRow(1);
  ASSERT_NE(fishing, nullptr);
  for (int index = 0; index < At("rectItemParent").ChildCount(); ++index) {
    const Node& cell = At("rectItemParent").ChildAt(index);
    const TablePoint& place = fishing->ForgeItemPos.at(index);
    EXPECT_NEAR(cell.LocalPosition().x, place.x, 0.01f) << index;
    EXPECT_NEAR(cell.LocalPosition().y, place.y, 0.01f) << index;
    EXPECT_FLOAT_EQ(cell.LocalScale().x, 1.2f) << index;
  }
  Screenshot("ForgeUI_next");
  // The crystal goes on, off and on again.
  for (const bool on : {true, false, true}) {
    Tap(At("togChoose"));
    EXPECT_EQ(IsOn(At("togChoose").Path()), on);
    Pass(kClickLockSeconds);
  }
  Tap(At("btnForge"));
  Await("the forge", [&] { return Player().un_lock_gun == 1500; });
  Pass(0.5);
  EXPECT_EQ(Server().Player().max_gun_value, 1500);
  EXPECT_EQ(Held(kCrystal), 180);
  EXPECT_EQ(Held(kBlueStone), 195);
  EXPECT_EQ(Text(At("txtCurrentGunValue").Path()), "1500");
  EXPECT_EQ(Text(At("txtNextGunValue").Path()), "锻造至 <color=#FFEF82>2000</color> 倍炮");
  EXPECT_EQ(Text(At("txtCapacityDesc").Path()), "炮台能力:<color=#FFEF82>大奖赛积分+2%</color>");
  EXPECT_EQ(Text(At("rectItemParent").ChildAt(0).Child("txtNumber").Path()), "<color=#00FF00FF>195</color>/10");
  EXPECT_EQ(Text(At("txtSuccessItemCount").Path()), "<color=#00FF00FF>180</color>");
  ASSERT_EQ(Server().Received<kxproto::CLFMGunForgeReq>().size(), 1u);
  EXPECT_EQ(Server().Received<kxproto::CLFMGunForgeReq>()[0].use_crystal, 1);
  // The toggle keeps its state.
  EXPECT_TRUE(IsOn(At("togChoose").Path()));
  ExpectBalancesMatch();

  // Closed in the hall, it leaves the fishing group that the lobby joined for it.
  Tap(At("btnRelease"));
  Await("the forge to close", [&] { return !IsOpen(enum_ui_type::ForgeUI); });
  Await("the group left", [&] {
    const auto asked = Server().Received<kxproto::CLGTAccessServiceReq>();
    return !asked.empty() && asked.back().group_id == 1 && asked.back().action == 2;
  });
}

TEST_F(Forge, AFailedForgeKeepsTheCannonAndReturnsACrystal) {
  Server().Get<sandbox::ItemsFeature>().forge_success_percent = 0;
  ToForge();
  Tap(At("btnForge"));
  AwaitToast("锻造失败,返还水晶精华*1");
  Pass(0.5);
  EXPECT_EQ(Player().un_lock_gun, 1000);
  EXPECT_EQ(Server().Player().max_gun_value, 1000);
  EXPECT_EQ(Held(kBlueStone), 195);
  EXPECT_EQ(Held(kCrystal), 201);
  EXPECT_EQ(Text(At("rectItemParent").ChildAt(0).Child("txtNumber").Path()), "<color=#00FF00FF>195</color>/5");
  ExpectBalancesMatch();
  ASSERT_EQ(Server().Received<kxproto::CLFMGunForgeReq>().size(), 1u);
  EXPECT_EQ(Server().Received<kxproto::CLFMGunForgeReq>()[0].use_crystal, 0);
}

TEST_F(Forge, TooFewCrystalsOrMaterialsAskNothing) {
  Server().GetRoster().Newcomer().items[kCrystal] = 19;
  Server().GetRoster().Newcomer().items[kBlueStone] = 4;
  ToForge();
  EXPECT_EQ(Text(At("txtSuccessItemCount").Path()), "<color=#FF0000FF>19</color>");
  Tap(At("togChoose"));
  EXPECT_FALSE(IsOn(At("togChoose").Path()));
  AwaitToast("水晶精华数量不足");
  Pass(kClickLockSeconds);
  Tap(At("btnForge"));
  AwaitToast("蓝海石数量不足");
  Pass(0.5);
  EXPECT_TRUE(Server().Received<kxproto::CLFMGunForgeReq>().empty());
}

// Below the last cannon unlocked by diamonds, and at the top, the forge says why it cannot, for the crystal and the
// button alike, and asks nothing.
TEST_F(Forge, BelowTheLastUnlockedCannonItSaysWhy) { ExpectRefused(500, "未解锁1000倍炮值"); }

TEST_F(Forge, AtTheTopItSaysWhy) { ExpectRefused(10'000, "炮倍已锻造至最大炮值"); }

}  // namespace
}  // namespace coral

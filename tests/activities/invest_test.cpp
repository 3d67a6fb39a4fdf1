// The investments by real taps from the lobby: the insurance contract and the cannon tiers are paid through the pay
// screen, and their rewards are fetched once each.
#include "activities/invest_cost_panel_ctrl.h"
#include "activities/invest_gun_panel_ctrl.h"
#include "content/tables/global_tables.h"
#include "engine/widgets/image.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/invest_ui.h"
#include "hall/hub/hall_models.h"
#include "net/protocol/platform/investments.h"
#include "net/protocol/platform/shop.h"
#include "sandbox/features/hall_queries.h"
#include "sandbox/roster.h"
#include "tests/activities/activity_flow.h"

namespace coral {
namespace {

class Invest : public test::ActivityFlow {
 protected:
  Node& At(std::string_view path) { return In("InvestUI", path); }
};

TEST_F(Invest, TheInsuranceIsSignedOnceAndItsStepPaysOnce) {
  Server().GetRoster().Newcomer().State<sandbox::HallQueriesFeature::Investments>().gold_spent = 1'000'000;
  ToScreen("btnInvestment", enum_ui_type::InvestUI);
  EXPECT_TRUE(At("GoToSeaInsurance").ActiveInHierarchy());
  EXPECT_FALSE(At("NoviceInvest").ActiveInHierarchy());
  EXPECT_TRUE(IsOn(At("togCost").Path()));
  EXPECT_EQ(Text(At("TextGet").Path()), "签约 ￥50");
  EXPECT_EQ(Text(At("txtTotalCurrencyCost").Path()), "1000000");
  // Half way from the first step, 500000, to the second, 2000000.
  EXPECT_NEAR(At("fillCostPercent").Require<ui::Image>().FillAmount(), 0.07f + (1.0f / 3.0f) * 0.13f, 1e-5);
  EXPECT_EQ(Text(At("AwardRoot/award6/count").Path()), "x1<size=26></size>");
  EXPECT_EQ(Text(At("AwardRoot/award0/count").Path()), "x2<size=26>万</size>");
  EXPECT_FALSE(At("AwardRoot/award0/effect").ActiveInHierarchy());
  Screenshot("InvestUI_insurance");

  Tap(At("ButtonGet"));
  PayByWechat();
  TakeReward();
  EXPECT_EQ(Text(At("TextGet").Path()), "已签约");
  ASSERT_TRUE(At("AwardRoot/award0/effect").ActiveInHierarchy());
  EXPECT_FALSE(At("AwardRoot/award1/effect").ActiveInHierarchy());
  Tap(At("AwardRoot/award0"));
  EXPECT_EQ(TakeReward(), "20000");
  EXPECT_TRUE(At("AwardRoot/award0/fetched").ActiveInHierarchy());
  EXPECT_FALSE(At("AwardRoot/award0/effect").ActiveInHierarchy());
  // Fetched: a second tap asks nothing.
  Tap(At("AwardRoot/award0"));
  Pass(1);
  EXPECT_EQ(Server().Received<kxproto::CLPFInvestCostFetchRewardReq>().size(), 1u);
  Tap(At("ButtonGet"));
  Pass(1);
  EXPECT_EQ(Server().Received<kxproto::CLPFRechargeReq>().size(), 1u);
  ExpectBalancesMatch();
}

TEST_F(Invest, InItemModeTheContractIsPaidWithItems) {
  const ItemInfo pay_item = Server().Tables().Get<TGlobal>().GetRow(1)->RechargeByItemConfig.at(0);
  // Enough of the pay item for the contract, and some over.
  Server().GetRoster().Newcomer().items[pay_item.Key()] = 100;
  EnterLobby();
  Sys().run_mode = 1;
  Tap("btnInvestment");
  AwaitScreen(enum_ui_type::InvestUI);
  const TGlobal& global = *TGlobalHelper::GetRow(1);
  const ItemInfo& worth = global.RechargeByItemConfig.at(0);
  const int64_t price = global.InvestCostRechargePrice / worth.ItemCount;
  EXPECT_EQ(Text(At("TextGet").Path()), Format("{0} x ", price));
  EXPECT_TRUE(At("IconPrice").ActiveInHierarchy());
  const int64_t held = Held(worth.Key());
  Tap(At("ButtonGet"));
  TakeReward();
  EXPECT_EQ(Text(At("TextGet").Path()), "已签约");
  EXPECT_FALSE(At("IconPrice").ActiveInHierarchy());
  EXPECT_EQ(Held(worth.Key()), held - price);
  const auto recharges = Server().Received<kxproto::CLPFRechargeReq>();
  ASSERT_EQ(recharges.size(), 1u);
  EXPECT_EQ(recharges[0].pay_mode, 14);
  EXPECT_EQ(recharges[0].content_type, 6);
  ExpectBalancesMatch();
  Sys().run_mode = 0;
}

TEST_F(Invest, TheCannonTiersOpenTheBoxesTheCannonHasReached) {
  ToScreen("btnInvestment", enum_ui_type::InvestUI);
  Tap(At("togGun"));
  Pass(0.5);
  EXPECT_TRUE(At("NoviceInvest").ActiveInHierarchy());
  EXPECT_FALSE(At("GoToSeaInsurance").ActiveInHierarchy());
  EXPECT_EQ(Text(At("txtGet1").Path()), "立即投资");
  EXPECT_EQ(Text(At("txtGet2").Path()), "追加 ￥30");
  EXPECT_EQ(Text(At("GunRate/rate0").Path()), "50倍");
  // The first tier's rewards stand clear of its button.
  ASSERT_GT(At("AwardLayout").ChildCount(), 0);
  for (const Ref<Node>& reward : At("AwardLayout").Children()) {
    EXPECT_FALSE(WorldRect(*reward).Overlaps(WorldRect(At("btnGet1")))) << reward->Path();
  }
  // Locked: a box with several rewards shows them, 140 above it; from the sixth on they show to its left.
  Tap(At("BoxRoot/slot0"));
  Node& popup = At("BoxRoot/itemContainPop(Clone)");
  EXPECT_TRUE(popup.ActiveInHierarchy());
  EXPECT_EQ(popup.LocalPosition(), At("BoxRoot/slot0").LocalPosition() + Vec3(0, 140, 0));
  Pass(1.2);
  Tap(At("BoxRoot/slot5"));
  EXPECT_EQ(popup.LocalPosition(), At("BoxRoot/slot5").LocalPosition() + Vec3(-134, 0, 0));
  Screenshot("InvestUI_cannon");
  Pass(1.2);
  EXPECT_TRUE(Server().Received<kxproto::CLPFInvestGunFetchRewardReq>().empty());

  Tap(At("btnGet1"));
  PayByWechat();
  TakeReward();
  EXPECT_EQ(Text(At("txtGet1").Path()), "已投资");
  // The highest cannon is 1000: the first five boxes are lit, the sixth is not.
  Node& first = At("BoxRoot/slot0/boxInfo(Clone)");
  EXPECT_TRUE(first.Child("effect").ActiveInHierarchy());
  EXPECT_FALSE(At("BoxRoot/slot5/boxInfo(Clone)/effect").ActiveInHierarchy());
  const int64_t gold = Server().Player().gold;
  Tap(At("BoxRoot/slot0"));
  TakeReward();
  EXPECT_EQ(Server().Player().gold, gold + 10'000);
  EXPECT_TRUE(first.Child("imgOpen").ActiveInHierarchy());
  EXPECT_FALSE(first.Child("effect").ActiveInHierarchy());
  Tap(At("BoxRoot/slot0"));
  Pass(1);
  EXPECT_EQ(Server().Received<kxproto::CLPFInvestGunFetchRewardReq>().size(), 1u);
  ExpectBalancesMatch();
}

}  // namespace
}  // namespace coral

// The investments by real taps from the lobby: the insurance contract and the cannon tiers are paid through the pay
// screen, and their rewards are fetched once each.
#include "activities/invest_cost_panel_ctrl.h"
#include "activities/invest_gun_panel_ctrl.h"
#include "content/tables/global_tables.h"
#include "content/tables/item_table.h"
#include "engine/clip_player.h"
#include "engine/widgets/image.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/invest_ui.h"
#include "hall/hub/hall_models.h"
#include "hall/hub/invest_cost_hub.h"
#include "hall/hub/invest_gun_hub.h"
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
  EXPECT_EQ(Text(At("txtCostPercent").Path()), "100万/1亿");
  // The contract's own rewards, and no price's icon when it is paid in money.
  EXPECT_EQ(At("itemLayout").ChildCount(), 2);
  EXPECT_FALSE(At("IconPrice").ActiveInHierarchy());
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
  // Paid in money, the contract is bought as content 1 of its kind.
  const auto recharges = Server().Received<kxproto::CLPFRechargeReq>();
  ASSERT_EQ(recharges.size(), 1u);
  EXPECT_EQ(recharges[0].content_type, 6);
  EXPECT_EQ(recharges[0].content_id, 1);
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
  EXPECT_EQ(At("IconPrice").Require<ui::Image>().Picture(), ItemIconPath(ItemRow(worth.Key())->Icon));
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
  EXPECT_EQ(recharges[0].content_id, 0);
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
  // The tiers' prices, and what the second adds, from the investment's table.
  EXPECT_EQ(Text(At("price_1").Path()), "12");
  EXPECT_EQ(Text(At("price_2").Path()), "30");
  EXPECT_EQ(Text(At("txtAward2").Path()), "x60");
  EXPECT_EQ(Text(At("txtAward1").Path()), "x30<size=20>万</size>");
  // The last box holds a single reward, shown in its slot: two silver warheads, neither lit nor playing.
  Node& plain = At("BoxRoot/slot6");
  EXPECT_TRUE(plain.Child("icon").ActiveSelf());
  EXPECT_EQ(plain.Child("icon").Require<ui::Image>().Picture(), ItemIconPath(ItemRow({1, 7})->Icon));
  EXPECT_EQ(Text(plain.Child("CountText").Path()), "2");
  EXPECT_FALSE(plain.Child("effect").ActiveSelf());
  EXPECT_FALSE(plain.Child("icon").Require<ClipPlayer>().IsPlaying());
  // The first tier's rewards stand clear of its button.
  ASSERT_GT(At("AwardLayout").ChildCount(), 0);
  for (const Ref<Node>& reward : At("AwardLayout").Children()) {
    EXPECT_FALSE(WorldRect(*reward).Overlaps(WorldRect(At("btnGet1")))) << reward->Path();
  }
  // Locked: a box with several rewards shows them for a second, 140 above it up to the fifth; from the sixth on they
  // show to its left. The box of a single reward shows none.
  Tap(At("BoxRoot/slot0"));
  Node& popup = At("BoxRoot/itemContainPop(Clone)");
  EXPECT_TRUE(popup.ActiveInHierarchy());
  EXPECT_EQ(popup.LocalPosition(), At("BoxRoot/slot0").LocalPosition() + Vec3(0, 140, 0));
  Pass(0.8);
  EXPECT_TRUE(popup.ActiveInHierarchy());
  Pass(0.4);
  EXPECT_FALSE(popup.ActiveInHierarchy());
  Tap(At("BoxRoot/slot4"));
  EXPECT_EQ(popup.LocalPosition(), At("BoxRoot/slot4").LocalPosition() + Vec3(0, 140, 0));
  Pass(1.2);
  Tap(At("BoxRoot/slot6"));
  EXPECT_FALSE(popup.ActiveInHierarchy());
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
  EXPECT_FALSE(first.Child("highLight").ActiveInHierarchy());
  Tap(At("BoxRoot/slot0"));
  Pass(1);
  EXPECT_EQ(Server().Received<kxproto::CLPFInvestGunFetchRewardReq>().size(), 1u);
  ExpectBalancesMatch();

  // The second tier follows the first.
  Tap(At("btnGet2"));
  PayByWechat();
  TakeReward();
  EXPECT_EQ(Server().Player().State<sandbox::HallQueriesFeature::Investments>().max_recharge_id, 2);
  EXPECT_NE(Text(At("txtGet2").Path()), "追加 ￥30");
  ExpectBalancesMatch();
}

// A contract signed before the screen opens shows its reached step lit at once, and a fresh query while it is open
// draws the contract and its steps again.
TEST_F(Invest, TheInsuranceShowsWhatTheServerSays) {
  auto& plan = Server().GetRoster().Newcomer().State<sandbox::HallQueriesFeature::Investments>();
  plan.gold_spent = 1'234'567;
  plan.cost_recharged = true;
  ToScreen("btnInvestment", enum_ui_type::InvestUI);
  EXPECT_EQ(Text(At("TextGet").Path()), "已签约");
  EXPECT_EQ(Text(At("txtCostPercent").Path()), "123.46万/1亿");
  EXPECT_TRUE(At("AwardRoot/award0/effect").ActiveInHierarchy());
  EXPECT_FALSE(At("AwardRoot/award1/effect").ActiveInHierarchy());
  auto& now = Server().Player().State<sandbox::HallQueriesFeature::Investments>();
  now.gold_spent = 2'000'000;
  InvestCosts().SendInvestCostQueryInfoReq();
  Await("the second step", [&] { return At("AwardRoot/award1/effect").ActiveInHierarchy(); });
}

// The screen's two tabs show their own panel alone and light their own toggle alone, both ways; each tab's dot follows
// what its panel has to fetch as contracts are signed and rewards fetched.
TEST_F(Invest, EachTabShowsItsPanelAndItsDot) {
  Server().GetRoster().Newcomer().State<sandbox::HallQueriesFeature::Investments>().gold_spent = 1'000'000;
  ToScreen("btnInvestment", enum_ui_type::InvestUI);
  const auto tabs = [&] {
    return std::string(IsOn(At("togGun").Path()) ? "1" : "0") + (IsOn(At("togCost").Path()) ? "1" : "0") +
           (At("NoviceInvest").ActiveSelf() ? "1" : "0") + (At("GoToSeaInsurance").ActiveSelf() ? "1" : "0");
  };
  const auto dots = [&] {
    return std::string(At("togGun/RedDot").ActiveSelf() ? "1" : "0") + (At("togCost/RedDot").ActiveSelf() ? "1" : "0");
  };
  EXPECT_EQ(tabs(), "0101");
  // Each dot is lit while its contract or last tier is still to be bought.
  EXPECT_EQ(dots(), "11");
  Tap(At("ButtonGet"));
  PayByWechat();
  TakeReward();
  EXPECT_EQ(dots(), "11");
  Tap(At("AwardRoot/award0"));
  TakeReward();
  EXPECT_EQ(dots(), "10");
  Tap(At("togGun"));
  Pass(0.5);
  EXPECT_EQ(tabs(), "1010");
  for (const char* tier : {"btnGet1", "btnGet2"}) {
    Tap(At(tier));
    PayByWechat();
    TakeReward();
    EXPECT_EQ(dots(), "10") << tier;
  }
  for (int slot = 0; slot < 5; ++slot) {
    Tap(At(Format("BoxRoot/slot{0}", slot)));
    TakeReward();
  }
  EXPECT_EQ(dots(), "00");
  Tap(At("togCost"));
  Pass(0.5);
  EXPECT_EQ(tabs(), "0101");
  ExpectBalancesMatch();
}

// The last box, of a single reward, lights and plays once the cannon reaches it, and is fetched by its own tap; a fresh
// query while the panel is open draws the tiers and boxes again.
TEST_F(Invest, TheLastBoxOfOneRewardIsFetchedAtItsCannon) {
  sandbox::Account& newcomer = Server().GetRoster().Newcomer();
  newcomer.max_gun_value = 5000;
  ToScreen("btnInvestment", enum_ui_type::InvestUI);
  Tap(At("togGun"));
  Pass(0.5);
  Node& plain = At("BoxRoot/slot6");
  EXPECT_FALSE(plain.Child("effect").ActiveSelf());
  Server().Player().State<sandbox::HallQueriesFeature::Investments>().max_recharge_id = 1;
  InvestGuns().SendInvestGunQueryInfoReq();
  Await("the tier bought", [&] { return Text(At("txtGet1").Path()) == "已投资"; });
  EXPECT_TRUE(plain.Child("effect").ActiveSelf());
  EXPECT_EQ(plain.Child("icon").Require<ClipPlayer>().CurrentClip(), "claim");
  EXPECT_TRUE(At("BoxRoot/slot0/boxInfo(Clone)/effect").ActiveInHierarchy());
  Tap(plain);
  TakeReward();
  const auto fetched = Server().Received<kxproto::CLPFInvestGunFetchRewardReq>();
  ASSERT_EQ(fetched.size(), 1u);
  EXPECT_EQ(fetched[0].gun_value, 5000);
  EXPECT_FALSE(plain.Child("effect").ActiveSelf());
  EXPECT_FALSE(plain.Child("icon").Require<ClipPlayer>().IsPlaying());
  ExpectBalancesMatch();
}

}  // namespace
}  // namespace coral

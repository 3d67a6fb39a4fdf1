// The packages by real taps: the first-recharge package, the daily packages, the month card and the starter gift.
#include <vector>

#include "commerce/daily_charge_ui.h"
#include "content/tables/global_tables.h"
#include "content/tables/item_table.h"
#include "content/tables/language_tables.h"
#include "content/tables/shop_tables.h"
#include "engine/widgets/image.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/award_ui.h"
#include "framework/core/ui_types/daily_charge_ui.h"
#include "framework/core/ui_types/first_charge_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/core/ui_types/month_card_ui.h"
#include "framework/core/ui_types/pay_ui.h"
#include "framework/core/ui_types/sail_gift_ui.h"
#include "framework/ui/items/item_views.h"
#include "hall/hub/global_row.h"
#include "hall/hub/welfare_hub.h"
#include "net/protocol/platform/shop.h"
#include "net/protocol/platform/welfare.h"
#include "sandbox/features/hall_queries.h"
#include "sandbox/features/shop.h"
#include "tests/commerce/commerce_flow.h"

namespace coral::test {
namespace {

// The steps the package tests share. Purchases go through the pay chooser and end on the rewards
// screen, which covers the package until it is closed. The reward helpers turn grids and tables
// into the same "name count" strings, so both can be compared as whole lists.
class Packages : public CommerceFlow {
 protected:
  // Pays through the first pay method and waits for the rewards, which it closes.
  void PayByWechat() {
    // The caller has already tapped a buy button. Waiting for the rewards makes sure the payment
    // went through before the test goes on.
    AwaitScreen(enum_ui_type::PayUI);
    Tap(CellWith("PayUI/Content", "PayName", "微信支付"));
    AwaitScreen(enum_ui_type::AwardUI);
    Tap("AwardUI/btnRelease");
    Await("the rewards to close", [] { return !UI().FindUIByUIType(enum_ui_type::AwardUI); });
    Pass(1);
  }

  // The names and counts of the shown cells of a package grid, in order.
  std::vector<std::string> ShownRewards(std::string_view grid) {
    std::vector<std::string> shown;
    for (const Ref<Node>& cell : Find(grid).Children()) {
      // Hidden cells are no rewards. Left in, they would lengthen the list and break its
      // comparison with RewardsOf.
      if (!cell->ActiveInHierarchy()) continue;
      shown.push_back(cell->Child("txtName").Require<ui::Label>().Text() + " " +
                      cell->Child("txtCount").Require<ui::Label>().Text());
    }
    return shown;
  }

  static std::string IconOf(ItemKey item) { return ItemIconPath(ItemRow(item)->Icon); }
  // Adds up each entry of that item, so one listed twice counts in full and one not listed gives
  // 0.
  static int64_t CountIn(const std::vector<ItemInfo>& items, ItemKey item) {
    int64_t count = 0;
    for (const ItemInfo& each : items) count += each.Key() == item ? each.ItemCount : 0;
    return count;
  }
  static std::vector<std::string> RewardsOf(const std::vector<ItemInfo>& items) {
    std::vector<std::string> rewards;
    for (const ItemInfo& item : items) rewards.push_back(ItemName(item.Key()) + " " + std::to_string(item.ItemCount));
    return rewards;
  }
  // Tabs count from 1 and rows from 0: tab 3 reads row 2.
  static std::vector<std::string> RewardsOf(int32_t tab) {
    std::vector<std::string> rewards;
    for (const ItemInfo& item : TRechargeDailyHelper::Rows().at(tab - 1)->Rewards)
      rewards.push_back(ItemName(item.Key()) + " " + std::to_string(item.ItemCount));
    return rewards;
  }
};

// Bought once through the lobby's button, then opened a second time by force, since by then the
// button leads elsewhere.
TEST_F(Packages, TheFirstRechargePackagePaysItsRewardsOnceAndCloses) {
  SignIn();
  Tap("btnFirstCharge");
  AwaitScreen(enum_ui_type::FirstChargeUI);
  EXPECT_EQ(Text("FirstChargeUI/Content_FirstCharge/Title/Text"), "6");
  EXPECT_EQ(Text("FirstChargeUI/Content_FirstCharge/btnBuy/Text"), "￥6 抢购");
  Pass(1);
  EXPECT_EQ(Find("FirstChargeUI/ItemParent").ChildCount(), 4);
  Screenshot("commerce_first_charge");
  // Read just before buying, so the comparison below measures the package alone.
  const int64_t diamonds = Server().Player().diamonds;

  Tap("FirstChargeUI/btnBuy");
  AwaitScreen(enum_ui_type::PayUI);
  EXPECT_EQ(Text("PayUI/MoneyFont"), "￥6");
  EXPECT_EQ(Text("PayUI/GoodsFont"), "首充礼包");
  // The payment is tapped by hand, not by PayByWechat, because the checks below are made while the
  // rewards are still open.
  Tap(CellWith("PayUI/Content", "PayName", "微信支付"));
  AwaitScreen(enum_ui_type::AwardUI);
  Await("the package to close", [this] { return !IsOpen(enum_ui_type::FirstChargeUI); });
  EXPECT_EQ(Player().finish_first_recharge, 1);
  EXPECT_EQ(Server().Player().diamonds, diamonds + 30);
  ExpectBalancesAgree();
  const auto recharges = Server().Received<kxproto::CLPFRechargeReq>();
  // Stops the test before the list is indexed, and shows that one purchase sent one request.
  ASSERT_EQ(recharges.size(), 1u);
  EXPECT_EQ(recharges[0].content_type, 3);
  EXPECT_EQ(recharges[0].content_id, 0);

  // The lobby's button now leads to the daily packages.
  Tap("AwardUI/btnRelease");
  Await("the rewards to close", [] { return !UI().FindUIByUIType(enum_ui_type::AwardUI); });
  Pass(1);
  Tap("btnFirstCharge");
  AwaitScreen(enum_ui_type::DailyChargeUI);

  // Opened again all the same, the package sells nothing more.
  UI().CloseUI(enum_ui_type::DailyChargeUI);
  Pass(1);
  // Opened through the manager, since the lobby's button no longer reaches this screen.
  UI().OpenUI(enum_ui_type::FirstChargeUI);
  AwaitScreen(enum_ui_type::FirstChargeUI);
  Pass(0.5);
  Tap("FirstChargeUI/btnBuy");
  Pass(1);
  EXPECT_FALSE(IsOpen(enum_ui_type::PayUI));
  // Still the one request from the real purchase: the tap on the finished package sent none and
  // opened no chooser.
  EXPECT_EQ(Server().Received<kxproto::CLPFRechargeReq>().size(), 1u);
}

TEST_F(Packages, TheDailyPackagesOpenOnTheFirstUnboughtAndAreBoughtOnceADay) {
  // With the first recharge done, the lobby's button opens the daily packages and not the
  // first-recharge one.
  Server().Player().State<sandbox::ShopFeature::FirstRecharge>().done = true;
  SignIn();
  // Packages 1 and 2 are marked as bought on the server's current day, which leaves 3 as the first
  // unbought. Setting this after signing in is early enough, because the screen asks for the state
  // when it opens.
  Server().Player().State<std::pair<int64_t, sandbox::HallQueriesFeature::DailyPackages>>() = {Server().Today(),
                                                                                               {.bought = {1, 2}}};
  Tap("btnFirstCharge");
  AwaitScreen(enum_ui_type::DailyChargeUI);
  // The page is chosen once the server's answer is in, so the third tab is waited for and not read
  // at once.
  Await("the third tab", [] { return UI().GetUI<DailyChargeUI>(enum_ui_type::DailyChargeUI)->CurrentPage() == 3; });
  Pass(1);
  EXPECT_EQ(Text("DailyChargeUI/Content_ChargeDaily/Title/Text"), "68");
  EXPECT_EQ(Text("DailyChargeUI/btnBuy/Text"), "￥68 抢购");
  EXPECT_FALSE(Shown("DailyChargeUI/btnBuy/IconPrice"));
  EXPECT_TRUE(IsOn("DailyChargeUI/togDaily3"));
  EXPECT_FALSE(IsOn("DailyChargeUI/togDaily1"));
  // The whole list is compared, so a missing, extra or misplaced reward fails as well as a wrong
  // count.
  EXPECT_EQ(ShownRewards("DailyChargeUI/ItemParent"), RewardsOf(3));
  Screenshot("commerce_daily_charge");

  Tap("DailyChargeUI/btnBuy");
  PayByWechat();
  Await("the bought state", [this] { return Text("DailyChargeUI/btnBuy/Text") == "已购买"; });
  // The button stays in place but takes no more taps; the tap below checks that from the player's
  // side.
  EXPECT_FALSE(Find("DailyChargeUI/btnBuy").Require<ui::Button>().Interactable());
  ExpectBalancesAgree();
  // A bought package sends nothing more.
  Tap("DailyChargeUI/btnBuy");
  Pass(1);
  EXPECT_FALSE(IsOpen(enum_ui_type::PayUI));
  EXPECT_EQ(Server().Received<kxproto::CLPFRechargeReq>().size(), 1u);
  EXPECT_EQ(Server().Received<kxproto::CLPFRechargeReq>()[0].content_type, 4);
  // The content id of a daily package is its tab, here 3.
  EXPECT_EQ(Server().Received<kxproto::CLPFRechargeReq>()[0].content_id, 3);
}

// The rewards are put into the grid over time, so a tab changed midway could leave cells of the
// earlier tab among the new ones. Tabs with four and three rewards make such a leftover visible.
TEST_F(Packages, ATabChangeStopsTheEarlierTabsFill) {
  Server().Player().State<sandbox::ShopFeature::FirstRecharge>().done = true;
  SignIn();
  Tap("btnFirstCharge");
  AwaitScreen(enum_ui_type::DailyChargeUI);
  Await("the first tab", [] { return UI().GetUI<DailyChargeUI>(enum_ui_type::DailyChargeUI)->CurrentPage() == 1; });
  Pass(1);
  // The second tab has four rewards and the first three: the second's fill is under way when the first is chosen.
  EXPECT_TRUE(IsOn("DailyChargeUI/togDaily1"));
  Tap("DailyChargeUI/togDaily2");
  // Long enough for the second tab's fill to begin and too short for it to end.
  Pass(0.25);
  Tap("DailyChargeUI/togDaily1");
  Pass(1);
  // By now an unstopped fill would have added its remaining cells to the three expected here.
  EXPECT_EQ(ShownRewards("DailyChargeUI/ItemParent"), RewardsOf(1));

  // A finished fill of four gives way to one of three: the grid is emptied first and keeps no fourth cell.
  Tap("DailyChargeUI/togDaily2");
  Pass(1);
  EXPECT_EQ(UI().GetUI<DailyChargeUI>(enum_ui_type::DailyChargeUI)->CurrentPage(), 2);
  EXPECT_EQ(ShownRewards("DailyChargeUI/ItemParent"), RewardsOf(2));
  Tap("DailyChargeUI/togDaily1");
  // Looks in between the emptying and the first new cell. A longer pass would find the grid
  // filling again.
  Pass(0.1);
  EXPECT_TRUE(ShownRewards("DailyChargeUI/ItemParent").empty());
  Pass(1);
  EXPECT_EQ(ShownRewards("DailyChargeUI/ItemParent"), RewardsOf(1));
}

// Before the server has said what was bought today, the buy button does nothing; a tab without its package in the
// table is hidden.
TEST_F(Packages, TheDailyPackagesWaitForTheirStateAndHideATabWithoutAPackage) {
  Server().Player().State<sandbox::ShopFeature::FirstRecharge>().done = true;
  SignIn();
  // A copy, because LoadData replaces the whole table. Taking off the last of three rows leaves
  // tab 3 without one.
  std::vector<TRechargeDaily> rows;
  for (const auto& row : TRechargeDailyHelper::Rows()) rows.push_back(*row);
  ASSERT_EQ(rows.size(), 3u);
  rows.pop_back();
  TRechargeDailyHelper::LoadData(std::move(rows));
  // Announced before the screen opens, since opening it is what reports the missing row.
  ExpectError("the daily packages have no row for tab 3");
  // Held before the screen asks, so the tap on the buy button falls while the purchases of the day
  // are still unknown.
  Server().Hold<kxproto::CLPFRechargeDailyQueryReq>();
  Tap("btnFirstCharge");
  AwaitScreen(enum_ui_type::DailyChargeUI);
  Pass(0.5);
  Tap("DailyChargeUI/btnBuy");
  Pass(0.5);
  EXPECT_FALSE(IsOpen(enum_ui_type::PayUI));
  EXPECT_TRUE(Shown("DailyChargeUI/togDaily2"));
  EXPECT_FALSE(Shown("DailyChargeUI/togDaily3"));
  Server().Release<kxproto::CLPFRechargeDailyQueryReq>();
  // The answer alone brings the screen to its first tab; no further tap is needed.
  Await("the first tab", [] { return UI().GetUI<DailyChargeUI>(enum_ui_type::DailyChargeUI)->CurrentPage() == 1; });
}

// One button has two uses: it sells the card, fetches the day's rewards while they are due, and
// sells again once they are fetched. Its text tells which use is current, so the test waits on
// that.
TEST_F(Packages, TheMonthCardIsBoughtThenFetchedOnceADay) {
  SignIn();
  Tap("btnMonthCard");
  AwaitScreen(enum_ui_type::MonthCardUI);
  EXPECT_FALSE(Shown("MonthCardUI/VIPCountDown"));
  EXPECT_EQ(Text("MonthCardUI/btnBuy/Text"), "￥30 抢购");
  EXPECT_FALSE(Shown("MonthCardUI/btnBuy/IconPrice"));
  EXPECT_EQ(Text("MonthCardUI/TextDescribe"), LastLanguageText("MonthCardDesc_1"));
  Pass(1);
  // The grid lists what the card pays each day, as set in the hall's global table.
  EXPECT_EQ(ShownRewards("MonthCardUI/ItemParent"), RewardsOf(HallGlobal().MonthCardDailyRewards));
  Screenshot("commerce_month_card");

  Tap("MonthCardUI/btnBuy");
  AwaitScreen(enum_ui_type::PayUI);
  EXPECT_EQ(Text("PayUI/GoodsFont"), "月卡");
  EXPECT_EQ(Text("PayUI/MoneyFont"), "￥30");
  Tap(CellWith("PayUI/Content", "PayName", "支付宝"));
  Await("the card", [this] { return Shown("MonthCardUI/VIPCountDown"); });
  EXPECT_EQ(Text("MonthCardUI/btnBuy/Text"), "领 取");
  // A card of 30 days may already count as 29 whole days by the time it is read.
  EXPECT_GE(Welfares().GetMonthCardRemainTime(), 29);
  ASSERT_EQ(Server().Received<kxproto::CLPFRechargeReq>().size(), 1u);
  EXPECT_EQ(Server().Received<kxproto::CLPFRechargeReq>()[0].content_type, 2);
  EXPECT_EQ(Server().Received<kxproto::CLPFRechargeReq>()[0].content_id, 0);
  // The rewards are drawn once, not again at each change of the card.
  EXPECT_EQ(ShownRewards("MonthCardUI/ItemParent"), RewardsOf(HallGlobal().MonthCardDailyRewards));

  // Read after the purchase and before the fetch, so the 20,000 below are the daily reward alone.
  const int64_t gold = Server().Player().gold;
  Tap("MonthCardUI/btnBuy");
  AwaitScreen(enum_ui_type::AwardUI);
  EXPECT_EQ(Server().Player().gold, gold + 20'000);
  ExpectBalancesAgree();
  Await("the fetched state", [this] { return Text("MonthCardUI/btnBuy/Text") == "￥30 抢购"; });

  // A second fetch the same day is refused by the server and changes nothing.
  Welfares().SendMonthCardFetchRewardReq();
  Pass(1);
  EXPECT_EQ(Server().Player().gold, gold + 20'000);
  ExpectBalancesAgree();
}

// A card bought on an earlier day and not fetched today opens on its fetch, without a price's icon.
TEST_F(Packages, TheMonthCardNotFetchedTodayOpensOnItsFetch) {
  // Ten days of 86,400 seconds from the server's now. No fetch is recorded, so today's rewards are
  // due. Set before signing in, so the client starts with the card.
  Server().Player().State<sandbox::ShopFeature::MonthCard>().expiry =
      static_cast<uint32_t>(Server().NowSeconds() + 10 * 86'400);
  SignIn();
  Tap("btnMonthCard");
  AwaitScreen(enum_ui_type::MonthCardUI);
  Pass(0.5);
  EXPECT_TRUE(Shown("MonthCardUI/VIPCountDown"));
  EXPECT_EQ(Text("MonthCardUI/btnBuy/Text"), "领 取");
  EXPECT_FALSE(Shown("MonthCardUI/btnBuy/IconPrice"));
}

// Up to three items are tried in the big grid and more in the small one, which holds six: the
// seventh item gets no cell.
TEST_F(Packages, TheStarterGiftChoosesItsGridByTheNumberOfItems) {
  SignIn();
  for (const auto& [count, grid, cells] : std::vector<std::tuple<int, std::string, int>>{
           {3, "GiftGridBig", 3}, {4, "GiftGridSmall", 4}, {7, "GiftGridSmall", 6}}) {
    // Names the number of items in a failure, which the shared lines of the loop would not tell.
    SCOPED_TRACE(count);
    ValueList items;
    // The counts differ, 12,345, 24,690 and so on, so the first cell's 1.23万 shows that it holds
    // the first item.
    for (int i = 0; i < count; ++i) items.push_back(Value::Of(ItemInfo::Of(kGoldItem, 12'345 * (i + 1))));
    Open(enum_ui_type::SailGiftUI, items);
    EXPECT_TRUE(Shown("SailGiftUI/" + grid));
    EXPECT_FALSE(Shown(grid == "GiftGridBig" ? "SailGiftUI/GiftGridSmall" : "SailGiftUI/GiftGridBig"));
    int shown = 0;
    for (const Ref<Node>& cell : Find("SailGiftUI/" + grid).Children()) shown += cell->ActiveInHierarchy() ? 1 : 0;
    EXPECT_EQ(shown, cells);
    // Each cell shows its item's picture, its name and its count to two places of ten thousands.
    const Node& first = Find("SailGiftUI/" + grid).ChildAt(0);
    EXPECT_EQ(first.Child("Count").Require<ui::Label>().Text(), "1.23万");
    EXPECT_EQ(first.Child("Name").Require<ui::Label>().Text(), ItemName(kGoldItem));
    EXPECT_EQ(first.Child("Icon").Require<ui::Image>().Picture(), ItemIconPath(ItemRow(kGoldItem)->Icon));
    if (count == 3) Screenshot("commerce_sail_gift");
    // Closed before the next round, so each number of items meets a newly opened screen and no
    // grid left from the last one.
    UI().CloseUI(enum_ui_type::SailGiftUI);
    Pass(1);
  }
}

// In item mode the packages are paid with the pay item, at once and without the chooser.
TEST_F(Packages, InItemModeThePackagesArePaidWithThePayItem) {
  constexpr ItemKey kSilverWarhead{1, 6};
  constexpr ItemKey kGoldWarhead{1, 7};
  // Given before signing in, so the client's bag holds them too. 100 of the first cover 3 for the
  // first package and 15 for each of two month cards.
  Server().Player().items[kSilverWarhead] = 100;
  Server().Player().items[kGoldWarhead] = 5;
  SignIn();
  // Item mode is switched on in the client after signing in and before a package opens, so each
  // screen draws its price in items.
  Sys().run_mode = 1;

  Tap("btnFirstCharge");
  AwaitScreen(enum_ui_type::FirstChargeUI);
  EXPECT_EQ(Text("FirstChargeUI/btnBuy/Text"), "3 x    ");  // 600 fen at 200 a warhead
  EXPECT_TRUE(Shown("FirstChargeUI/btnBuy/IconPrice"));
  Tap("FirstChargeUI/btnBuy");
  AwaitScreen(enum_ui_type::AwardUI);
  // The rewards arrive straight from the buy button, without the chooser in between.
  EXPECT_FALSE(IsOpen(enum_ui_type::PayUI));
  EXPECT_EQ(Server().Player().Count(kSilverWarhead), 97 + 1);  // the package holds one
  ExpectBalancesAgree();
  Tap("AwardUI/btnRelease");
  Await("the rewards to close", [] { return !UI().FindUIByUIType(enum_ui_type::AwardUI); });
  Pass(1);

  Tap("btnFirstCharge");
  AwaitScreen(enum_ui_type::DailyChargeUI);
  Await("the first tab", [this] { return Text("DailyChargeUI/btnBuy/Text") == "1 x    "; });  // 600 at 1000, up
  EXPECT_TRUE(Shown("DailyChargeUI/btnBuy/IconPrice"));
  EXPECT_EQ(Find("DailyChargeUI/btnBuy/IconPrice").Require<ui::Image>().Picture(), IconOf(kGoldWarhead));
  Tap("DailyChargeUI/btnBuy");
  Await("the bought package", [this] { return Text("DailyChargeUI/btnBuy/Text") == "已购买"; });
  EXPECT_FALSE(Shown("DailyChargeUI/btnBuy/IconPrice"));
  // 5 - 1 = 4 remain after paying, plus those the package itself may hold, read from the table and
  // not assumed.
  EXPECT_EQ(Server().Player().Count(kGoldWarhead),
            4 + CountIn(TRechargeDailyHelper::Rows().at(0)->Rewards, kGoldWarhead));
  // Closes rewards until none is open, without assuming how many come. The pass gives each time to
  // go before the condition is read again, and the lobby must be uncovered for the next tap.
  while (IsOpen(enum_ui_type::AwardUI)) {
    Tap("AwardUI/btnRelease");
    Pass(0.6);
  }

  UI().CloseUI(enum_ui_type::DailyChargeUI);
  Pass(1);
  Tap("btnMonthCard");
  AwaitScreen(enum_ui_type::MonthCardUI);
  // 3,000 fen at 200 an item make 15. The texts are compared exactly, spaces included: one follows
  // the x here, and four once the rewards are fetched.
  EXPECT_EQ(Text("MonthCardUI/btnBuy/Text"), "15 x ");
  EXPECT_TRUE(Shown("MonthCardUI/btnBuy/IconPrice"));
  EXPECT_EQ(Find("MonthCardUI/btnBuy/IconPrice").Require<ui::Image>().Picture(), IconOf(kSilverWarhead));
  // Counted again here, because the packages opened before may have added to the 100 - 3 + 1.
  const int64_t before_card = Server().Player().Count(kSilverWarhead);
  Tap("MonthCardUI/btnBuy");
  Await("the card", [this] { return Shown("MonthCardUI/VIPCountDown"); });
  EXPECT_EQ(Server().Player().Count(kSilverWarhead), before_card - 15);
  EXPECT_FALSE(Shown("MonthCardUI/btnBuy/IconPrice")) << "a fetch costs nothing";
  Tap("MonthCardUI/btnBuy");
  AwaitScreen(enum_ui_type::AwardUI);
  Tap("AwardUI/btnRelease");
  // With the day's rewards fetched, the button returns to its price, and the icon with it.
  Await("the fetched state", [this] { return Text("MonthCardUI/btnBuy/Text") == "15 x    "; });
  EXPECT_TRUE(Shown("MonthCardUI/btnBuy/IconPrice"));
  Pass(1);
  // A further 30 days are asked about first.
  Tap("MonthCardUI/btnBuy");
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_EQ(Text("MessageBoxUI/txtContent"), "继续购买月卡");
  EXPECT_EQ(Text("MessageBoxUI/txtCountdown"), "(10秒过后自动关闭)");
  Tap("MessageBoxUI/btnOK");
  // Measured from the count before the first card: two cards at 15 each make 30.
  Await("the second payment", [&] { return Server().Player().Count(kSilverWarhead) == before_card - 30; });
  Pass(2);
  ExpectBalancesAgree();
  const auto recharges = Server().Received<kxproto::CLPFRechargeReq>();
  // Each purchase carries the pay mode of items. The loop would pass on an empty list, so the
  // count asserted next is part of the proof.
  for (const auto& recharge : recharges) EXPECT_EQ(recharge.pay_mode, 14);
  // The first recharge, one daily package and two month cards, in that order; the fetch in between
  // is no recharge.
  ASSERT_EQ(recharges.size(), 4u);
  // The first recharge as content 0 of its kind, the daily package by its tab, the month card as content 0 of its
  // kind.
  EXPECT_EQ(recharges[0].content_type, 3);
  EXPECT_EQ(recharges[0].content_id, 0);
  EXPECT_EQ(recharges[1].content_type, 4);
  EXPECT_EQ(recharges[1].content_id, 1);
  // Buying a further month sends the same request as buying the first.
  for (const size_t card : {2u, 3u}) {
    EXPECT_EQ(recharges[card].content_type, 2);
    EXPECT_EQ(recharges[card].content_id, 0);
  }
}

}  // namespace
}  // namespace coral::test

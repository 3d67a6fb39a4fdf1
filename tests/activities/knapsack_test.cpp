// The backpack: which rows it lists and in what order, and the screen by real taps from the lobby.
#include <gtest/gtest.h>

#include <utility>

#include "account/game_player.h"
#include "activities/knapsack_ui.h"
#include "base/format.h"
#include "commerce/recharge_ui.h"
#include "content/tables/item_table.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "framework/core/ui_types/knapsack_ui.h"
#include "framework/core/ui_types/recharge_ui.h"
#include "framework/ui/ui_manager.h"
#include "sandbox/account.h"
#include "sandbox/ledger.h"
#include "sandbox/roster.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

class Backpack : public test::FlowTest {
 public:
  void ToBackpack() {
    test::AllowError("PrizeRecordUI");
    EnterLobby();
    Tap("btnGoods");
    AwaitScreen(enum_ui_type::KnapsackUI);
  }
  // The lobby has wallet counters of the same names.
  Node& In(std::string_view path) { return Find("KnapsackUI").Child(path); }
  std::string TextIn(std::string_view path) { return Text(In(path).Path()); }
};

TEST_F(Backpack, ListsHeldItemsFirstAndShowsTheOneTapped) {
  Server().GetRoster().Newcomer().items = {{{2, 5}, 12}, {{1, 7}, 3}};
  Server().GetRoster().Newcomer().gold = 1'234'567'890;  // a fortune, which the wallet must still show whole
  ToBackpack();
  Node& cells = In("scrollView/Content");
  ASSERT_GE(cells.ChildCount(), 2);
  // The first held item, by id, is chosen on opening, its cell lit, its picture, words and the composition's way
  // shown.
  EXPECT_TRUE(cells.ChildAt(0).Require<ui::Toggle>().IsOn());
  EXPECT_TRUE(In("bg/haveProps").ActiveInHierarchy());
  EXPECT_EQ(In("imgItemIcon").Require<ui::Image>().Picture(), ItemIconPath(ItemRow({1, 7})->Icon));
  EXPECT_EQ(TextIn("txtDescribe"), ItemRow({1, 7})->Desc);
  EXPECT_TRUE(In("btnFit").ActiveInHierarchy());
  EXPECT_EQ(TextIn("txtItemName"), "白银弹头");
  EXPECT_EQ(TextIn("Amount"), "拥有:3个");
  EXPECT_FALSE(In("AmountLimit").ActiveInHierarchy());
  Screenshot("KnapsackUI_list");
  Tap(cells.ChildAt(1));
  Pass(0.5);
  EXPECT_EQ(TextIn("txtItemName"), "水晶精华");
  EXPECT_EQ(TextIn("Amount"), "拥有:12个");
  EXPECT_TRUE(In("AmountLimit").ActiveInHierarchy());
  EXPECT_EQ(TextIn("AmountLimit"), Format("(数量上限:{0})", ItemRow({2, 5})->LimitCount));
  EXPECT_FALSE(In("btnFit").ActiveInHierarchy());
  // The cells share a name, so their toggles are read from the nodes.
  EXPECT_TRUE(cells.ChildAt(1).Require<ui::Toggle>().IsOn());
  EXPECT_FALSE(cells.ChildAt(0).Require<ui::Toggle>().IsOn());
  const sandbox::Account& account = Server().Player();
  // The gold reads as the lobby's wallet reads it, at its full size.
  EXPECT_EQ(TextIn("CoinShowText"), Text("Details/CoinShowText"));
  EXPECT_LE(In("CoinShowText").Require<ui::Label>().PreferredWidth(), In("CoinShowText").Size().x);
  EXPECT_EQ(TextIn("DiamondShowText"), Format("{0}", account.diamonds));
  EXPECT_EQ(Player().currency, account.gold);
  EXPECT_EQ(Player().diamond, account.diamonds);
}

// Items that change while the backpack is open are listed at once, and the pane keeps the item shown, with what is
// held of it now, on the cell that now shows it.
TEST_F(Backpack, ItemsThatChangeWhileOpenAreShownAtOnce) {
  Server().GetRoster().Newcomer().items = {{{2, 5}, 12}, {{1, 7}, 3}};
  ToBackpack();
  Node& cells = In("scrollView/Content");
  Tap(cells.ChildAt(1));
  Pass(0.5);
  EXPECT_EQ(TextIn("txtItemName"), "水晶精华");
  // A bronze warhead comes before both, by its id.
  Server().GetLedger().Give(Server().Player(), {ItemInfo::Of({1, 6}, 4), ItemInfo::Of({2, 5}, 1)});
  Await("the crystal's new count", [&] { return TextIn("Amount") == "拥有:13个"; });
  EXPECT_EQ(TextIn("txtItemName"), "水晶精华");
  EXPECT_TRUE(cells.ChildAt(2).Require<ui::Toggle>().IsOn());
  EXPECT_FALSE(cells.ChildAt(0).Require<ui::Toggle>().IsOn());
}

// The wallet's buttons lead to the shop's tab of their own, in the backpack's place.
TEST_F(Backpack, TheWalletsButtonsLeadToTheirShopTabs) {
  for (const auto& [button, tab] : {std::pair("CoinShowButton", 1), std::pair("DiamondShowButton", 2)}) {
    SCOPED_TRACE(button);
    if (tab == 1) {
      ToBackpack();
    } else {
      Tap("btnGoods");
      AwaitScreen(enum_ui_type::KnapsackUI);
    }
    Tap(In(button));
    AwaitScreen(enum_ui_type::RechargeUI);
    EXPECT_EQ(UI().GetUI<RechargeUI>(enum_ui_type::RechargeUI)->CurrentPage(), tab);
    Await("the backpack to close", [&] { return !IsOpen(enum_ui_type::KnapsackUI); });
    Tap("RechargeUI/btnRelease");
    Await("the shop to close", [&] { return !IsOpen(enum_ui_type::RechargeUI); });
    Pass(1);
  }
}

}  // namespace
}  // namespace coral

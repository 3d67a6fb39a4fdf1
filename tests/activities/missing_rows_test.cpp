// What the screens do with tables that lack rows: a chest, a page or a cell without its row is left out, and an empty
// backpack draws as empty.
#include "activities/shake_number_box_item.h"
#include "content/tables/item_table.h"
#include "content/tables/progress_tables.h"
#include "framework/core/ui_types/knapsack_ui.h"
#include "framework/core/ui_types/vip_lottery.h"
#include "framework/core/ui_types/vip_privilege_ui.h"
#include "framework/core/ui_types/welfare_ui.h"
#include "hall/hub/hall_models.h"
#include "sandbox/roster.h"
#include "tests/activities/activity_flow.h"
#include "tests/harness/engine/engine_test.h"

namespace coral {
namespace {

// Drives real screens through a test engine and looks at the nodes they draw. The chest case
// builds its own small node tree and steps time by hand, while the others walk in through the
// lobby. Those enter the lobby first, then swap one table for a copy with rows taken out, and only
// then tap the button, so the screen under test draws from the thinned table.
class ChestPulse : public test::EngineTest {};

// A second drawing replaces the pulse: the chest then swells exactly as it did the first time.
TEST_F(ChestPulse, ARedrawRestartsThePulseInsteadOfAddingOne) {
  Node& chest = Make(R"(
    Item {
      BareButton { objectName: "Box"; width: 100; height: 100 }
      Item { objectName: "BoxOpen" }
      Item { objectName: "Effect" }
    })");
  auto& item = chest.Add<ShakeNumberBoxItem>();
  Node& box = chest.Child("Box");
  item.SetItemView(0, ShakeNumberInfo::kBoxOpenable, {});
  Pass(0.2);
  // Sampled from the running pulse rather than written as a number, so the case holds for whatever
  // curve the swelling follows.
  const float first = box.LocalScale().x;
  Pass(0.45);
  item.SetItemView(0, ShakeNumberInfo::kBoxOpenable, {});
  // No time has passed since the redraw, so the scale must already be back at 1. A pulse started
  // from a swollen box would take that size as its base.
  EXPECT_FLOAT_EQ(box.LocalScale().x, 1.0f);
  Pass(0.2);
  // The same 0.2 seconds into the second pulse must give the same scale as in the first. An old
  // pulse still running would move the box as well and spoil the match.
  EXPECT_NEAR(box.LocalScale().x, first, 0.01f);
  // An opened chest no longer pulses, and the box must be left at its plain size, not at the size
  // the pulse had reached.
  item.SetItemView(0, ShakeNumberInfo::kBoxOpened, {});
  Pass(0.3);
  EXPECT_FLOAT_EQ(box.LocalScale().x, 1.0f);
}

class MissingRows : public test::ActivityFlow {
 protected:
  // Reloads the table of Row with the rows for which left_out returns false. The kept rows are
  // copied by value into a new vector before the load, so nothing in it depends on the rows being
  // replaced.
  template <class Row>
  static void Without(auto&& left_out) {
    std::vector<Row> kept;
    for (const auto& row : TableHelper<Row>::Rows()) {
      if (!left_out(*row)) kept.push_back(*row);
    }
    TableHelper<Row>::LoadData(std::move(kept));
  }
};

TEST_F(MissingRows, AnEmptyBackpackDrawsAsEmpty) {
  EnterLobby();
  // Only rows with a BagView of 1 are listed in the backpack, so dropping them leaves nothing to
  // draw, whatever the player holds.
  Without<TItem>([](const TItem& row) { return row.BagView == 1; });
  Tap("btnGoods");
  AwaitScreen(enum_ui_type::KnapsackUI);
  EXPECT_TRUE(Find("KnapsackUI/rectEmpty").ActiveInHierarchy());
  EXPECT_FALSE(Find("KnapsackUI/bg/haveProps").ActiveInHierarchy());
  Screenshot("KnapsackUI_empty");
}

TEST_F(MissingRows, AWheelSegmentWithoutItsRowIsLeftOut) {
  EnterLobby();
  Without<TVipWheel>([](const TVipWheel& row) { return row.Id == 5; });
  Tap("btnLuckyDraw");
  AwaitScreen(enum_ui_type::VIPLottery);
  Node& wheel = Find("VIPLottery/bg/Turntable/Turntable");
  // Row ids count from 1 and the wheel's children from 0, so row 5 is child 4. Child 3 is checked
  // too, to show that only the one segment went.
  EXPECT_FALSE(wheel.ChildAt(4).ActiveSelf());
  EXPECT_TRUE(wheel.ChildAt(3).ActiveSelf());
}

TEST_F(MissingRows, AVipLevelWithoutItsRowShowsNoPage) {
  // Opening a level without its row reports this error. It has to be allowed before the page is
  // turned.
  test::AllowError("VIP表没有2级");
  // Set before the lobby is entered. From level 0 the screen opens on a page that has its row, and
  // one turn to the right reaches the missing level 2.
  Server().GetRoster().Newcomer().vip_level = 0;
  Server().GetRoster().Newcomer().vip_exp = 0;
  EnterLobby();
  Without<TVIP>([](const TVIP& row) { return row.Level == 2; });
  Tap("btnVip");
  AwaitScreen(enum_ui_type::VIPPrivilegeUI);
  EXPECT_TRUE(Find("VIPPrivilegeUI/PageView").ActiveSelf());
  Tap("VIPPrivilegeUI/btnRight");
  Pass(0.6);
  EXPECT_FALSE(Find("VIPPrivilegeUI/PageView").ActiveSelf());
  // The arrows are outside the page: the player can turn on past the hole.
  EXPECT_TRUE(Shown("VIPPrivilegeUI/btnRight"));
}

TEST_F(MissingRows, AnActivityChestWithoutItsRowIsLeftOut) {
  EnterLobby();
  // Keeps row 1 of this type, so btn0 still draws and proves that the panel was filled. Only the
  // chests after it lose their rows.
  Without<TTaskActive>([](const TTaskActive& row) { return row.ActiveType == 1 && row.Id != 1; });
  Tap("btnWelfare");
  AwaitScreen(enum_ui_type::WelfareUI);
  Tap(Find("WelfareUI").Child("togGroup/tog2"));
  Pass(1);
  Node& chests = Find("panelTask/slider");
  EXPECT_TRUE(chests.Child("btn0").ActiveSelf());
  EXPECT_FALSE(chests.Child("btn1").ActiveSelf());
}

}  // namespace
}  // namespace coral

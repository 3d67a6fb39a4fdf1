// The recycling list, and the short lists and item cells, by real drags and taps.
#include <gtest/gtest.h>

#include "engine/widgets/label.h"
#include "framework/ui/items/item_contain_pop.h"
#include "framework/ui/items/item_info_item.h"
#include "framework/ui/lists/dynamic_infinity_list.h"
#include "framework/ui/lists/scroll_helper.h"
#include "framework/ui/widgets/long_press_helper.h"
#include "tests/framework/ui/ui_test.h"

namespace coral::test {
namespace {

using Lists = UITest;

constexpr char kLongList[] = R"(
Item {
    anchors.fill: parent
    Well {
        anchors.centerIn: parent
        width: 900
        height: 600
        ScrollView {
            objectName: "scrollRows"
            anchors { fill: parent; margins: Theme.gap }
            RecyclingList {
                objectName: "content"
                Card { Label { objectName: "txtRow"; x: 28; anchors.verticalCenter: parent.verticalCenter } }
            }
        }
    }
}
)";

int ShownCells(Node& list) {
  int shown = 0;
  for (const Ref<Node>& cell : list.Children()) shown += cell->ActiveSelf() ? 1 : 0;
  return shown;
}

TEST_F(Lists, TenThousandRowsHoldOnlyAWindowfulOfCells) {
  Launched();
  Node& screen = Make(kLongList);
  Node& content = screen.Child("content");
  std::vector<int> rows(10'000);
  for (int i = 0; i < std::ssize(rows); ++i) rows[i] = i;
  std::vector<int> chosen;
  auto& list = content.GetOrAdd<DynamicInfinityList>();
  list.SetRows(rows, [&](Panel& cell, int row) {
    cell.SetText("txtRow", Format("第{0}行", row));
    cell.OnClick("", [&chosen, row] { chosen.push_back(row); });
  });
  Step();
  const int cells = content.ChildCount();
  // A window of 568 and rows of 150 + 16: four lines in view at most, and one spare.
  EXPECT_EQ(cells, 5);
  EXPECT_EQ(content.Size().y, 166.0f * 10'000);
  EXPECT_EQ(ShownCells(content), 4);
  Screenshot("framework_RecyclingList");

  for (int drag = 0; drag < 20; ++drag) Drag("scrollRows", {0, 500});
  StepFrames(10);
  EXPECT_EQ(content.ChildCount(), cells) << "scrolling makes no cells";
  const int top = static_cast<int>(content.Offset().y / 166);
  EXPECT_GT(top, 20);
  Node* in_view = nullptr;
  for (const Ref<Node>& cell : content.Children()) {
    if (!in_view && cell->ActiveSelf() && CanTap(*cell)) in_view = &*cell;
  }
  ASSERT_NE(in_view, nullptr);
  Tap(*in_view);
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_GE(chosen[0], top);
  EXPECT_LE(chosen[0], top + 4);

  list.GetDataProvider<int>().resize(3);
  list.RefreshDataProvider();
  list.Reset();
  StepFrames(2);
  EXPECT_EQ(ShownCells(content), 3);
  EXPECT_EQ(content.ChildCount(), cells);
}

TEST_F(Lists, AnItemCellHidesWhatItCannotShowAndKeepsItsCountHidden) {
  Launched();
  Node& holder = Make(R"(Row { ItemCell { objectName: "cell" } })");
  auto& cell = holder.Child("cell").GetOrAdd<ItemInfoItem>();
  int clicks = 0;
  cell.SetItemView(
      ItemInfo::Of({0, 2}, 120), [&](ItemInfoItem&) { ++clicks; }, true, true);
  Step();
  EXPECT_FALSE(Shown("cell/txtNumber"));
  Tap("cell/imgItemIcon");
  Tap("cell/imgItemIcon");
  EXPECT_EQ(clicks, 1) << "the icon locks itself after a click";
  cell.SetItemView(ItemInfo::Of({0, 2}, 7));
  EXPECT_FALSE(Shown("cell/txtNumber"));
  cell.SetItemView(ItemInfo::Of({9, 9}, 7));
  EXPECT_FALSE(holder.Child("cell").ActiveSelf()) << "the catalogue lacks the item";
  cell.SetItemView(ItemInfo::Of({0, 2}, 0));
  EXPECT_FALSE(holder.Child("cell").ActiveSelf());
}

TEST_F(Lists, ATooltipShowsItsItemsThenHidesItself) {
  Launched();
  Node& holder = Make(R"(Item { anchors.fill: parent; ItemTooltip { objectName: "tip"; anchors.centerIn: parent } })");
  auto& tip = holder.Child("tip").Require<ItemContainPop>();
  tip.SetItemView({ItemInfo::Of({0, 2}, 1), ItemInfo::Of({0, 1}, 2), ItemInfo::Of({3, 1}, 3)}, 2);
  Pass(1.5);
  EXPECT_TRUE(holder.Child("tip").ActiveSelf());
  tip.SetItemView({ItemInfo::Of({4, 1}, 9)}, 2);
  Pass(1.5);
  EXPECT_TRUE(holder.Child("tip").ActiveSelf()) << "the second fill waits afresh";
  Node& layout = holder.Child("tip").Child("layout");
  EXPECT_EQ(ShownCells(layout), 1);
  Pass(1);
  EXPECT_FALSE(holder.Child("tip").ActiveSelf());
}

}  // namespace
}  // namespace coral::test

namespace coral::test {
namespace {

TEST_F(UITest, AHeldPressIsReportedOnceItOutlastsItsThreshold) {
  Launched();
  Node& holder = Make(
      R"(Item { anchors.fill: parent; Button { objectName: "btnLock"; text: "锁定"; anchors.centerIn: parent } })");
  std::vector<bool> reports;
  holder.Child("btnLock").GetOrAdd<LongPressHelper>().AddListener([&](Node&, bool held) { reports.push_back(held); });
  Hold("btnLock", 0.8);
  EXPECT_EQ(reports, (std::vector<bool>{false}));
  reports.clear();
  Hold("btnLock", 1.5);
  EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

TEST_F(UITest, AListPulledPastItsBottomReportsOncePerPull) {
  Launched();
  Node& holder = Make(R"(Well {
      anchors.centerIn: parent; width: 900; height: 500
      ScrollView {
          objectName: "scrollPage"
          anchors.fill: parent
          Column { objectName: "Content"; width: parent.width; spacing: Theme.gap
              Repeater { model: 5; Card { Label { x: 28; text: "成员"; anchors.verticalCenter: parent.verticalCenter } } }
          }
      }
  })");
  int pages = 0;
  holder.Child("scrollPage").GetOrAdd<ScrollHelper>().AddReachEndListener([&] { ++pages; });
  Drag("scrollPage", {0, 2000});
  StepFrames(2);
  EXPECT_EQ(pages, 1);
  Pass(2);
  Drag("scrollPage", {0, 2000});
  StepFrames(2);
  EXPECT_EQ(pages, 1) << "it rests at its bottom";
  Drag("scrollPage", {0, -300});
  Pass(1);
  Drag("scrollPage", {0, 2000});
  StepFrames(2);
  EXPECT_EQ(pages, 2);
}

}  // namespace
}  // namespace coral::test

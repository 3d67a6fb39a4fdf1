// The recycling list, and the short lists and item cells, by real drags and taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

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

// The numbers the first test expects rest on this layout: the 600 high Well less a Theme.gap of 16
// at top and bottom leaves a window of 568. The Card sets no height, so a row's 150 is the Card's
// own default, and a change to either default moves the expected counts.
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

// Recycled cells stay children of the list while hidden, so ChildCount tells how many cells were
// made and this count tells how many are in use.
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
    // The row is captured by value because a cell outlives the row it shows: the click must report
    // the row of the cell's latest drawing. The vector is captured by reference and so has to
    // outlive the taps.
    cell.OnClick("", [&chosen, row] { chosen.push_back(row); });
  });
  Step();
  const int cells = content.ChildCount();
  // A window of 568 and rows of 150 + 16: four lines in view at most, and one spare.
  EXPECT_EQ(cells, 5);
  // The height counts a gap after every row, the last one included: 10,000 times 166, not 16 less.
  // The product, 1,660,000, is exact in a float, so plain equality holds.
  EXPECT_EQ(content.Size().y, 166.0f * 10'000);
  // At offset 0 the rows start at 0, 166, 332 and 498, all inside 568; the fifth would start at
  // 664, so its cell stays hidden.
  EXPECT_EQ(ShownCells(content), 4);
  Screenshot("framework_RecyclingList");

  // A positive y drags the content up, towards later rows. Twenty drags of 500 ask for 10,000
  // units, about 60 rows, while the check below needs just 21, which leaves room for what a drag
  // loses on its way.
  for (int drag = 0; drag < 20; ++drag) Drag("scrollRows", {0, 500});
  StepFrames(10);
  EXPECT_EQ(content.ChildCount(), cells) << "scrolling makes no cells";
  // The offset is how far the content has moved up, and the cast drops the part of a row already
  // scrolled away: 3,500 / 166 gives row 21 as the top line.
  const int top = static_cast<int>(content.Offset().y / 166);
  EXPECT_GT(top, 20);
  Node* in_view = nullptr;
  for (const Ref<Node>& cell : content.Children()) {
    // The order of the children is not the order of the rows once cells have been recycled, so
    // this takes whichever active cell can be tapped, and the checks below accept a range of rows.
    if (!in_view && cell->ActiveSelf() && CanTap(*cell)) in_view = &*cell;
  }
  ASSERT_NE(in_view, nullptr);
  Tap(*in_view);
  // Exactly one entry also shows that drawing a cell again replaces its click handler, since this
  // cell has served several rows by now.
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_GE(chosen[0], top);
  // The fifth line can be in view too: when the window starts 97 into the top row it ends at 97 +
  // 568 = 665, just past that line's start at 664.
  EXPECT_LE(chosen[0], top + 4);

  // The rows are cut through the list's own reference, so the list has to be told by
  // RefreshDataProvider. Reset then takes the offset back to the top, as it stands far below the
  // 498 units that three rows fill.
  list.GetDataProvider<int>().resize(3);
  list.RefreshDataProvider();
  list.Reset();
  StepFrames(2);
  EXPECT_EQ(ShownCells(content), 3);
  EXPECT_EQ(content.ChildCount(), cells);
}

// A grid of three columns, tiles of 200 by 100 and gaps of 10: lines 110 apart in a window 330 high, so that three
// lines are in view at a time and the fourth cell line is the spare one. 28 rows leave the last line a single tile.
constexpr char kGrid[] = R"(
Item {
    width: 660; height: 330
    ScrollView {
        objectName: "scrollTiles"
        anchors.fill: parent
        RecyclingList {
            objectName: "content"
            columns: 3
            spacing: 10
            Card { width: 200; height: 100; Label { objectName: "txtRow" } }
        }
    }
}
)";

// The defaulted equality lets whole vectors of tiles be compared in one check, and GoogleTest
// finds PrintTo by its name to make a failed comparison readable.
struct ShownTile {
  int row;
  Vec2 offset;
  std::string text;
  bool operator==(const ShownTile&) const = default;
  friend void PrintTo(const ShownTile& tile, std::ostream* out) {
    *out << Format("{0} at ({1}, {2}) \"{3}\"", tile.row, tile.offset.x, tile.offset.y, tile.text);
  }
};

std::vector<ShownTile> ShownTiles(Node& list) {
  std::vector<ShownTile> shown;
  for (const Ref<Node>& cell : list.Children()) {
    if (!cell->ActiveSelf()) continue;
    shown.push_back({cell->Require<DynamicInfinityItem>().Index(), cell->Offset(),
                     cell->Child("txtRow").Require<ui::Label>().Text()});
  }
  // Children come in the order of their making, not of their rows, so the tiles are sorted by row
  // to compare equal to what Tiles() builds.
  std::ranges::sort(shown, {}, &ShownTile::row);
  return shown;
}

// The tiles of rows first to end, in their columns and lines, each with its own row's text.
std::vector<ShownTile> Tiles(int first, int end, std::string_view prefix = "格") {
  std::vector<ShownTile> tiles;
  for (int row = first; row < end; ++row) {
    tiles.push_back({row, Vec2(row % 3 * 210, -(row / 3) * 110), Format("{0}{1}", prefix, row)});
  }
  return tiles;
}

class TileCell final : public ListCell<std::string> {
  void Draw(const std::string& row) override { SetText("txtRow", row); }
};

TEST_F(Lists, AGridShowsTheRowsOfTheLinesInViewInTheirPlacesWithTheirOwnData) {
  Launched();
  Node& content = Make(kGrid).Child("content");
  std::vector<std::string> rows;
  for (int i = 0; i < 28; ++i) rows.push_back(Format("格{0}", i));
  auto& list = content.GetOrAdd<DynamicInfinityList>();
  std::vector<int> chosen;
  list.InitList<TileCell>([&chosen](DynamicInfinityItem& cell) { chosen.push_back(cell.Index()); });
  list.SetDataProvider<TileCell>(rows);
  // No frame has passed since the rows were set, so the twelve cells exist but are all hidden. The
  // loop below calls UpdateItem itself instead of waiting for a frame.
  EXPECT_TRUE(ShownTiles(content).empty()) << "the cells show their rows from the frame's end";
  EXPECT_EQ(content.ChildCount(), 12) << "three lines in view and a spare, of three tiles";
  EXPECT_EQ(content.Size().y, 1100.0f) << "ten lines, the last of one tile";
  EXPECT_EQ(list.GetBlockSizeX(), 210.0f);

  const struct {
    float top;
    int first, end;
    const char* why;
  } cases[] = {
      {0, 0, 9, "the first three lines"},
      {99, 0, 12, "the first line's last pixel and the fourth line's first"},
      {100, 3, 12, "the first line only touches the top"},
      {110, 3, 12, "the fourth line only touches the bottom"},
      {111, 3, 15, "the fifth line's first pixel"},
      {110, 3, 12, "back up a pixel, the fifth line goes"},
      {770, 21, 28, "the bottom, where the last line holds one tile"},
      {-50, 0, 9, "pulled past the top"},
      {900, 24, 28, "pulled past the bottom"},
      {330, 9, 18, "back up after the bottom"},
  };
  for (const auto& [top, first, end, why] : cases) {
    // Setting the offset directly puts the content at an exact pixel, and past either end, which a
    // drag could not promise.
    content.SetOffset({0, top});
    list.UpdateItem();
    EXPECT_EQ(ShownTiles(content), Tiles(first, end)) << why;
  }
  EXPECT_EQ(content.ChildCount(), 12) << "scrolling makes no cells";
  for (const Ref<Node>& cell : content.Children()) {
    // Row 13 is in view because the last case left the offset at 330, which shows rows 9 to 17.
    if (cell->ActiveSelf() && cell->Require<DynamicInfinityItem>().Index() == 13) {
      cell->Require<DynamicInfinityItem>().Select();
    }
  }
  EXPECT_EQ(chosen, std::vector<int>{13}) << "a cell's choice reaches the list's owner";

  // Rows changed in place are drawn anew where they stand, though no cell moves.
  for (std::string& row : list.GetDataProvider<std::string>()) row.replace(0, 3, "砖");
  // The loop above swaps three bytes because each of these characters takes three in UTF-8; the
  // number after it stays.
  list.RefreshDataProvider();
  list.UpdateItem();
  EXPECT_EQ(ShownTiles(content), Tiles(9, 18, "砖"));
  list.Reset();
  EXPECT_EQ(content.Offset().y, 0.0f);
}

TEST_F(Lists, AShortListKeepsItsCellsForTheNextFillAndHidesWhatIsLeftOver) {
  Launched();
  // The Prefab is a template and does not count among the list's children: after a fill of three
  // texts, shown() finds three entries and no more.
  Node& holder = Make(R"(Item {
      Column {
          objectName: "rows"
          Prefab { name: "row"; Item { width: 200; height: 40; Label { objectName: "txtRow" } } }
      }
  })");
  Node& rows = holder.Child("rows");
  const auto fill = [&](const std::vector<std::string>& texts) {
    FillList(rows, "row", texts, [](Panel& cell, const std::string& text, int index) {
      cell.SetText("txtRow", Format("{0}{1}", index, text));
    });
  };
  // What each child shows, "-" for one hidden.
  const auto shown = [&] {
    std::vector<std::string> texts;
    for (const Ref<Node>& cell : rows.Children()) {
      texts.push_back(cell->ActiveSelf() ? cell->Child("txtRow").Require<ui::Label>().Text() : "-");
    }
    return texts;
  };
  fill({"甲", "乙", "丙"});
  EXPECT_EQ(shown(), (std::vector<std::string>{"0甲", "1乙", "2丙"}));
  // Holding a Ref lets the same node be recognised after the later fills, and still be compared
  // once it has been destroyed.
  const Ref<Node> first = rows.Children().front();
  fill({"丁"});
  EXPECT_EQ(shown(), (std::vector<std::string>{"0丁", "-", "-"}));
  // Four texts meet three cells, two of them hidden: the three are shown again and one more is
  // made.
  fill({"戊", "己", "庚", "辛"});
  EXPECT_EQ(shown(), (std::vector<std::string>{"0戊", "1己", "2庚", "3辛"}));
  EXPECT_EQ(rows.Children().front(), first) << "the cells are used again";
  fill({});
  EXPECT_EQ(shown(), (std::vector<std::string>{"-", "-", "-", "-"}));

  // A cell on its way out is not handed a row, and a new one takes its place.
  first->Destroy();
  // No frame passes after Destroy, so the leaving cell may still be among the children when this
  // call picks its cells. Three others remain, and the fourth has to be made.
  const std::vector<Ref<Node>> cells = ShowCells(rows, "row", 4);
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_TRUE(std::ranges::none_of(cells, [&](const Ref<Node>& cell) { return cell == first; }));
  EXPECT_TRUE(std::ranges::all_of(cells, [](const Ref<Node>& cell) { return cell->ActiveSelf(); }));
  EXPECT_EQ(ShowCells(rows, "row", 1).size(), 1u) << "only the cells shown";

  // A template by its resource path; one that is nowhere throws.
  Node& other = Make("Column {}");
  FillList(other, "UIControl/itemInfo", std::vector<int>{1, 2}, [](Panel&, int) {});
  EXPECT_EQ(other.ChildCount(), 2);
  // Three rows outnumber the two cells already there, so at least the third needs the template
  // that cannot be found.
  EXPECT_THROW(FillList(other, "nothing", std::vector<int>{1, 2, 3}, [](Panel&, int) {}), std::runtime_error);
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
  // This refill passes the item alone, without the callback or the flags, and the count must still
  // be hidden.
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
  // The refill comes 1.5 s into the first 2 s. After the next 1.5 s the first wait would be long
  // over, while the second has 0.5 s left, which the final second outlasts.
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
  // A release reports false even when the press was too short to have reported true, so a listener
  // cannot take false as the end of a long press.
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
  // Five cards of 150 with four gaps of 16 make 814, so the list can move 314 in its window of
  // 500; a drag of 2,000 pulls it well past the bottom.
  Drag("scrollPage", {0, 2000});
  StepFrames(2);
  EXPECT_EQ(pages, 1);
  // The list gets time to settle at its bottom, so that the next pull starts from rest there and
  // must not report again.
  Pass(2);
  Drag("scrollPage", {0, 2000});
  StepFrames(2);
  EXPECT_EQ(pages, 1) << "it rests at its bottom";
  // Dragging back takes the list off its bottom, and that is what lets the next pull report a
  // second time.
  Drag("scrollPage", {0, -300});
  Pass(1);
  Drag("scrollPage", {0, 2000});
  StepFrames(2);
  EXPECT_EQ(pages, 2);
}

}  // namespace
}  // namespace coral::test

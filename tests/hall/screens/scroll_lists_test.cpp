// The hall's lists that outgrow their windows follow the player's finger, whether or not their templates name the
// scroll view that holds them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/format.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/mail_ui.h"
#include "framework/core/ui_types/notice_ui.h"
#include "framework/core/ui_types/rank_ui.h"
#include "framework/core/ui_types/recharge_ui.h"
#include "framework/core/ui_types/welfare_ui.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/ui_manager.h"
#include "sandbox/features/mail.h"
#include "tests/hall/screens/hall_flow.h"

namespace coral {
namespace {

constexpr const char* kPanelOf[] = {"panelAchieve", "panelSign", "panelTask", "panelShakeNum", "panelRelief"};

class HallLists : public test::HallFlow {
 public:
  // A finger put down on the window's middle and moved up by that many canvas units.
  void DragUp(const Node& window, float by) {
    Drag(window, Vec2(0, by));
    Pass(1);
  }
};

// The welfare centre's lists, whose scroll views the template leaves unnamed, at the shapes where they outgrow their
// windows: a tablet's 4:3, 16:9 at its smallest and a long phone.
struct WelfareList {
  int tab;
  int width;
  int height;
};

constexpr WelfareList kWelfareLists[] = {
    {0, 1280, 720},
    {0, 1024, 768},
    {0, 2520, 1080},
    {2, 1280, 720},
};

class WelfareLists : public HallLists, public testing::WithParamInterface<WelfareList> {};

TEST_P(WelfareLists, FollowTheFingerAndStopAtTheirEnd) {
  const WelfareList& list = GetParam();
  ToLobby();
  ResizeWindow(list.width, list.height);
  Tap("btnWelfare");
  AwaitScreen(enum_ui_type::WelfareUI);
  const Node& screen = UI().GetUI<BaseUI>(enum_ui_type::WelfareUI)->GetNode();
  if (list.tab != 0) Tap(screen.Child(Format("togGroup/tog{0}", list.tab)));
  Node& rows = screen.Child(Format("pages/{0}", kPanelOf[list.tab])).Child("content");
  Await("the list's rows", [&] { return rows.ChildCount() > 0; });
  Pass(1);
  const Ref<Node> window = rows.Parent();
  ASSERT_TRUE(window);
  const std::string shape = Format("{0}x{1}", list.width, list.height);
  Screenshot(Format("tab{0}_{1}_before", list.tab, shape));

  const Rect first = WorldRect(rows.ChildAt(0));
  DragUp(*window, 300);
  Screenshot(Format("tab{0}_{1}_dragged", list.tab, shape));
  // The rows went with the finger, and no farther than the column's end lets them.
  const float moved = std::abs(WorldRect(rows.ChildAt(0)).y - first.y);
  const float overflow = WorldRect(rows).height - WorldRect(*window).height;
  EXPECT_GT(moved, WorldRect(rows).height * 0.1f);
  EXPECT_LE(moved, overflow + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(EachShape, WelfareLists, testing::ValuesIn(kWelfareLists),
                         [](const testing::TestParamInfo<WelfareList>& info) {
                           return Format("Tab{0}At{1}x{2}", info.param.tab, info.param.width, info.param.height);
                         });

// The hall's long lists, opened from the lobby by their buttons at a tablet's 4:3, 16:9 at its smallest and its
// largest, and scrolled part-way: the bar that a vertical view draws in the last units of its right side, 6 wide and 2
// from the side, stands over no row.
struct BarList {
  const char* name;
  const char* button;
  UIType type;
  const char* tab;  // from the screen, "" for the tab it opens on
  const char* rows;
};

constexpr BarList kBarLists[] = {
    {"Rankings", "btnRank", enum_ui_type::RankUI, "", "RankUI/scrollRectView/content"},
    {"Mail", "btnMail", enum_ui_type::MailUI, "", "MailUI/Scroll View/Content"},
    {"Achievements", "btnWelfare", enum_ui_type::WelfareUI, "", "WelfareUI/pages/panelAchieve/content"},
    {"Tasks", "btnWelfare", enum_ui_type::WelfareUI, "togGroup/tog2", "WelfareUI/pages/panelTask/content"},
    {"ShopProps", "CoinShowButton", enum_ui_type::RechargeUI, "Content_Recharge/togGroup/togProp",
     "RechargeUI/Content"},
};

class ScrollBars : public HallLists, public testing::WithParamInterface<BarList> {};

TEST_P(ScrollBars, StandClearOfTheRowsAtEachShape) {
  constexpr float kBarFromSide = 8;
  const BarList& list = GetParam();
  Server().Get<sandbox::MailFeature>().FillWith(Server().Player(), 30);
  ToLobby();
  int with_bar = 0;
  int seen = 0;
  for (const WindowShape shape : {WindowShape{1920, 1080}, WindowShape{1280, 800}, WindowShape{1024, 768}}) {
    const std::string name = Format("{0}_{1}x{2}", list.name, shape.width, shape.height);
    SCOPED_TRACE(name);
    ResizeWindow(shape.width, shape.height);
    Pass(0.5);
    Tap(list.button);
    AwaitScreen(list.type);
    if (*list.tab != 0) {
      Tap(UI().GetUI<BaseUI>(list.type)->GetNode().Child(list.tab));
      Pass(0.5);
    }
    const Node& rows = Find(list.rows);
    Await("the list's rows", [&] { return rows.ChildCount() > 3; });
    Pass(1);
    // Named or not, the view is the list's parent.
    const Node& view = *rows.Parent();
    Drag(view, Vec2(0, 200));
    Pass(1);
    Screenshot(name);
    const Rect window = WorldRect(view);
    // A list that fits shows no bar.
    if (WorldRect(rows).height > window.height * 1.01f) {
      ++with_bar;
      const float bar_left = window.x + window.width - kBarFromSide * window.width / view.Size().x;
      std::vector<std::string> under;
      for (const Ref<Node>& row : rows.Children()) {
        const Rect rect = WorldRect(*row);
        if (!row->ActiveInHierarchy() || rect.y > window.y + window.height || rect.y + rect.height < window.y) continue;
        ++seen;
        if (rect.x + rect.width > bar_left + 1e-3f) under.push_back(Format("{0} at {1}", row->Name(), rect.y));
      }
      EXPECT_THAT(under, testing::IsEmpty()) << "rows under the bar";
    }
    UI().CloseUI(list.type);
    Await("the screen to close", [&] { return !IsOpen(list.type); });
    Pass(0.5);
  }
  EXPECT_GT(with_bar, 0) << "the list fits at every shape";
  EXPECT_GT(seen, 0);
}

INSTANTIATE_TEST_SUITE_P(HallLists, ScrollBars, testing::ValuesIn(kBarLists),
                         [](const testing::TestParamInfo<BarList>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace coral

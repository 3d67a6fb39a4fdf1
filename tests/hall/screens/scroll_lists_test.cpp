// The hall's lists that outgrow their windows follow the player's finger, whether or not their templates name the
// scroll view that holds them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/format.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/notice_ui.h"
#include "framework/core/ui_types/welfare_ui.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/ui_manager.h"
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

}  // namespace
}  // namespace coral

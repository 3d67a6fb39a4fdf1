// A daily task done by really catching fish in a room: back in the lobby its red dot lights, and the welfare centre
// pays the task once.

#include "engine/screen.h"
#include "engine/widgets/label.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/message_leave_fish_ui.h"
#include "framework/core/ui_types/welfare_ui.h"
#include "net/protocol/platform/tasks.h"
#include "room/scene/fish_spawn.h"
#include "sandbox/features/hall_queries.h"
#include "sandbox/features/tasks.h"
#include "sandbox/roster.h"
#include "tests/activities/activity_flow.h"
#include "tests/room/screens/room_flow.h"

namespace coral {
namespace {

constexpr double kCatchTimeout = 90;
// Serves both as the index into the account's daily task counts and as the task id expected in the
// claim request, so the two numberings must agree.
constexpr int32_t kCatchFiftyFish = 2;

class CatchTask : public test::ActivityFlow {
 protected:
  void SetUp() override { ActivityFlow::SetUp(); }

  // Asks for the whole hierarchy, so a dot that is itself switched on still counts as dark under a
  // hidden parent.
  bool WelfareDot() { return Find("RedDot_Welfare").ActiveInHierarchy(); }
};

TEST_F(CatchTask, CatchingTheLastFishLightsTheLobbyAndPaysOnce) {
  // Nothing else is due: today is signed and drawn, and the task lacks one fish.
  sandbox::Account& newcomer = Server().GetRoster().Newcomer();
  newcomer.State<sandbox::HallQueriesFeature::SignIn>() = {.days = 1, .last_day = Server().Today()};
  newcomer.State<sandbox::HallQueriesFeature::LuckyNumbers>().last_draw_day = Server().Today();
  // 49 of the 50 fish are counted before the lobby is entered, so a single catch in the room
  // completes the task.
  Server().Get<sandbox::TasksFeature>().Of(newcomer, sandbox::TasksFeature::kDaily).tasks[kCatchFiftyFish] = 49;
  EnterLobby();
  Pass(1);
  EXPECT_FALSE(WelfareDot());

  Tap("btnQuickPlay");
  AwaitScreen(enum_ui_type::FishingCommonUI);
  Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
  // The aim below is taken from a living fish, so the pool must hold one before the shooting
  // starts.
  Await("the fish", [&] { return !FishSpawn::Instance()->FishList().empty(); });
  const Vec2 size = screen::Size();
  // The pointer goes down here and stays down until Release, through all the aiming in between.
  Press(Vec2(size.x / 2, size.y * 0.6f));
  // Has to be a reference: the server counts catches in this object, and a copy would stay at 49
  // until the wait timed out.
  auto& progress = Server().Get<sandbox::TasksFeature>().Of(Server().Player(), sandbox::TasksFeature::kDaily);
  Await(
      "a catch",
      [&] {
        // Aims afresh at each check, because fish swim on and the last target may be gone. The
        // count is compared with >= since more than one fish may be caught between two checks.
        MovePointer(test::RoomFlow::AFish());
        return progress.tasks[kCatchFiftyFish] >= 50;
      },
      kCatchTimeout);
  Release();
  Pass(1);

  PressBack();
  AwaitScreen(enum_ui_type::MessageLeaveFishUI);
  Pass(1);
  Tap("MessageLeaveFishUI/btnOK");
  AwaitScreen(enum_ui_type::MainUI);
  Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
  Await("the welfare dot", [&] { return WelfareDot(); });
  Screenshot("MainUI_taskDue");

  Tap("btnWelfare");
  AwaitScreen(enum_ui_type::WelfareUI);
  Tap(Find("WelfareUI").Child("togGroup/tog2"));
  Await("the task rows", [&] { return Find("panelTask/content").ChildCount() > 0; });
  Pass(1);
  // Rewards waiting come first.
  Node& row = Find("panelTask/content").ChildAt(0);
  EXPECT_EQ(row.Child("txtTask").Require<ui::Label>().Text(), "捕获50条鱼");
  // Read only now, after the room, where play may have changed the gold. The difference checked
  // below is then the reward alone.
  const int64_t gold = Server().Player().gold;
  Tap(row.Child("btnGet"));
  TakeReward();
  EXPECT_EQ(Server().Player().gold, gold + 2'000);
  // Searches for the row by its text instead of reusing the first one, as a claimed task need not
  // keep its place. While no row matches, the answer is false and the wait goes on.
  Await("the row to be done", [&] {
    for (const Ref<Node>& cell : Find("panelTask/content").Children()) {
      if (cell->Child("txtTask").Require<ui::Label>().Text() == "捕获50条鱼") {
        return cell->Child("btnFinish").ActiveInHierarchy();
      }
    }
    return false;
  });
  const auto fetched = Server().Received<kxproto::CLPFTaskFetchTaskRewardsReq>();
  // Exactly one request shows that the task was claimed once. The assertion also ends the test
  // before fetched[0] could read from an empty list.
  ASSERT_EQ(fetched.size(), 1u);
  EXPECT_EQ(fetched[0].task_id, kCatchFiftyFish);
  ExpectBalancesMatch();
}

}  // namespace
}  // namespace coral

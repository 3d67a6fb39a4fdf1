// The welfare centre by real taps from the lobby: each tab's action reaches the server, pays once, and leaves the
// client's balances equal to the server's.
#include "account/events/welfare_events.h"
#include "account/game_player.h"
#include "base/format.h"
#include "content/tables/item_info.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "framework/core/message_center.h"
#include "framework/core/ui_types/arena_ui.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/welfare_ui.h"
#include "hall/hub/lucky_number_hub.h"
#include "net/protocol/platform/tasks.h"
#include "net/protocol/platform/welfare.h"
#include "sandbox/account.h"
#include "sandbox/features/tasks.h"
#include "sandbox/ledger.h"
#include "sandbox/roster.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

class Welfare : public test::FlowTest {
 public:
  void ToWelfare() {
    test::AllowError("PrizeRecordUI");
    EnterLobby();
    Tap("btnWelfare");
    AwaitScreen(enum_ui_type::WelfareUI);
  }

  // The screen's own tab. A path alone is not enough: the achievement and task panels name their inner tabs the same
  // way, and the harness would take the later of two shown matches.
  Node& Tab(int tab) { return In(Format("togGroup/tog{0}", tab)); }
  // A node of the welfare centre by its path there, as the screen's code names it. The reward popup has a
  // "rectGoods" too.
  Node& In(std::string_view path) { return Find("WelfareUI").Child(path); }

  bool DotShown(int tab) { return Tab(tab).Child("RedDot").ActiveInHierarchy(); }

  // The digit that the rolling strip shows in today's slot: its cell whose middle is the slot's, or none. Taken after
  // a picture, which lays the strip's column out.
  std::string StripDigit(int day) {
    const Vec2 middle = PointOf(In(Format("txtNumber_{0}", day)));
    for (const Ref<Node>& cell : In(Format("txtNumber_{0}", day)).Child("rectList").Children()) {
      constexpr float kNear = 2;
      if (glm::length(PointOf(*cell) - middle) < kNear) return cell->Require<ui::Label>().Text();
    }
    return "none";
  }

  void ShowTab(int tab) {
    Tap(Tab(tab));
    Pass(0.5);
  }

  void ExpectBalancesMatch() {
    Pass(0.5);
    const sandbox::Account& account = Server().Player();
    EXPECT_EQ(Player().currency, account.gold);
    EXPECT_EQ(Player().diamond, account.diamonds);
  }

  Node& Row(std::string_view panel, int index) { return Find(Format("{0}/content", panel)).ChildAt(index); }
};

TEST_F(Welfare, SigningInPaysTheDayOnceAndTicksIt) {
  ToWelfare();
  ShowTab(1);
  Await("the seven days", [&] { return In("rectGoods").ChildCount() == 7; });
  EXPECT_EQ(Text("txtSignCount"), "0/7");
  EXPECT_TRUE(DotShown(1));
  Screenshot("WelfareUI_sign");
  const int64_t gold = Player().currency;
  Tap("btnSign");
  EXPECT_EQ(TakeReward(), "5000");
  EXPECT_EQ(Player().currency, gold + 5'000);
  EXPECT_EQ(Text("txtSignCount"), "1/7");
  EXPECT_FALSE(Shown("btnSign"));
  EXPECT_FALSE(DotShown(1));
  // Today's cell is signed now and takes no second sign-in.
  Tap(In("rectGoods").ChildAt(0));
  Pass(1);
  EXPECT_EQ(Server().Received<kxproto::CLPFActSignReq>().size(), 1u);
  ExpectBalancesMatch();
}

TEST_F(Welfare, TheSignInTaskAndAchievementPayOnceEach) {
  ToWelfare();
  ShowTab(1);
  Await("the sign button", [&] { return Shown("btnSign"); });
  Tap("btnSign");
  TakeReward();

  // The hub asked again for the tasks: the sign-in task waits at the top of the daily page.
  ShowTab(2);
  Await("the task rows", [&] { return Find("panelTask/content").ChildCount() > 0; });
  Screenshot("WelfareUI_task");
  Node& first = Row("panelTask", 0);
  EXPECT_EQ(first.Child("txtTask").Require<ui::Label>().Text(), "完成今日签到");
  Tap(first.Child("btnGet"));
  EXPECT_EQ(TakeReward(), "1000");
  Await("the row to be done", [&] {
    Node& last = Row("panelTask", Find("panelTask/content").ChildCount() - 1);
    return last.Child("btnFinish").ActiveInHierarchy();
  });
  EXPECT_FALSE(DotShown(2));
  EXPECT_EQ(Text("txtTodayLivenessCount"), "10");
  ExpectBalancesMatch();

  ShowTab(0);
  Await("the achievement rows", [&] { return Find("panelAchieve/content").ChildCount() == 4; });
  Node& achievement = Row("panelAchieve", 0);
  ASSERT_TRUE(achievement.Child("btnGet").ActiveInHierarchy());
  Screenshot("WelfareUI_achieve");
  Tap(achievement.Child("btnGet"));
  TakeReward();
  Pass(1);
  EXPECT_EQ(Server().Received<kxproto::CLPFTaskAchieveFetchRewardReq>().size(), 1u);
  ExpectBalancesMatch();
}

TEST_F(Welfare, ATaskPastItsGoalReadsItsGoal) {
  constexpr int32_t kFiftyFish = 2;
  Server()
      .Get<sandbox::TasksFeature>()
      .Of(Server().GetRoster().Newcomer(), sandbox::TasksFeature::kDaily)
      .tasks[kFiftyFish] = 156;
  ToWelfare();
  ShowTab(2);
  Await("the task rows", [&] { return Find("panelTask/content").ChildCount() > 1; });
  Node& row = CellWith("panelTask/content", "txtTask", "捕获50条鱼");
  EXPECT_EQ(row.Child("txtProgress").Require<ui::Label>().Text(), "50/50");
  EXPECT_TRUE(row.Child("btnGet").ActiveInHierarchy());
  Screenshot("WelfareUI_task_past_goal");
}

TEST_F(Welfare, TheLuckyNumberIsDrawnAndItsChestOpened) {
  ToWelfare();
  ShowTab(3);
  EXPECT_EQ(Text("txtGet"), "获取今日幸运数字");
  Screenshot("WelfareUI_lucky_before");
  // The rules button sits in the corner, clear of the digits.
  const Rect help = WorldRect(In("panelShakeNum/btnHelp"));
  for (int day = 0; day < 7; ++day) EXPECT_FALSE(help.Overlaps(WorldRect(In(Format("txtNumber_{0}", day))))) << day;
  EXPECT_EQ(StripDigit(0), "0") << "the strip rests on a whole digit";
  EXPECT_TRUE(In("panelShakeNum/btnGet").Require<ui::Button>().Interactable());
  Tap("panelShakeNum/btnGet");
  Pass(2.5);
  Screenshot("WelfareUI_lucky");
  // Today's draw is done: the button keeps its words but greys, as a tap has nothing left to do.
  EXPECT_EQ(Text("txtGet"), "获取今日幸运数字");
  EXPECT_FALSE(In("panelShakeNum/btnGet").Require<ui::Button>().Interactable());
  ASSERT_TRUE(LuckyNumbers().GetShakeNumberInfo());
  EXPECT_EQ(StripDigit(0), std::to_string(LuckyNumbers().GetShakeNumberInfo()->number_list[0]))
      << "the roll stops on the draw";
  Tap("Box/box0/Box");
  TakeReward();
  ExpectBalancesMatch();
  // A second draw on the same day sends nothing.
  Tap("panelShakeNum/btnGet");
  Pass(1);
  EXPECT_EQ(Server().Received<kxproto::CLPFShakeNumberActReq>().size(), 1u);
}

// A match task's way out of the welfare centre goes to the match hall, for which the lobby slides its bars away as its
// own button does. The task panel asks for it on the bus: the match task's row lies below the panel's view.
TEST_F(Welfare, TheWayToTheMatchHallMakesTheLobbyGiveWay) {
  constexpr int kMatchHall = 2;
  ToWelfare();
  Node& top = Find("TopUI");  // the lobby's, under the welfare centre
  const float top_rest = top.LocalPosition().y;
  Bus().SendMessage(msg_type::CLIENT_WELFARE_GOTOOTHER, {}, Value(kMatchHall));
  AwaitScreen(enum_ui_type::ArenaUI);
  EXPECT_FALSE(IsOpen(enum_ui_type::WelfareUI));
  Pass(1);
  EXPECT_GT(top.LocalPosition().y, top_rest) << "the lobby's top bar stays in the match hall's way";
}

// A catch task's go button takes the quick entry into a room.
TEST_F(Welfare, ACatchTasksGoButtonTakesTheQuickEntry) {
  ToWelfare();
  ShowTab(2);
  Await("the task rows", [&] { return Find("panelTask/content").ChildCount() > 1; });
  Tap(CellWith("panelTask/content", "txtTask", "捕获50条鱼").Child("btnGo"));
  AwaitScreen(enum_ui_type::FishingCommonUI, 60);
}

TEST_F(Welfare, ReliefIsPaidBelowTheLineOnly) {
  Server().GetRoster().Newcomer().gold = 100;
  ToWelfare();
  EXPECT_TRUE(DotShown(4));
  ShowTab(4);
  EXPECT_FALSE(Shown("txtHints"));
  Screenshot("WelfareUI_relief");
  Tap("ButtonGet");
  EXPECT_EQ(TakeReward(), "3000");
  Pass(1);
  // 3100 is above the line of 2000: the hint replaces the button.
  EXPECT_EQ(Text("txtHints"), "没有达到领取要求");
  EXPECT_FALSE(DotShown(4));
  ExpectBalancesMatch();
}

}  // namespace
}  // namespace coral

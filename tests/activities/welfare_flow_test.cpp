// The welfare centre by real taps from the lobby: each tab's action reaches the server, pays once, and leaves the
// client's balances equal to the server's.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "account/events/welfare_events.h"
#include "account/game_player.h"
#include "base/format.h"
#include "content/tables/item_info.h"
#include "content/tables/item_table.h"
#include "content/tables/progress_tables.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "framework/core/message_center.h"
#include "framework/core/ui_types/arena_ui.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/welfare_ui.h"
#include "framework/ui/items/item_views.h"
#include "framework/ui/touch_options.h"
#include "hall/hub/achievement_hub.h"
#include "hall/hub/lucky_number_hub.h"
#include "hall/hub/task_hub.h"
#include "net/protocol/platform/tasks.h"
#include "net/protocol/platform/welfare.h"
#include "net/protocol/room/gate.h"
#include "sandbox/account.h"
#include "sandbox/features/hall_queries.h"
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

  void AwaitToast(std::string_view text) {
    Await(std::string("the toast ") + std::string(text),
          [&] { return std::ranges::count(test::ToastsShown(), text) > 0; });
  }
  bool TabOn(int tab) { return Tab(tab).Require<ui::Toggle>().IsOn(); }
  // Which of the five panels are made and shown, 1 for each, by the tabs' order.
  std::string PanelsShown() {
    std::string shown;
    for (const char* panel : {"panelAchieve", "panelSign", "panelTask", "panelShakeNum", "panelRelief"}) {
      const Ref<Node> made = In("pages").Find(panel);
      shown += made && made->ActiveSelf() ? '1' : '0';
    }
    return shown;
  }
  std::string TabsOn() {
    std::string on;
    for (int tab = 0; tab < 5; ++tab) on += TabOn(tab) ? '1' : '0';
    return on;
  }
};

// The centre opens on the achievements while some are left, and each tab shows its own panel alone and lights
// its own toggle alone, however the player goes back and forth.
TEST_F(Welfare, EachTabShowsItsPanelAlone) {
  ToWelfare();
  EXPECT_EQ(TabsOn(), "10000");
  EXPECT_EQ(PanelsShown(), "10000");
  for (const int tab : {1, 2, 3, 4, 2, 0}) {
    SCOPED_TRACE(tab);
    ShowTab(tab);
    std::string alone(5, '0');
    alone[tab] = '1';
    EXPECT_EQ(TabsOn(), alone);
    EXPECT_EQ(PanelsShown(), alone);
  }
}

// The dots as the centre opens: the achievement, the task and the lucky number that are due each light their tab's,
// and the sign-in's lights while today is not signed.
TEST_F(Welfare, TheDotsAsItOpensShowWhatIsDue) {
  constexpr int32_t kFiftyFish = 2;
  constexpr int32_t kSignInKind = 1;
  sandbox::Account& newcomer = Server().GetRoster().Newcomer();
  Server().Get<sandbox::TasksFeature>().Of(newcomer, sandbox::TasksFeature::kDaily).tasks[kFiftyFish] = 50;
  newcomer.State<sandbox::TasksFeature::Achievements>().kinds[kSignInKind] = 1;
  ToWelfare();
  for (const int tab : {0, 1, 2, 3}) EXPECT_TRUE(DotShown(tab)) << tab;
  EXPECT_FALSE(DotShown(4));
}

// With every achievement fetched and the week's lucky numbers done, their tabs are hidden and the centre opens on the
// sign-in.
TEST_F(Welfare, TabsWithNothingLeftAreHidden) {
  test::AllowError("PrizeRecordUI");
  // Seven days drawn, each box open, and the week's prize taken.
  Server().GetRoster().Newcomer().State<sandbox::HallQueriesFeature::LuckyNumbers>() = {
      .days = {11, 12, 13, 14, 15, 16, 17}, .fetched = true};
  EnterLobby();
  auto& achievements = Server().Player().State<sandbox::TasksFeature::Achievements>();
  for (const auto& row : TTaskAchieveHelper::Rows()) achievements.fetched.push_back(row->Id);
  Achievements().SendTaskAchieveQueryReq();
  Await("the achievements done", [&] { return !Achievements().CheckTaskAchieve(); });
  Tap("btnWelfare");
  AwaitScreen(enum_ui_type::WelfareUI);
  EXPECT_FALSE(Tab(0).ActiveSelf());
  EXPECT_FALSE(Tab(3).ActiveSelf());
  EXPECT_TRUE(Tab(1).ActiveSelf());
  EXPECT_EQ(TabsOn(), "01000");
  EXPECT_EQ(PanelsShown(), "01000");
  // An answer about the achievements finds no panel of theirs to draw, and leaves the sign-in shown.
  Achievements().SendTaskAchieveQueryReq();
  Pass(0.5);
  EXPECT_EQ(PanelsShown(), "01000");
}

// Answers that come while the centre is open draw its dots and rows again: the tasks' and the achievements' queries,
// and gold that lifts the player above the relief's line.
TEST_F(Welfare, AnswersWhileOpenDrawItAgain) {
  constexpr int32_t kFiftyFish = 2;
  constexpr int32_t kSignInKind = 1;
  Server().GetRoster().Newcomer().gold = 100;
  ToWelfare();
  EXPECT_FALSE(DotShown(2));
  EXPECT_FALSE(DotShown(0));
  EXPECT_TRUE(DotShown(4));
  ShowTab(2);
  Server().Get<sandbox::TasksFeature>().Of(Server().Player(), sandbox::TasksFeature::kDaily).tasks[kFiftyFish] = 50;
  Tasks().SendTaskQueryReq();
  Await("the task's dot", [&] { return DotShown(2); });
  Await("the task's row",
        [&] { return CellWith("panelTask/content", "txtTask", "捕获50条鱼").Child("btnGet").ActiveInHierarchy(); });
  ShowTab(0);
  Server().Player().State<sandbox::TasksFeature::Achievements>().kinds[kSignInKind] = 1;
  Achievements().SendTaskAchieveQueryReq();
  Await("the achievement's dot", [&] { return DotShown(0); });
  Await("the achievement's row", [&] { return Row("panelAchieve", 0).Child("btnGet").ActiveInHierarchy(); });
  Server().GetLedger().Add(Server().Player(), sandbox::Resource::Gold, 5'000);
  Await("the relief's dot to go", [&] { return !DotShown(4); });
}

// The task panel's two pages, the day's and the week's: each lists its own tasks, counts its own activity against its
// own four chests, and a chest that the activity reaches pulses until it is opened.
TEST_F(Welfare, TheDaysAndTheWeeksPagesKeepTheirOwnTasksAndChests) {
  constexpr int32_t kFiftyFish = 2;
  constexpr int32_t kFiveDaysSigned = 101;
  sandbox::Account& newcomer = Server().GetRoster().Newcomer();
  auto& tasks = Server().Get<sandbox::TasksFeature>();
  auto& daily = tasks.Of(newcomer, sandbox::TasksFeature::kDaily);
  daily.active = 30;
  daily.tasks[kFiftyFish] = 50;
  auto& weekly = tasks.Of(newcomer, sandbox::TasksFeature::kWeekly);
  weekly.active = 60;
  weekly.tasks[kFiveDaysSigned] = 5;
  ToWelfare();
  ShowTab(2);
  Await("the task rows", [&] { return Find("panelTask/content").ChildCount() > 1; });
  const auto page_on = [&](int page) {
    return In(Format("panelTask/togGroup/tog{0}", page)).Require<ui::Toggle>().IsOn();
  };
  const auto page_dot = [&](int page) { return In(Format("panelTask/togGroup/tog{0}/RedDot", page)).ActiveSelf(); };
  const auto chest = [&](int index) -> Node& { return In(Format("panelTask/slider/btn{0}", index)); };
  const auto lists = [&](std::string_view task) {
    for (const Ref<Node>& row : Find("panelTask/content").Children()) {
      if (row->ActiveSelf() && row->Child("txtTask").Require<ui::Label>().Text() == task) return true;
    }
    return false;
  };
  const auto expect_page = [&](int page, std::string_view title, std::string_view activity) {
    SCOPED_TRACE(page);
    EXPECT_EQ(page_on(0), page == 0);
    EXPECT_EQ(page_on(1), page == 1);
    EXPECT_EQ(Text(In("panelTask/ImgFont").Path()), title);
    EXPECT_EQ(Text(In("panelTask/txtTodayLivenessCount").Path()), activity);
    EXPECT_FLOAT_EQ(In("panelTask/slider/activeBar").Require<ui::Slider>().GetValue(),
                    std::stof(std::string(activity)) / 120);
    EXPECT_EQ(lists("捕获50条鱼"), page == 0);
    EXPECT_EQ(lists("本周签到5天"), page == 1);
    Pass(0.3);
    for (int index = 0; index < 4; ++index) {
      EXPECT_TRUE(chest(index).ActiveSelf()) << index;
      EXPECT_EQ(Text(chest(index).Child("txtNeed").Path()), std::to_string(30 * (index + 1))) << index;
      const bool due = 30 * (index + 1) <= std::stoi(std::string(activity));
      EXPECT_EQ(chest(index).Require<ui::Button>().Interactable(), due) << index;
      // A due chest pulses; the others stand at their size.
      EXPECT_EQ(chest(index).LocalScale().x != 1.0f, due) << index;
      EXPECT_FALSE(chest(index).Child("imgOpened").ActiveSelf()) << index;
    }
  };
  expect_page(0, "今日活跃", "30");
  // Both pages have a task due.
  EXPECT_TRUE(page_dot(0));
  EXPECT_TRUE(page_dot(1));

  Tap(In("panelTask/togGroup/tog1"));
  Pass(0.5);
  // The week's 60 reach its second chest as well as its first.
  expect_page(1, "本周活跃", "60");
  Tap(In("panelTask/togGroup/tog0"));
  Pass(0.5);
  expect_page(0, "今日活跃", "30");

  // The pulse goes on, out and back, for as long as the chest waits.
  Pass(2.5);
  float smallest = 2;
  float largest = 0;
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    smallest = std::min(smallest, chest(0).LocalScale().x);
    largest = std::max(largest, chest(0).LocalScale().x);
  }
  EXPECT_LT(smallest, 1.05f);
  EXPECT_GT(largest, 1.15f);

  Tap(chest(0));
  TakeReward();
  ASSERT_EQ(Server().Received<kxproto::CLPFTaskFetchActiveRewardsReq>().size(), 1u);
  EXPECT_EQ(Server().Received<kxproto::CLPFTaskFetchActiveRewardsReq>()[0].active_id, 1);
  Pass(0.5);
  EXPECT_TRUE(chest(0).Child("imgOpened").ActiveSelf());
  EXPECT_FALSE(chest(0).Require<ui::Button>().Interactable());
  EXPECT_FLOAT_EQ(chest(0).LocalScale().x, 1.0f);
  // The week's chests are its own rows of the table.
  Tap(In("panelTask/togGroup/tog1"));
  Pass(0.5);
  Tap(chest(1));
  TakeReward();
  ASSERT_EQ(Server().Received<kxproto::CLPFTaskFetchActiveRewardsReq>().size(), 2u);
  EXPECT_EQ(Server().Received<kxproto::CLPFTaskFetchActiveRewardsReq>()[1].active_id, 6);
  ExpectBalancesMatch();
}

// The sign-in task's way out leads to the sign-in tab of the same centre.
TEST_F(Welfare, TheSignInTasksGoButtonOpensTheSignInTab) {
  ToWelfare();
  ShowTab(2);
  Await("the task rows", [&] { return Find("panelTask/content").ChildCount() > 0; });
  Tap(CellWith("panelTask/content", "txtTask", "完成今日签到").Child("btnGo"));
  Pass(0.5);
  EXPECT_EQ(TabsOn(), "01000");
  EXPECT_EQ(PanelsShown(), "01000");
}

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

// Two days signed and today not yet: each of the seven cells shows its own day and goods, the two past days ticked
// and today's lit. Today's cell signs in by its own tap, and is ticked and dark after. A tab left while the cells are
// still being made finishes them when it is shown again, over the cells already made.
TEST_F(Welfare, EachDayShowsItsGoodsAndTodaysCellSignsIn) {
  Server().GetRoster().Newcomer().State<sandbox::HallQueriesFeature::SignIn>() = {.days = 2};
  ToWelfare();
  Tap(Tab(1));
  Pass(0.05);
  ShowTab(0);
  ShowTab(1);
  Await("the seven days", [&] { return In("rectGoods").ChildCount() >= 7; });
  Pass(0.5);
  ASSERT_EQ(In("rectGoods").ChildCount(), 7);
  EXPECT_EQ(Text("txtSignCount"), "2/7");
  EXPECT_TRUE(Shown("btnSign"));
  const auto cell = [&](int day) -> Node& { return In("rectGoods").ChildAt(day - 1); };
  const auto text = [&](int day, std::string_view name) { return cell(day).Child(name).Require<ui::Label>().Text(); };
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE(day);
    EXPECT_EQ(text(day, "txtDay"), Format("第{0}天", day));
    EXPECT_EQ(text(day, "txtNumber"), std::to_string(TSignInHelper::GetRow(day)->ItemNum));
    EXPECT_EQ(cell(day).Child("imgSigned").ActiveSelf(), day <= 2);
    EXPECT_EQ(cell(day).Child("highLight").ActiveSelf(), day == 3);
  }
  Tap(cell(3));
  TakeReward();
  EXPECT_EQ(Server().Received<kxproto::CLPFActSignReq>().size(), 1u);
  EXPECT_EQ(Text("txtSignCount"), "3/7");
  EXPECT_FALSE(Shown("btnSign"));
  EXPECT_TRUE(cell(3).Child("imgSigned").ActiveSelf());
  EXPECT_FALSE(cell(3).Child("highLight").ActiveSelf());
}

// Signed in today already: the panel opens with no sign button and no day lit.
TEST_F(Welfare, SignedTodayTheButtonIsGone) {
  Server().GetRoster().Newcomer().State<sandbox::HallQueriesFeature::SignIn>() = {.days = 3,
                                                                                  .last_day = Server().Today()};
  ToWelfare();
  ShowTab(1);
  Await("the seven days", [&] { return In("rectGoods").ChildCount() == 7; });
  Pass(0.5);
  EXPECT_EQ(Text("txtSignCount"), "3/7");
  EXPECT_FALSE(Shown("btnSign"));
  for (int day = 0; day < 7; ++day) EXPECT_FALSE(In("rectGoods").ChildAt(day).Child("highLight").ActiveSelf()) << day;
}

TEST_F(Welfare, TheSignInTaskAndAchievementPayOnceEach) {
  ToWelfare();
  ShowTab(1);
  Await("the sign button", [&] { return Shown("btnSign"); });
  EXPECT_FALSE(DotShown(2));
  Tap("btnSign");
  TakeReward();
  // The sign-in's task and achievement are due now.
  Await("the task's dot", [&] { return DotShown(2); });
  Await("the achievement's dot", [&] { return DotShown(0); });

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
  // Fetched, the row takes no more taps and the dot goes.
  EXPECT_FALSE(Row("panelAchieve", 0).Child("btnGet").ActiveInHierarchy());
  EXPECT_FALSE(DotShown(0));
  ExpectBalancesMatch();
}

// The achievements' four pages, one a kind: each lists its own kind's four and lights its own toggle alone, whichever
// way the player goes; a page that has one due shows its dot and the others none; and a page left while its rows are
// still being drawn finishes them when the panel is shown again.
TEST_F(Welfare, EachAchievementPageShowsItsOwnKindAndItsDot) {
  constexpr int32_t kSignInKind = 1;
  constexpr int32_t kFishKind = 2;
  auto& kinds = Server().GetRoster().Newcomer().State<sandbox::TasksFeature::Achievements>().kinds;
  kinds[kSignInKind] = 1;
  kinds[kFishKind] = 100;
  ToWelfare();
  const auto page = [&](int index) -> Node& { return In(Format("panelAchieve/togGroup/tog{0}", index)); };
  const auto expect_page = [&](int shown) {
    SCOPED_TRACE(shown);
    for (int other = 0; other < 4; ++other) EXPECT_EQ(page(other).Require<ui::Toggle>().IsOn(), other == shown);
    std::vector<std::string> listed;
    std::vector<std::string> kind;
    for (const Ref<Node>& row : Find("panelAchieve/content").Children()) {
      if (row->ActiveSelf()) listed.push_back(row->Child("txtTask").Require<ui::Label>().Text());
    }
    for (const auto& row : TTaskAchieveHelper::Rows()) {
      if (row->Kind == shown + 1) kind.push_back(row->Description);
    }
    std::ranges::sort(listed);
    std::ranges::sort(kind);
    EXPECT_EQ(listed, kind);
  };
  Await("the achievement rows", [&] { return Find("panelAchieve/content").ChildCount() == 4; });
  Pass(0.2);
  expect_page(0);
  for (int index = 0; index < 4; ++index) EXPECT_EQ(page(index).Child("RedDot").ActiveSelf(), index < 2) << index;
  for (const int shown : {2, 3, 1, 0}) {
    Tap(page(shown));
    Pass(0.5);
    expect_page(shown);
  }
  Node& panel = *In("pages").Find("panelAchieve");
  Tap(page(2));
  panel.SetActive(false);
  Pass(0.2);
  panel.SetActive(true);
  Pass(0.2);
  expect_page(2);
}

// Each task's row shows its progress as a fill, a slot for each of its rewards with the item's picture and count and
// no more, and the activity it brings; one button says where it stands. An achievement's row brings no activity, and
// its go button leads on for every kind but the sign-in's, whose button only says it is not done yet.
TEST_F(Welfare, EachRowShowsItsProgressItsRewardsItsActivityAndOneButton) {
  constexpr int32_t kFiftyFish = 2;
  constexpr int32_t kThreeHundredFish = 3;
  constexpr int32_t kFishKind = 2;
  sandbox::Account& newcomer = Server().GetRoster().Newcomer();
  auto& daily = Server().Get<sandbox::TasksFeature>().Of(newcomer, sandbox::TasksFeature::kDaily);
  daily.tasks[kFiftyFish] = 30;
  daily.tasks[kThreeHundredFish] = 30;
  newcomer.State<sandbox::TasksFeature::Achievements>().kinds[kFishKind] = 100;
  const auto expect_row = [&](const Node& row, float fill, const std::vector<ItemInfo>& rewards,
                              std::optional<int> activity, std::string_view button) {
    EXPECT_FLOAT_EQ(row.Child("progress").Require<ui::Slider>().GetValue(), fill);
    const auto slots = row.Child("awardRoot").Children();
    ASSERT_GE(slots.size(), rewards.size());
    for (size_t slot = 0; slot < slots.size(); ++slot) {
      SCOPED_TRACE(slot);
      EXPECT_EQ(slots[slot]->ActiveSelf(), slot < rewards.size());
      if (slot >= rewards.size()) continue;
      EXPECT_EQ(slots[slot]->Child("imgItemIcon").Require<ui::Image>().Picture(),
                ItemIconPath(ItemRow(rewards[slot].Key())->Icon));
      EXPECT_EQ(slots[slot]->Child("txtAwardCount").Require<ui::Label>().Text(),
                std::to_string(rewards[slot].ItemCount));
    }
    EXPECT_EQ(row.Child("imgLiveness").ActiveSelf(), activity.has_value());
    if (activity) {
      EXPECT_EQ(row.Child("txtLivenessCount").Require<ui::Label>().Text(), Format("+{0}", *activity));
    }
    for (const char* each : {"btnFinish", "btnGet", "btnGo"}) EXPECT_EQ(row.Child(each).ActiveSelf(), each == button);
  };
  ToWelfare();
  ShowTab(2);
  Await("the task rows", [&] { return Find("panelTask/content").ChildCount() > 2; });
  Pass(0.3);
  {
    SCOPED_TRACE("the tasks");
    expect_row(CellWith("panelTask/content", "txtTask", "捕获50条鱼"), 0.6f, {{0, 2, 2'000}}, 15, "btnGo");
    expect_row(CellWith("panelTask/content", "txtTask", "捕获300条鱼"), 0.1f, {{0, 2, 5'000}, {0, 1, 2}}, 20, "btnGo");
  }
  ShowTab(0);
  Pass(0.3);
  const Node& sign_in = CellWith("panelAchieve/content", "txtTask", "累计签到7天");
  expect_row(sign_in, 0, {{0, 2, 10'000}, {0, 1, 10}}, std::nullopt, "btnGo");
  EXPECT_FALSE(sign_in.Child("btnGo").Require<ui::Button>().Interactable());
  EXPECT_EQ(sign_in.Child("btnGo/txtGo").Require<ui::Label>().Text(), "未完成");
  Tap(In("panelAchieve/togGroup/tog1"));
  Pass(0.5);
  expect_row(CellWith("panelAchieve/content", "txtTask", "累计捕获100条鱼"), 1, {{0, 2, 2'000}, {0, 1, 2}},
             std::nullopt, "btnGet");
  const Node& fishing = CellWith("panelAchieve/content", "txtTask", "累计捕获1000条鱼");
  expect_row(fishing, 0.1f, {{0, 2, 10'000}, {0, 1, 10}}, std::nullopt, "btnGo");
  EXPECT_TRUE(fishing.Child("btnGo").Require<ui::Button>().Interactable());
  EXPECT_EQ(fishing.Child("btnGo/txtGo").Require<ui::Label>().Text(), "去完成");
}

// A go button leads where its achievement is won: the catches and the gold to a room by the quick entry, the matches
// to the match hall.
class AchievementWays : public Welfare, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(AchievementWays, TheGoButtonLeadsToItsKindsWay) {
  const auto [shown, way] = GetParam();
  ToWelfare();
  Await("the achievement rows", [&] { return Find("panelAchieve/content").ChildCount() == 4; });
  Tap(In(Format("panelAchieve/togGroup/tog{0}", shown)));
  Pass(0.5);
  Object watcher;
  std::vector<int> ways;
  Bus().AddListener(msg_type::CLIENT_WELFARE_GOTOOTHER, watcher,
                    [&](const Message& message) { ways.push_back(message.content.AsInt()); });
  Tap(Row("panelAchieve", 0).Child("btnGo"));
  Step();
  EXPECT_EQ(ways, std::vector<int>{way});
}

INSTANTIATE_TEST_SUITE_P(Welfare, AchievementWays, testing::Values(std::pair(1, 1), std::pair(2, 1), std::pair(3, 2)));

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

// The lucky numbers of the days before stand in their slots, today's slot rolls, and the roll takes its two seconds,
// overshooting a little before it settles on the digit drawn. The rules open and close, and are closed again when the
// tab is shown again.
TEST_F(Welfare, PastLuckyNumbersStandAndTodaysRollsForTwoSeconds) {
  // Two days drawn: a 3 whose box is still shut, and a 5 whose box is open.
  Server().GetRoster().Newcomer().State<sandbox::HallQueriesFeature::LuckyNumbers>() = {.days = {3, 15}};
  ToWelfare();
  ShowTab(3);
  EXPECT_TRUE(DotShown(3));
  EXPECT_EQ(Text(In("txtNumber_0").Path()), "3");
  EXPECT_EQ(Text(In("txtNumber_1").Path()), "5");
  // Today's slot holds the strip of 0 to 9 three times and a last 0, and shows no digit of its own.
  Node& slot = In("txtNumber_2");
  EXPECT_EQ(slot.Require<ui::Label>().Text(), "");
  Node& strip = slot.Child("rectList");
  EXPECT_EQ(strip.ChildCount(), 31);

  Tap(In("panelShakeNum/btnHelp"));
  EXPECT_TRUE(In("panelShakeNum/Explain").ActiveSelf());
  Tap(In("panelShakeNum/Explain/btnTipsClose"));
  EXPECT_FALSE(In("panelShakeNum/Explain").ActiveSelf());
  Pass(kClickLockSeconds);
  Tap(In("panelShakeNum/btnHelp"));
  ShowTab(1);
  ShowTab(3);
  EXPECT_FALSE(In("panelShakeNum/Explain").ActiveSelf());

  // The strip's middle stands 96 units a cell from its resting place on the last 0, as each cell is 96 high.
  const float start = strip.LocalPosition().y;
  Tap(In("panelShakeNum/btnGet"));
  Await("the draw", [&] { return LuckyNumbers().GetShakeNumberInfo()->number_length == 3; });
  const int digit = LuckyNumbers().GetShakeNumberInfo()->number_list[2];
  const float end = start - 96.0f * static_cast<float>(30 - digit);
  float furthest = 0;
  float first = -1;
  double rolled = 0;
  while (In("panelShakeNum/btnGet").Require<ui::Button>().Interactable() && rolled < 3) {
    Step();
    rolled += kFrame;
    const float done = (strip.LocalPosition().y - start) / (end - start);
    if (first < 0) first = done;
    EXPECT_GE(done, -0.001f) << rolled;
    furthest = std::max(furthest, done);
  }
  EXPECT_LT(first, 0.2f);
  EXPECT_GT(furthest, 1.01f);
  EXPECT_LT(furthest, 1.04f);
  EXPECT_NEAR(rolled, 2.0, 0.1);
  EXPECT_NEAR(strip.LocalPosition().y, end, 0.01f);

  // Opening the shut boxes shows each open at once.
  Tap("Box/box0/Box");
  TakeReward();
  EXPECT_TRUE(In("Box/box0/BoxOpen").ActiveSelf());
  EXPECT_FALSE(In("Box/box0/Box").ActiveSelf());
  Pass(kClickLockSeconds);
  Tap("Box/box2/Box");
  TakeReward();
  // With today's digit drawn and every box of a digit open, nothing is left to do today.
  EXPECT_FALSE(DotShown(3));
  ExpectBalancesMatch();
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
  // It joins the fishing group for the match hall.
  const auto asked = Server().Received<kxproto::CLGTAccessServiceReq>();
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back().group_id, 1);
  EXPECT_EQ(asked.back().action, 1);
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
  // A VIP player may claim five times a day.
  EXPECT_EQ(Text("txtLeft"), "今日剩余5次");
  Screenshot("WelfareUI_relief");
  // The rules open and close, and are closed again when the tab is shown again.
  Tap(In("panelRelief/ButtonHelp"));
  EXPECT_TRUE(In("panelRelief/Explain").ActiveSelf());
  Tap(In("panelRelief/Explain/btnTipsClose"));
  EXPECT_FALSE(In("panelRelief/Explain").ActiveSelf());
  Pass(kClickLockSeconds);
  Tap(In("panelRelief/ButtonHelp"));
  ShowTab(1);
  ShowTab(4);
  EXPECT_FALSE(In("panelRelief/Explain").ActiveSelf());
  Tap("ButtonGet");
  EXPECT_EQ(TakeReward(), "3000");
  Pass(1);
  // 3100 is above the line of 2000: the hint replaces the button, and one claim of the day is gone.
  EXPECT_EQ(Text("txtHints"), "没有达到领取要求");
  EXPECT_FALSE(Shown("ButtonGet"));
  EXPECT_EQ(Text("txtLeft"), "今日剩余4次");
  EXPECT_FALSE(DotShown(4));
  ExpectBalancesMatch();
}

// Gold that lifts the player above the line after the panel was drawn is checked again at the tap, which only says
// why.
TEST_F(Welfare, ReliefIsCheckedAgainAtTheTap) {
  Server().GetRoster().Newcomer().gold = 100;
  ToWelfare();
  ShowTab(4);
  Server().GetLedger().Add(Server().Player(), sandbox::Resource::Gold, 5'000);
  Await("the gold", [&] { return Player().currency == 5'100; });
  ASSERT_TRUE(Shown("ButtonGet"));
  Tap("ButtonGet");
  AwaitToast("没有达到领取要求");
  EXPECT_TRUE(Server().Received<kxproto::CLPFReliefGoldFetchReq>().empty());
}

}  // namespace
}  // namespace coral

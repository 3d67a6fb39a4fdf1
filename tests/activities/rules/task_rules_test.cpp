// The task and achievement tabs' rules at their edges: the rows' order, a task's progress, where a go button leads,
// the activity chests and the kinds' red dots.
#include "activities/task_rules.h"

#include <gtest/gtest.h>

#include <climits>

namespace coral {
namespace {

using task_rules::Route;

// Checks the rules behind the task rows, from plain TaskInfo values. Whether a task is reached is
// decided on whole numbers, while the bar is a float kept between 0 and 1, and the two may differ.
// Sorting builds on the first together with the fetched flag. The routes, chests and dots are
// separate lookups by kind, activity and page. TaskOf takes the count done before the count
// needed.
TaskInfo TaskOf(int32_t id, int64_t done, int32_t need, bool fetched = false) {
  TaskInfo task;
  task.id = id;
  task.complete_num = done;
  task.need_num = need;
  task.complete_flag = fetched;
  return task;
}

TEST(TaskProgress, DoneIsDecidedByTheCountsNotByTheBar) {
  // 2^24 and 2^24 + 1 are one float: the bar is full, the task is not done.
  TaskInfo task;
  // A float keeps 24 significant bits, so the target rounds down to 16,777,216 and the ratio comes
  // out as exactly 1.
  task.need_num = 16'777'217;
  task.complete_num = 16'777'216;
  EXPECT_FLOAT_EQ(task_rules::FillOf(task), 1.0f);
  EXPECT_FALSE(task_rules::IsReached(task));
  task.complete_num = task.need_num;
  EXPECT_TRUE(task_rules::IsReached(task));
  // A target of 0 is a full bar; a negative count an empty one.
  task.need_num = 0;
  EXPECT_FLOAT_EQ(task_rules::FillOf(task), 1.0f);
  task.need_num = 10;
  task.complete_num = -3;
  EXPECT_FLOAT_EQ(task_rules::FillOf(task), 0.0f);

  TaskInfo almost;
  almost.id = 1;
  almost.need_num = 16'777'217;
  almost.complete_num = 16'777'216;
  TaskInfo done;
  done.id = 2;
  done.need_num = 5;
  done.complete_num = 5;
  // The unfinished task is given first and its bar is as full as the other's. An order built on
  // the bar would leave it in front of the task whose reward is waiting.
  const auto sorted = task_rules::SortList({almost, done});
  ASSERT_EQ(sorted.size(), 2u);
  EXPECT_EQ(sorted[0].id, 2);
}

TEST(TaskProgress, ReachedAndTheBarAtTheTarget) {
  struct Case {
    int64_t done;
    int32_t need;
    bool reached;
    float fill;
  };
  // Reached means done is at least need, so 5 of -1 is reached. With -1 of 0 the two answers part:
  // it isn't reached, yet the bar is full, because a target of 0 or less decides the bar before
  // the negative count does. One short of INT32_MAX also fills the bar by rounding only.
  for (const Case& c :
       {Case{9, 10, false, 0.9f}, Case{10, 10, true, 1}, Case{11, 10, true, 1}, Case{0, 10, false, 0},
        Case{0, 0, true, 1}, Case{0, 1, false, 0}, Case{5, -1, true, 1}, Case{-1, 0, false, 1}, Case{1, 1, true, 1},
        Case{INT64_MAX, INT32_MAX, true, 1}, Case{INT32_MAX - 1LL, INT32_MAX, false, 1}}) {
    SCOPED_TRACE(testing::Message() << c.done << " of " << c.need);
    const TaskInfo task = TaskOf(1, c.done, c.need);
    EXPECT_EQ(task_rules::IsReached(task), c.reached);
    EXPECT_FLOAT_EQ(task_rules::FillOf(task), c.fill);
  }
}

TEST(TaskRows, WaitingFirstThenUnfinishedThenFetchedEachInItsOrder) {
  // Tasks 3 and 5 wait for collection, 2 and 4 are unfinished, 1 and 6 are fetched. The fetched
  // flag outranks the counts, so task 6 goes last at 1 of 10. Within each group the given order is
  // kept.
  const std::vector<TaskInfo> tasks = {TaskOf(1, 10, 10, true), TaskOf(2, 3, 10),  TaskOf(3, 10, 10),
                                       TaskOf(4, 0, 10),        TaskOf(5, 12, 10), TaskOf(6, 1, 10, true)};
  std::vector<int32_t> ids;
  for (const TaskInfo& task : task_rules::SortList(tasks)) ids.push_back(task.id);
  EXPECT_EQ(ids, (std::vector<int32_t>{3, 5, 2, 4, 1, 6}));
  EXPECT_TRUE(task_rules::SortList({}).empty());
}

TEST(TaskRows, AKindsTasksInTheHubsOrderAndNoneForAMissingKind) {
  std::map<int32_t, std::map<int32_t, TaskInfo>> table;
  // Put in as 7 and then 3, but a std::map runs by key, so the tasks come out as 3, 7.
  table[1][7] = TaskOf(7, 0, 1);
  table[1][3] = TaskOf(3, 0, 1);
  table[2][9] = TaskOf(9, 0, 1);
  const auto daily = task_rules::TasksOf(table, 1);
  ASSERT_EQ(daily.size(), 2u);
  EXPECT_EQ(daily[0].id, 3);
  EXPECT_EQ(daily[1].id, 7);
  EXPECT_EQ(task_rules::TasksOf(table, 2).size(), 1u);
  EXPECT_TRUE(task_rules::TasksOf(table, 3).empty());
  // With no table at all the answer is an empty list, the same as for a kind the table lacks.
  EXPECT_TRUE(task_rules::TasksOf(std::nullopt, 1).empty());
}

TEST(TaskRoutes, EachKindGoesWhereItIsDone) {
  struct Case {
    int32_t kind;
    Route task, achievement;
    bool can_go;
  };
  // The two tabs route the same kind differently: kind 4 opens the quick entry from a task but the
  // match hall from an achievement. AchievementCanGo is false for kind 1 alone among these, and
  // true does not promise a route: kind 5 can go, yet its achievement leads nowhere. Kinds outside
  // the known ones lead nowhere in both tabs.
  for (const Case& c :
       {Case{0, Route::Nowhere, Route::Nowhere, true}, Case{1, Route::SignInTab, Route::Nowhere, false},
        Case{2, Route::QuickEntry, Route::QuickEntry, true}, Case{3, Route::QuickEntry, Route::QuickEntry, true},
        Case{4, Route::QuickEntry, Route::MatchHall, true}, Case{5, Route::MatchHall, Route::Nowhere, true},
        Case{6, Route::QuickEntry, Route::Nowhere, true}, Case{7, Route::Nowhere, Route::Nowhere, true},
        Case{-1, Route::Nowhere, Route::Nowhere, true}}) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(task_rules::RouteOfTask(c.kind), c.task);
    EXPECT_EQ(task_rules::RouteOfAchievement(c.kind), c.achievement);
    EXPECT_EQ(task_rules::AchievementCanGo(c.kind), c.can_go);
  }
}

TEST(TaskChests, AChestOpensAtItsActivityOnce) {
  struct Case {
    bool opened;
    int32_t activity, needed;
    bool due;
  };
  // Reaching the needed activity exactly is enough, and an opened chest is never due again, even
  // at 200 of 60. A chest that needs 0 is due from the start.
  for (const Case& c : {Case{false, 59, 60, false}, Case{false, 60, 60, true}, Case{false, 61, 60, true},
                        Case{true, 60, 60, false}, Case{true, 200, 60, false}, Case{false, 0, 0, true},
                        Case{false, 0, 1, false}, Case{false, INT32_MAX, INT32_MAX, true}}) {
    SCOPED_TRACE(testing::Message() << c.activity << " of " << c.needed << (c.opened ? ", opened" : ""));
    EXPECT_EQ(task_rules::ChestDue(c.opened, c.activity, c.needed), c.due);
  }
}

TEST(TaskChests, TheBarIsFullAtTheWholeActivity) {
  // The whole activity is 120, so 60 fills half. Values outside 0 to 120 are held at the ends,
  // which keeps INT32_MAX from overshooting the bar.
  for (const auto& [activity, fill] :
       {std::pair(0, 0.0f), std::pair(60, 0.5f), std::pair(119, 119.0f / 120), std::pair(120, 1.0f),
        std::pair(121, 1.0f), std::pair(-5, 0.0f), std::pair(INT32_MAX, 1.0f)}) {
    EXPECT_FLOAT_EQ(task_rules::ActivityFill(activity), fill) << activity;
  }
}

TEST(TaskDots, APageShowsItsDotWhenItsKindHasARewardWaiting) {
  // The list holds kinds, which count from 1, while pages count from 0. Kinds 2 and 4 therefore
  // light pages 1 and 3, and page 2 stays dark although a 2 is in the list.
  const std::vector<int32_t> due = {2, 4};
  EXPECT_FALSE(task_rules::PageDue(due, 0));
  EXPECT_TRUE(task_rules::PageDue(due, 1));
  EXPECT_FALSE(task_rules::PageDue(due, 2));
  EXPECT_TRUE(task_rules::PageDue(due, 3));
  EXPECT_FALSE(task_rules::PageDue({}, 0));
  EXPECT_TRUE(task_rules::PageDue({1}, 0));
}

}  // namespace
}  // namespace coral

/*
 * Works out row order, progress, routes and red dots from the values passed in, keeping no state,
 * so the calls may come in any order. TasksOf picks one type's tasks out of the hub's table, and
 * SortList puts such a list in display order with the help of IsReached.
 */
#include "activities/task_rules.h"

#include <algorithm>

namespace coral::task_rules {
namespace {

constexpr int32_t kSignInKind = 1;

}  // namespace

// One pass for each group keeps the given order without a stable sort. Every task matches exactly
// one pass, and a fetched one goes last even though its target is reached.
std::vector<TaskInfo> SortList(const std::vector<TaskInfo>& tasks) {
  std::vector<TaskInfo> sorted;
  sorted.reserve(tasks.size());
  for (const TaskInfo& task : tasks) {
    if (!task.complete_flag && IsReached(task)) sorted.push_back(task);
  }
  for (const TaskInfo& task : tasks) {
    if (!task.complete_flag && !IsReached(task)) sorted.push_back(task);
  }
  for (const TaskInfo& task : tasks) {
    if (task.complete_flag) sorted.push_back(task);
  }
  return sorted;
}

// Compared in 64 bits. FillOf goes through float, where large counts may round, so a full bar does
// not prove that the target is reached.
bool IsReached(const TaskInfo& task) { return task.complete_num >= int64_t{task.need_num}; }

float FillOf(const TaskInfo& task) {
  // Without this a target of 0 would divide by zero, and a negative one would turn the ratio's
  // sign.
  if (task.need_num <= 0) return 1;
  const float ratio = static_cast<float>(task.complete_num) / static_cast<float>(task.need_num);
  return std::clamp(ratio, 0.0f, 1.0f);
}

std::vector<TaskInfo> TasksOf(const std::optional<std::map<int32_t, std::map<int32_t, TaskInfo>>>& table,
                              int32_t type) {
  std::vector<TaskInfo> tasks;
  if (!table) return tasks;
  const auto found = table->find(type);
  if (found == table->end()) return tasks;
  // The map walks its ids upwards, so the tasks come out by rising id.
  for (const auto& [id, task] : found->second) tasks.push_back(task);
  return tasks;
}

Route RouteOfTask(int32_t kind) {
  switch (kind) {
    case kSignInKind:
      return Route::SignInTab;
    case 2:
    case 3:
    case 4:
    case 6:
      return Route::QuickEntry;
    case 5:
      return Route::MatchHall;
    default:
      return Route::Nowhere;
  }
}

// Achievements number their kinds differently from tasks: 4 is the match here, but a room in
// RouteOfTask.
Route RouteOfAchievement(int32_t kind) {
  if (kind == 2 || kind == 3) return Route::QuickEntry;
  if (kind == 4) return Route::MatchHall;
  return Route::Nowhere;
}

bool AchievementCanGo(int32_t kind) { return kind != kSignInKind; }

float ActivityFill(int32_t activity) {
  return std::clamp(static_cast<float>(activity) / static_cast<float>(kFullActivity), 0.0f, 1.0f);
}

bool ChestDue(bool opened, int32_t activity, int32_t needed) { return !opened && activity >= needed; }

bool PageDue(const std::vector<int32_t>& due_kinds, int page) {
  // Page 0 looks for kind 1.
  return std::ranges::find(due_kinds, page + 1) != due_kinds.end();
}

}  // namespace coral::task_rules

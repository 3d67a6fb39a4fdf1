// What the task and achievement tabs decide: the order of their rows, a task's progress, where a row's go button
// leads, the activity bar and its chests, and the red dots of the kinds.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "hall/hub/hall_models.h"

namespace coral::task_rules {

// The activity that fills the bar of the daily and the weekly chests.
inline constexpr int32_t kFullActivity = 120;

// Rewards waiting first, then what is unfinished, then what was fetched; each group keeps the given order.
std::vector<TaskInfo> SortList(const std::vector<TaskInfo>& tasks);

// Whether the target is reached, compared as integers.
bool IsReached(const TaskInfo& task);

// The bar's fill from 0 to 1; a target of 0 or less is a full bar.
float FillOf(const TaskInfo& task);

// The tasks of one type or kind in the hub's order; none when the model has not arrived or lacks that type.
std::vector<TaskInfo> TasksOf(const std::optional<std::map<int32_t, std::map<int32_t, TaskInfo>>>& table, int32_t type);

// Where an unfinished row's go button takes the player.
enum class Route { Nowhere, SignInTab, QuickEntry, MatchHall };
// A task by its table kind: signing in, playing in a room (2, 3, 4, 6) or a match (5).
Route RouteOfTask(int32_t kind);
// An achievement by its table kind: playing in a room (2, 3) or a match (4); signing in (1) goes nowhere.
Route RouteOfAchievement(int32_t kind);
// Whether an unfinished achievement of that kind offers its go button; signing in is done elsewhere.
bool AchievementCanGo(int32_t kind);

// The activity bar's fill from 0 to 1.
float ActivityFill(int32_t activity);
// Whether a chest may be opened now: not opened yet and its activity reached.
bool ChestDue(bool opened, int32_t activity, int32_t needed);

// Whether the kind on page `page` (kinds count from 1, pages from 0) has a reward waiting, from the hub's list of such
// kinds.
bool PageDue(const std::vector<int32_t>& due_kinds, int page);

}  // namespace coral::task_rules

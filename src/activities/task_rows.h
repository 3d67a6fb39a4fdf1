// What the task and achievement tabs share: the order of their rows and the reading of a task's progress.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "hall/hub/hall_models.h"

namespace coral::task_rows {

// Rewards waiting first, then what is unfinished, then what was fetched; each group keeps the given order.
std::vector<TaskInfo> SortList(const std::vector<TaskInfo>& tasks);

// Whether the target is reached, compared as integers.
bool IsReached(const TaskInfo& task);

// The bar's fill from 0 to 1; a target of 0 or less is a full bar.
float FillOf(const TaskInfo& task);

// The tasks of one type or kind in the hub's order; none when the model has not arrived or lacks that type.
std::vector<TaskInfo> TasksOf(const std::optional<std::map<int32_t, std::map<int32_t, TaskInfo>>>& table, int32_t type);

}  // namespace coral::task_rows

namespace coral {

class Node;
class Template;

// The `Prefab` of that name in the nearest node at or above `from` that declares one; throws when none does.
std::shared_ptr<const Template> PrefabAbove(const Node& from, std::string_view name);

}  // namespace coral

#include "activities/task_rows.h"

#include <algorithm>
#include <stdexcept>

#include "base/format.h"
#include "engine/node.h"

namespace coral::task_rows {

std::vector<TaskInfo> SortList(const std::vector<TaskInfo>& tasks) {
  std::vector<TaskInfo> sorted;
  sorted.reserve(tasks.size());
  for (const TaskInfo& task : tasks) {
    if (!task.CompleteFlag && IsReached(task)) sorted.push_back(task);
  }
  for (const TaskInfo& task : tasks) {
    if (!task.CompleteFlag && !IsReached(task)) sorted.push_back(task);
  }
  for (const TaskInfo& task : tasks) {
    if (task.CompleteFlag) sorted.push_back(task);
  }
  return sorted;
}

bool IsReached(const TaskInfo& task) { return task.CompleteNum >= int64_t{task.NeedNum}; }

float FillOf(const TaskInfo& task) {
  if (task.NeedNum <= 0) return 1;
  const float ratio = static_cast<float>(task.CompleteNum) / static_cast<float>(task.NeedNum);
  return std::clamp(ratio, 0.0f, 1.0f);
}

std::vector<TaskInfo> TasksOf(const std::optional<std::map<int32_t, std::map<int32_t, TaskInfo>>>& table,
                              int32_t type) {
  std::vector<TaskInfo> tasks;
  if (!table) return tasks;
  const auto found = table->find(type);
  if (found == table->end()) return tasks;
  for (const auto& [id, task] : found->second) tasks.push_back(task);
  return tasks;
}

}  // namespace coral::task_rows

namespace coral {

std::shared_ptr<const Template> PrefabAbove(const Node& from, std::string_view name) {
  for (Ref<Node> node = &const_cast<Node&>(from); node; node = node->Parent()) {
    try {
      if (auto found = node->Prefab(name)) return found;
    } catch (const std::exception&) {
      // Not declared here: look further up.
    }
  }
  throw std::runtime_error(Format("no node above {0} declares the template {1}", from.Path(), name));
}

}  // namespace coral

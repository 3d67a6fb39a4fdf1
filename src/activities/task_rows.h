// What the task and achievement tabs share: the order of their rows and the reading of a task's progress.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/template.h"
#include "framework/ui/lists/fill_list.h"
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

// The `Prefab` of that name in the nearest node at or above `from` that declares one; throws when none does.
std::shared_ptr<const Template> PrefabAbove(const Node& from, std::string_view name);

namespace task_rows {

// Where a tab fills its rows, a row a frame: the cells it made before are reused and those left over hidden. A later
// fill replaces an earlier one, which stops at its next frame; `filled` holds once the list is whole.
template <class Row>
struct RowFill {
  std::vector<Ref<Row>> cells;
  int generation = 0;
  bool filled = true;

  // Every argument but the fill itself by value: the task outlives the call.
  static Task Run(RowFill& fill, Node& content, std::vector<TaskInfo> tasks,
                  std::function<void(const TaskInfo&)> on_click) {
    const int generation = ++fill.generation;
    fill.filled = false;
    for (size_t index = 0; index < tasks.size(); ++index) {
      if (generation != fill.generation) co_return;
      if (index >= fill.cells.size()) {
        Node& row = CellTemplate(PrefabAbove(content, "taskItem")).Instantiate(content);
        fill.cells.emplace_back(&row.GetOrAdd<Row>());
      }
      Row& row = *fill.cells[index];
      row.GetNode().SetActive(true);
      row.InitItemView(tasks[index], on_click);
      co_await NextFrame();
    }
    if (generation != fill.generation) co_return;
    for (size_t index = tasks.size(); index < fill.cells.size(); ++index) fill.cells[index]->GetNode().SetActive(false);
    fill.filled = true;
  }
};

}  // namespace task_rows
}  // namespace coral

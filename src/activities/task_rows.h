// What the task and achievement tabs share in drawing: their rows filled a frame at a time.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/template.h"
#include "framework/ui/lists/fill_list.h"
#include "hall/hub/hall_models.h"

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

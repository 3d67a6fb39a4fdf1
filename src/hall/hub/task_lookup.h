// What the task and achievement parts look up alike: a row of their tables by id, and a task the hub keeps.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "content/tables/table_helper.h"
#include "hall/hub/hall_models.h"

namespace coral {

// The last row of a table with this id, or none.
template <class Row>
std::shared_ptr<Row> LastRowOf(int32_t id) {
  return TableHelper<Row>::LastWhere([id](const Row& row) { return row.Id == id; });
}

// The task of this type and id in a table the hub keeps, or none while the table has not come or holds no such task.
inline TaskInfo* FindTask(std::optional<TaskTable>& table, int32_t type, int32_t id) {
  if (!table) return nullptr;
  const auto kind = table->find(type);
  if (kind == table->end()) return nullptr;
  const auto task = kind->second.find(id);
  return task == kind->second.end() ? nullptr : &task->second;
}

}  // namespace coral

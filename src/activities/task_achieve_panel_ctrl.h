// The welfare centre's achievement tab: the achievements of one kind at a time, drawn one row a frame like the tasks.
#pragma once

#include <optional>
#include <vector>

#include "activities/task_rows.h"
#include "engine/task.h"
#include "framework/ui/panel.h"
#include "hall/hub/hall_models.h"

namespace coral {

class TaskAchieveItem;

class TaskAchievePanelCtrl final : public Panel {
 public:
  static constexpr int kKinds = 4;

  void InitView();

 private:
  void OnStart() override;
  void OnEnable() override;
  void ShowPage(int page);
  Task FillList();
  void OnTaskItemClick(const TaskInfo& info);

  int cur_page_ = 0;  // the kind less one
  std::optional<TaskTable> m_task_info_;
  task_rows::RowFill<TaskAchieveItem> rows_;
};

}  // namespace coral

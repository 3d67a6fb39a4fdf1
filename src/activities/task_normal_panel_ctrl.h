// The welfare centre's task tab: the daily or the weekly tasks, and above them the day's or week's activity with its
// chests. The rows are drawn one a frame; a tab hidden in the middle of that draws them again when it shows.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "activities/task_rows.h"
#include "engine/task.h"
#include "engine/tween.h"
#include "framework/ui/panel.h"
#include "hall/hub/hall_models.h"

namespace coral {

struct TTaskActive;
class TaskNormalItem;

class TaskNormalPanelCtrl final : public Panel {
 public:
  static constexpr int kChests = 4;

  // Redraws the tab from the hub.
  void InitView();

 private:
  void OnStart() override;
  void OnEnable() override;
  void ShowPage(int page);
  Task FillList();
  void InitActive();
  void OnTaskItemClick(const TaskInfo& info);
  void OnBtnActive(int index);
  const std::vector<std::shared_ptr<TTaskActive>>& Chests() const;

  int cur_page_ = 0;  // 0 daily, 1 weekly
  std::optional<TaskTable> m_task_info_;
  std::vector<std::shared_ptr<TTaskActive>> daily_active_table_list_;
  std::vector<std::shared_ptr<TTaskActive>> weekly_active_table_list_;
  std::array<Tween, kChests> pulses_;
  task_rows::RowFill<TaskNormalItem> rows_;
  bool tables_read_ = false;
};

}  // namespace coral

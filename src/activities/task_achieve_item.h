// A row of the achievement tab: the task row without activity points, whose go button reads "未完成" and does nothing
// for sign-in achievements.
#pragma once

#include "activities/task_normal_item.h"

namespace coral {

class TaskAchieveItem final : public TaskNormalItem {
 private:
  void DrawActivity(const TaskInfo& info) override;
  void DrawGo(const TaskInfo& info) override;
};

}  // namespace coral

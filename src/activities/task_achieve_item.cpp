/*
 * Fills the two hooks that the base row calls while drawing, leaving progress, rewards and button
 * choice to it.
 */
#include "activities/task_achieve_item.h"

#include "activities/task_rules.h"

namespace coral {

void TaskAchieveItem::DrawActivity(const TaskInfo&) { Hide("imgLiveness"); }

void TaskAchieveItem::DrawGo(const TaskInfo& info) {
  const bool can_go = task_rules::AchievementCanGo(info.task_type);
  Button("btnGo").SetInteractable(can_go);
  SetText("txtGo", can_go ? "去完成" : "未完成");
}

}  // namespace coral

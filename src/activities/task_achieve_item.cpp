#include "activities/task_achieve_item.h"

namespace coral {
namespace {

constexpr int32_t kSignInKind = 1;

}  // namespace

void TaskAchieveItem::DrawActivity(const TaskInfo&) { Hide("imgLiveness"); }

void TaskAchieveItem::DrawGo(const TaskInfo& info) {
  const bool can_go = info.TaskType != kSignInKind;
  Button("btnGo").SetInteractable(can_go);
  SetText("txtGo", can_go ? "去完成" : "未完成");
}

}  // namespace coral

/*
 * Joins the task progress that the server sends with the TTask rows into one table, grouped by
 * task type, and keeps the activity values beside it. A query reply rebuilds both, and later fetch
 * replies mark a single task or chest as done. Both are empty optionals until the first query
 * reply and again after Reset.
 */
#include "hall/hub/task_hub.h"

#include <algorithm>

#include "account/events/task_events.h"
#include "account/net_controller.h"
#include "base/log.h"
#include "content/tables/progress_tables.h"
#include "framework/core/base_module.h"
#include "framework/ui/items/item_views.h"
#include "hall/hub/hub_popups.h"
#include "hall/hub/kept_counts.h"
#include "hall/hub/red_dots.h"
#include "hall/hub/task_lookup.h"
#include "net/protocol/platform/tasks.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

void TaskHub::Reset() {
  task_dic_.reset();
  active_info_.reset();
}

void TaskHub::Listen(BaseModule& hub) {
  ListenToReply(hub, msg_type::NET_TASK_QUERY_ACK, [this](const CLPFTaskQueryAck& ack) { OnTaskQuery(ack); });
  ListenToSuccess(hub, msg_type::NET_TASK_FETCH_ACK,
                  [this](const CLPFTaskFetchTaskRewardsAck& ack, const TaskRewardAsked& echo) {
                    // Shown before the lookup, so the rewards appear even when the task turns out
                    // to be unknown.
                    ShowRewards(ToItemInfos(ack.items));
                    const int32_t id = echo.taskId;
                    const auto row = LastRowOf<TTask>(id);
                    // The echo holds just the id; the row supplies the type, which is the outer
                    // key of the kept table.
                    TaskInfo* task = row ? FindTask(task_dic_, row->TaskType, id) : nullptr;
                    if (!task) {
                      log::Warn("领取奖励的任务 {0} 不在任务表或任务列表中", id);
                    } else {
                      task->complete_flag = true;
                      // Activity is credited only for a task that was found and only once a query
                      // has brought the activity state.
                      if (active_info_) AddActivity(*active_info_, row->TaskType, row->Active);
                    }
                    Module().Raise(msg_type::CLIENT_TASK_REFRESH);
                  });
  ListenToSuccess(hub, msg_type::NET_TASK_ACTIVE_FETCH_ACK,
                  [this](const CLPFTaskFetchActiveRewardsAck& ack, const ActiveRewardAsked& echo) {
                    ShowFetched(ToItemInfos(ack.items), active_info_, &ActiveInfo::complete_id_list, echo.taskId,
                                "领取活跃奖励时还没有任务的状态");
                    Module().Raise(msg_type::CLIENT_TASK_REFRESH);
                  });
}

void TaskHub::OnTaskQuery(const CLPFTaskQueryAck& ack) {
  TaskTable tasks;
  // Indexing creates an empty group for types 1 and 2, so both keys exist even without tasks. The
  // contains test below relies on these keys to drop rows of any other type.
  for (const int32_t type : task_type_list_) tasks[type];
  for (const auto& entry : ack.task_info_array) {
    const auto row = LastRowOf<TTask>(entry.task_id);
    if (!row || !tasks.contains(row->TaskType)) {
      log::Warn("任务 {0} 不在任务表中", entry.task_id);
      continue;
    }
    // Keyed by id within its type, so a repeated id overwrites the earlier entry. The completed
    // flag is not set here but from the finished list below.
    tasks[row->TaskType][row->Id] = TaskInfo{.main_type = TaskInfo::kTask,
                                             .id = row->Id,
                                             .task_type = row->TaskType,
                                             .complete_num = entry.achieve_num,
                                             .need_num = row->NeedNum,
                                             .desc = row->Description,
                                             .rewards = row->Rewards};
  }
  // The table must be in place before the finished ids are applied, because FindTask searches
  // task_dic_. Building it in a local first replaces the old table as a whole.
  task_dic_ = std::move(tasks);
  for (const int32_t id : ack.finish_task_id_array) {
    const auto row = LastRowOf<TTask>(id);
    // A finished id marks a task only if the progress array listed it too; otherwise FindTask
    // gives null and the id is passed over.
    if (TaskInfo* task = row ? FindTask(task_dic_, row->TaskType, id) : nullptr) task->complete_flag = true;
  }
  active_info_ = ActiveInfo{ack.daily_active_value, ack.weekly_active_value, ack.finish_active_id_array};
  Module().Raise(msg_type::CLIENT_TASK_QUERY_ACK);
}

void TaskHub::SendTaskQueryReq() { Net().SendTaskQueryReq(); }

void TaskHub::SendTaskFetchTaskRewardsReq(int32_t task_id) { Net().SendTaskFetchTaskRewardsReq(task_id); }

void TaskHub::SendTaskFetchActiveRewardsReq(int32_t active_id) { Net().SendTaskFetchActiveRewardsReq(active_id); }

std::vector<int32_t> TaskHub::CheckTaskRedDot() const {
  // Before the first reply the answer is an empty list, the same as when no reward waits.
  return task_dic_ ? TypesWithRewards(*task_dic_) : std::vector<int32_t>();
}

}  // namespace coral

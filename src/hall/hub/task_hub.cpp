// Daily and weekly tasks, achievements, activity chests and the lucky number.
#include "hall/hub/task_hub.h"

#include <algorithm>

#include "account/events/task_events.h"
#include "account/net_controller.h"
#include "base/log.h"
#include "content/tables/progress_tables.h"
#include "framework/core/base_module.h"
#include "framework/ui/items/item_views.h"
#include "hall/hub/achievement_hub.h"
#include "hall/hub/hub_parts.h"
#include "hall/hub/hub_popups.h"
#include "hall/hub/kept_counts.h"
#include "hall/hub/lucky_number_draws.h"
#include "hall/hub/lucky_number_hub.h"
#include "hall/hub/red_dots.h"
#include "net/protocol/platform/tasks.h"
#include "net/protocol/platform/welfare.h"
#include "net/reply_listener.h"

namespace coral {

using namespace KXPROTO;

// The feature's parts, in the order in which they start to listen.
using TaskFeature = FeatureHub<HubFeatureSlot::kTask, TaskHub, AchievementHub, LuckyNumberHub>;

namespace {

template <class Row>
std::shared_ptr<Row> LastRowOf(int32_t id) {
  return TableHelper<Row>::LastWhere([id](const Row& row) { return row.Id == id; });
}

TaskInfo* FindTask(std::optional<TaskTable>& table, int32_t type, int32_t id) {
  if (!table) return nullptr;
  const auto kind = table->find(type);
  if (kind == table->end()) return nullptr;
  const auto task = kind->second.find(id);
  return task == kind->second.end() ? nullptr : &task->second;
}

}  // namespace

TaskHub& Quests() { return TaskFeature::Loaded<TaskHub>(); }

void TaskHub::Reset() {
  taskDic.reset();
  activeInfo.reset();
}

void TaskHub::Listen(BaseModule& hub) {
  ListenToReply(hub, MsgType::NET_TASK_QUERY_ACK, [this](const CLPFTaskQueryAck& ack) { OnTaskQuery(ack); });
  ListenToSuccess(hub, MsgType::NET_TASK_FETCH_ACK,
                  [this](const CLPFTaskFetchTaskRewardsAck& ack, const TaskRewardAsked& echo) {
                    ShowRewards(ToItemInfos(ack.items));
                    const int32_t id = echo.taskId;
                    const auto row = LastRowOf<TTask>(id);
                    TaskInfo* task = row ? FindTask(taskDic, row->TaskType, id) : nullptr;
                    if (!task) {
                      Log::Warn("领取奖励的任务 {0} 不在任务表或任务列表中", id);
                    } else {
                      task->CompleteFlag = true;
                      if (activeInfo) AddActivity(*activeInfo, row->TaskType, row->Active);
                    }
                    Module().Raise(MsgType::CLIENT_TASK_REFRESH);
                  });
  ListenToSuccess(hub, MsgType::NET_TASK_ACTIVE_FETCH_ACK,
                  [this](const CLPFTaskFetchActiveRewardsAck& ack, const ActiveRewardAsked& echo) {
                    ShowFetched(ToItemInfos(ack.items), activeInfo, &ActiveInfo::CompleteIdList, echo.taskId,
                                "领取活跃奖励时还没有任务的状态");
                    Module().Raise(MsgType::CLIENT_TASK_REFRESH);
                  });
}

AchievementHub& Feats() { return TaskFeature::Loaded<AchievementHub>(); }

void AchievementHub::Listen(BaseModule& hub) {
  ListenToReply(hub, MsgType::NET_TASK_ACHIEVE_QUERY_ACK,
                [this](const CLPFTaskAchieveQueryInfoAck& ack) { OnTaskAchieveQuery(ack); });
  ListenToSuccess(hub, MsgType::NET_TASK_ACHIEVE_FETCH_ACK,
                  [this](const CLPFTaskAchieveFetchRewardAck& ack, const AchieveRewardAsked& echo) {
                    ShowRewards(ToItemInfos(ack.items));
                    const int32_t id = echo.taskId;
                    const auto row = LastRowOf<TTaskAchieve>(id);
                    if (TaskInfo* achievement = row ? FindTask(taskAchieveDic, row->Kind, id) : nullptr) {
                      achievement->CompleteFlag = true;
                    } else {
                      Log::Warn("领取奖励的成就 {0} 不在成就表或成就列表中", id);
                    }
                    Module().Raise(MsgType::CLIENT_TASK_ACHIEVE_REFRESH);
                  });
}

LuckyNumberHub& LuckyDraws() { return TaskFeature::Loaded<LuckyNumberHub>(); }

void LuckyNumberHub::Listen(BaseModule& hub) {
  ListenToReply(hub, MsgType::NET_SHAKENUMBER_QUERY_ACK,
                [this](const CLPFShakeNumberQueryInfoAck& ack) { OnShakeNumberQuery(ack); });
  ListenToSuccess(hub, MsgType::NET_SHAKENUMBER_ACT_ACK, [this](const CLPFShakeNumberActAck& ack) {
    if (!shakeNumberInfo || !DrawDigit(*shakeNumberInfo, ack.number)) {
      Log::Warn("幸运数字已满或还没有状态，抽到的 {0} 不记", ack.number);
    }
    Module().Raise(MsgType::CLIENT_SHAKENUMBER_REFRESH, "CLPFShakeNumberActAck");
  });
  ListenToSuccess(hub, MsgType::NET_SHAKENUMBER_FETCHREWARD_ACK, [this](const CLPFShakeNumberFetchRewardAck& ack) {
    ShowGold(ack.currency_delta);
    if (shakeNumberInfo) shakeNumberInfo->FetchedFlag = ShakeNumberInfo::kFinalFetched;
    Module().Raise(MsgType::CLIENT_SHAKENUMBER_REFRESH, "CLPFShakeNumberFetchRewardAck");
  });
  ListenToSuccess(hub, MsgType::NET_SHAKENUMBER_FETCHBOX_ACK,
                  [this](const CLPFShakeNumberFetchBoxRewardAck& ack, const ShakeBoxAsked& echo) {
                    ShowRewards(ToItemInfos(ack.items));
                    if (!shakeNumberInfo || !OpenBox(*shakeNumberInfo, echo.day)) {
                      Log::Warn("幸运数字的第 {0} 个宝箱不存在", echo.day);
                    }
                    Module().Raise(MsgType::CLIENT_SHAKENUMBER_REFRESH, "CLPFShakeNumberFetchBoxRewardAck");
                  });
}

void TaskHub::OnTaskQuery(const CLPFTaskQueryAck& ack) {
  TaskTable tasks;
  for (const int32_t type : taskTypeList) tasks[type];
  for (const auto& entry : ack.task_info_array) {
    const auto row = LastRowOf<TTask>(entry.task_id);
    if (!row || !tasks.contains(row->TaskType)) {
      Log::Warn("任务 {0} 不在任务表中", entry.task_id);
      continue;
    }
    tasks[row->TaskType][row->Id] = TaskInfo{.MainType = TaskInfo::kTask,
                                             .Id = row->Id,
                                             .TaskType = row->TaskType,
                                             .CompleteNum = entry.achieve_num,
                                             .NeedNum = row->NeedNum,
                                             .Desc = row->Description,
                                             .Rewards = row->Rewards};
  }
  taskDic = std::move(tasks);
  for (const int32_t id : ack.finish_task_id_array) {
    const auto row = LastRowOf<TTask>(id);
    if (TaskInfo* task = row ? FindTask(taskDic, row->TaskType, id) : nullptr) task->CompleteFlag = true;
  }
  activeInfo = ActiveInfo{ack.daily_active_value, ack.weekly_active_value, ack.finish_active_id_array};
  Module().Raise(MsgType::CLIENT_TASK_QUERY_ACK);
}

void AchievementHub::OnTaskAchieveQuery(const CLPFTaskAchieveQueryInfoAck& ack) {
  TaskTable achievements;
  std::map<int32_t, int64_t> progress;
  for (const int32_t kind : taskAchieveTypeList) {
    achievements[kind];
    progress[kind] = 0;
  }
  for (const auto& data : ack.data_array) progress[data.kind] = data.count;
  for (const auto& row : TTaskAchieveHelper::Rows()) {
    if (!achievements.contains(row->Kind)) continue;
    achievements[row->Kind][row->Id] = TaskInfo{.MainType = TaskInfo::kAchievement,
                                                .Id = row->Id,
                                                .TaskType = row->Kind,
                                                .CompleteNum = progress[row->Kind],
                                                .NeedNum = row->NeedNum,
                                                .Desc = row->Description,
                                                .Rewards = row->Rewards};
  }
  taskAchieveDic = std::move(achievements);
  for (const int32_t id : ack.finish_id_array) {
    const auto row = LastRowOf<TTaskAchieve>(id);
    if (TaskInfo* achievement = row ? FindTask(taskAchieveDic, row->Kind, id) : nullptr) {
      achievement->CompleteFlag = true;
    }
  }
  Module().Raise(MsgType::CLIENT_TASK_ACHIEVE_QUERY_ACK);
}

void LuckyNumberHub::OnShakeNumberQuery(const CLPFShakeNumberQueryInfoAck& ack) {
  shakeNumberInfo = UnpackLuckyNumber(ack.shake_number_len, ack.shake_number_array, ack.shake_number_act_flag,
                                      ack.shake_number_fetched);
  Module().Raise(MsgType::CLIENT_SHAKENUMBER_QUERY_ACK);
}

void TaskHub::SendTaskQueryReq() { Net().SendTaskQueryReq(); }
void AchievementHub::SendTaskAchieveQueryReq() { Net().SendTaskAchieveQueryReq(); }
void TaskHub::SendTaskFetchTaskRewardsReq(int32_t task_id) { Net().SendTaskFetchTaskRewardsReq(task_id); }
void AchievementHub::SendTaskAchieveFetchRewardReq(int32_t task_id) { Net().SendTaskAchieveFetchRewardReq(task_id); }
void TaskHub::SendTaskFetchActiveRewardsReq(int32_t active_id) { Net().SendTaskFetchActiveRewardsReq(active_id); }

std::vector<int32_t> TaskHub::CheckTaskRedDot() const {
  return taskDic ? TypesWithRewards(*taskDic) : std::vector<int32_t>();
}
std::vector<int32_t> AchievementHub::CheckTaskAchieveRedDot() const {
  return taskAchieveDic ? TypesWithRewards(*taskAchieveDic) : std::vector<int32_t>();
}

bool AchievementHub::CheckTaskAchieve() const { return taskAchieveDic && AnyUnfetched(*taskAchieveDic); }

void LuckyNumberHub::SendShakeNumberQueryInfoReq() { Net().SendShakeNumberQueryInfoReq(); }
void LuckyNumberHub::SendShakeNumberActReq() { Net().SendShakeNumberActReq(); }
void LuckyNumberHub::SendShakeNumberFetchRewardReq() { Net().SendShakeNumberFetchRewardReq(); }
void LuckyNumberHub::SendShakeNumberFetchBoxRewardReq(int32_t day) { Net().SendShakeNumberFetchBoxRewardReq(day); }

bool LuckyNumberHub::CheckShakeNumberInfo() const { return shakeNumberInfo && LuckyNumberUnfinished(*shakeNumberInfo); }

bool LuckyNumberHub::CheckShakeNumberRedDot() const { return shakeNumberInfo && LuckyNumberDot(*shakeNumberInfo); }

// What the hub makes this feature with.
std::unique_ptr<HubParts> MakeTaskParts(BaseModule& hub) { return std::make_unique<TaskFeature>(hub); }

}  // namespace coral

/*
 * Builds the achievement table from the content rows and the progress that the server reports,
 * then answers the screens from it. A query reply replaces the whole table and marks the finished
 * ids, while a fetched reward sets one flag in the table at hand. Until the first query reply
 * there is no table, and the red-dot checks find nothing. Both handlers raise their event last,
 * after the table has changed.
 */
#include "hall/hub/achievement_hub.h"

#include <algorithm>

#include "account/events/task_events.h"
#include "account/net_controller.h"
#include "base/log.h"
#include "content/tables/progress_tables.h"
#include "framework/core/base_module.h"
#include "framework/ui/items/item_views.h"
#include "hall/hub/hub_popups.h"
#include "hall/hub/red_dots.h"
#include "hall/hub/task_lookup.h"
#include "net/protocol/platform/tasks.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

void AchievementHub::Listen(BaseModule& hub) {
  ListenToReply(hub, msg_type::NET_TASK_ACHIEVE_QUERY_ACK,
                [this](const CLPFTaskAchieveQueryInfoAck& ack) { OnTaskAchieveQuery(ack); });
  ListenToSuccess(hub, msg_type::NET_TASK_ACHIEVE_FETCH_ACK,
                  [this](const CLPFTaskAchieveFetchRewardAck& ack, const AchieveRewardAsked& echo) {
                    ShowRewards(ToItemInfos(ack.items));
                    const int32_t id = echo.taskId;
                    const auto row = LastRowOf<TTaskAchieve>(id);
                    // The table files achievements by kind and then id, but the request carries
                    // only the id, so the content row has to supply the kind. A failed lookup is
                    // logged, and the rewards and the refresh event go out all the same.
                    if (TaskInfo* achievement = row ? FindTask(task_achieve_dic_, row->Kind, id) : nullptr) {
                      achievement->complete_flag = true;
                    } else {
                      log::Warn("领取奖励的成就 {0} 不在成就表或成就列表中", id);
                    }
                    Module().Raise(msg_type::CLIENT_TASK_ACHIEVE_REFRESH);
                  });
}

void AchievementHub::OnTaskAchieveQuery(const CLPFTaskAchieveQueryInfoAck& ack) {
  TaskTable achievements;
  std::map<int32_t, int64_t> progress;
  for (const int32_t kind : task_achieve_type_list_) {
    // The bare index creates an empty group. It keeps a kind without rows present in the table,
    // and it is what the contains test below relies on to admit the listed kinds.
    achievements[kind];
    // A kind that the reply does not mention counts as no progress.
    progress[kind] = 0;
  }
  for (const auto& data : ack.data_array) progress[data.kind] = data.count;
  for (const auto& row : TTaskAchieveHelper::Rows()) {
    // A row of kind 5, for example, is left out, since the list holds 1 to 4.
    if (!achievements.contains(row->Kind)) continue;
    achievements[row->Kind][row->Id] = TaskInfo{.main_type = TaskInfo::kAchievement,
                                                .id = row->Id,
                                                .task_type = row->Kind,
                                                .complete_num = progress[row->Kind],
                                                .need_num = row->NeedNum,
                                                .desc = row->Description,
                                                .rewards = row->Rewards};
  }
  // The new table must be in place before the finished ids are marked, because the lookup below
  // searches the member. Flags set in the old table go with it.
  task_achieve_dic_ = std::move(achievements);
  for (const int32_t id : ack.finish_id_array) {
    const auto row = LastRowOf<TTaskAchieve>(id);
    if (TaskInfo* achievement = row ? FindTask(task_achieve_dic_, row->Kind, id) : nullptr) {
      achievement->complete_flag = true;
    }
  }
  Module().Raise(msg_type::CLIENT_TASK_ACHIEVE_QUERY_ACK);
}

void AchievementHub::SendTaskAchieveQueryReq() { Net().SendTaskAchieveQueryReq(); }

void AchievementHub::SendTaskAchieveFetchRewardReq(int32_t task_id) { Net().SendTaskAchieveFetchRewardReq(task_id); }

std::vector<int32_t> AchievementHub::CheckTaskAchieveRedDot() const {
  return task_achieve_dic_ ? TypesWithRewards(*task_achieve_dic_) : std::vector<int32_t>();
}

bool AchievementHub::CheckTaskAchieve() const { return task_achieve_dic_ && AnyUnfetched(*task_achieve_dic_); }

}  // namespace coral

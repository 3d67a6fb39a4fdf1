/*
 * Reports each player's progress in tasks, achievements and the guide. The queries list the rows
 * of the content tables and fill in zero where the player has no entry, so the client gets a
 * record for each task and kind. Of picks the daily or weekly state and renews the weekly one when
 * it is first asked for in a new week.
 */
#include "sandbox/features/tasks.h"

#include <algorithm>
#include <set>
#include <utility>

#include "content/tables/progress_tables.h"

namespace coral::sandbox {

TasksFeature::TasksFeature(Sandbox& sandbox) : Feature(sandbox) {
  On(&TasksFeature::QueryTasks);
  On(&TasksFeature::QueryAchievements);
  On<CLPFGuideDataQueryReq>(
      [](Account& player) { return CLPFGuideDataQueryAck{.flag_array = player.State<Guide>().finished}; });
  On<CLPFGuideDataActRpt>([](Account& player, const CLPFGuideDataActRpt& report) {
    std::vector<int32_t>& finished = player.State<Guide>().finished;
    // A step reported twice is kept once.
    if (std::ranges::find(finished, report.flag) == finished.end()) finished.push_back(report.flag);
  });
}

TasksFeature::Progress& TasksFeature::Of(Account& player, int32_t task_type) {
  if (task_type != kWeekly) return Daily<Progress>(player);
  constexpr int64_t kDaysAWeek = 7;
  auto& [week, state] = player.State<std::pair<int64_t, WeeklyProgress>>();
  const int64_t now = sandbox_.Today() / kDaysAWeek;
  // The exchange stores the current week and returns the one before it, so the first call in a new
  // week clears the progress and later calls keep it.
  if (std::exchange(week, now) != now) state = WeeklyProgress();
  return state.progress;
}

CLPFTaskQueryAck TasksFeature::QueryTasks(Account& player, const CLPFTaskQueryReq&) {
  const Progress& daily = Of(player, kDaily);
  const Progress& weekly = Of(player, kWeekly);
  CLPFTaskQueryAck ack{
      .finish_task_id_array = daily.fetched, .daily_active_value = daily.active, .weekly_active_value = weekly.active};
  // The weekly ids are appended to the reply's own copy, which leaves the daily list untouched.
  ack.finish_task_id_array.insert(ack.finish_task_id_array.end(), weekly.fetched.begin(), weekly.fetched.end());
  for (const auto& task : TableOf<TTask>().Rows()) {
    const Progress& progress = task->TaskType == kWeekly ? weekly : daily;
    const auto found = progress.tasks.find(task->Id);
    ack.task_info_array.push_back(
        {.task_id = task->Id, .achieve_num = found == progress.tasks.end() ? 0 : found->second});
  }
  return ack;
}

CLPFTaskAchieveQueryInfoAck TasksFeature::QueryAchievements(Account& player, const CLPFTaskAchieveQueryInfoReq&) {
  const Achievements& achievements = player.State<Achievements>();
  // Several rows can share a kind. The set reduces them to one record each, in ascending order.
  std::set<int32_t> kinds;
  for (const auto& row : TableOf<TTaskAchieve>().Rows()) kinds.insert(row->Kind);
  CLPFTaskAchieveQueryInfoAck ack{.finish_id_array = achievements.fetched};
  for (const int32_t kind : kinds) {
    const auto found = achievements.kinds.find(kind);
    ack.data_array.push_back({.kind = kind, .count = found == achievements.kinds.end() ? 0 : found->second});
  }
  return ack;
}

}  // namespace coral::sandbox

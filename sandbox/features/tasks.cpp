#include "sandbox/features/tasks.h"

#include <algorithm>
#include <set>

#include "content/tables/progress_tables.h"

namespace coral::sandbox {

TasksFeature::TasksFeature(Sandbox& sandbox) : Feature(sandbox) {
  On(&TasksFeature::QueryTasks);
  On(&TasksFeature::QueryAchievements);
  On<CLPFGuideDataQueryReq>(
      [](Account& player) { return CLPFGuideDataQueryAck{.flag_array = player.State<Guide>().finished}; });
  On<CLPFGuideDataActRpt>([](Account& player, const CLPFGuideDataActRpt& report) {
    std::vector<int32_t>& finished = player.State<Guide>().finished;
    if (std::ranges::find(finished, report.flag) == finished.end()) finished.push_back(report.flag);
  });
}

CLPFTaskQueryAck TasksFeature::QueryTasks(Account& player, const CLPFTaskQueryReq&) {
  const Progress& progress = Daily<Progress>(player);
  CLPFTaskQueryAck ack{.finish_task_id_array = progress.fetched,
                       .daily_active_value = progress.daily_active,
                       .weekly_active_value = progress.weekly_active};
  for (const auto& task : TableOf<TTask>().Rows()) {
    const auto found = progress.tasks.find(task->Id);
    ack.task_info_array.push_back(
        {.task_id = task->Id, .achieve_num = found == progress.tasks.end() ? 0 : found->second});
  }
  return ack;
}

CLPFTaskAchieveQueryInfoAck TasksFeature::QueryAchievements(Account& player, const CLPFTaskAchieveQueryInfoReq&) {
  const Achievements& achievements = player.State<Achievements>();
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

// The daily and weekly tasks, the achievements and the novice guide's finished steps.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "net/protocol/platform/tasks.h"
#include "sandbox/feature.h"

namespace coral::sandbox {

class TasksFeature final : public Feature {
 public:
  // The tasks of one type, daily or weekly, with the activity that their rewards add.
  struct Progress {
    std::map<int32_t, int64_t> tasks;  // task id to progress
    std::vector<int32_t> fetched;      // tasks whose reward has been taken
    int32_t active = 0;
    std::vector<int32_t> opened_chests;  // activity chests
  };
  static constexpr int32_t kDaily = 1;
  static constexpr int32_t kWeekly = 2;
  struct Achievements {
    std::map<int32_t, int64_t> kinds;  // kind to count
    std::vector<int32_t> fetched;
  };
  struct Guide {
    std::vector<int32_t> finished;
  };

  explicit TasksFeature(Sandbox& sandbox);

  // The daily tasks start afresh each day, the weekly ones each Monday.
  Progress& Of(Account& player, int32_t task_type);

 private:
  struct WeeklyProgress {
    Progress progress;
  };

  CLPFTaskQueryAck QueryTasks(Account& player, const CLPFTaskQueryReq&);
  CLPFTaskAchieveQueryInfoAck QueryAchievements(Account& player, const CLPFTaskAchieveQueryInfoReq&);
};

}  // namespace coral::sandbox

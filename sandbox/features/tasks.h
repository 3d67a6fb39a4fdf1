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
  struct Progress {
    std::map<int32_t, int64_t> tasks;  // task id to progress
    std::vector<int32_t> fetched;      // tasks whose reward has been taken
    int32_t daily_active = 0;
    int32_t weekly_active = 0;
  };
  struct Achievements {
    std::map<int32_t, int64_t> kinds;  // kind to count
    std::vector<int32_t> fetched;
  };
  struct Guide {
    std::vector<int32_t> finished;
  };

  explicit TasksFeature(Sandbox& sandbox);

 private:
  CLPFTaskQueryAck QueryTasks(Account& player, const CLPFTaskQueryReq&);
  CLPFTaskAchieveQueryInfoAck QueryAchievements(Account& player, const CLPFTaskAchieveQueryInfoReq&);
};

}  // namespace coral::sandbox

// The hub's achievements: their progress, their rewards and red dot. A screen that uses these includes this header and
// calls `Achievements()`.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hall/hub/hall_models.h"
#include "hall/hub/hub_feature.h"

namespace KXPROTO {
struct CLPFTaskAchieveQueryInfoAck;
}  // namespace KXPROTO

namespace coral {

class AchievementHub : public HubFeature {
 public:
  void SendTaskAchieveQueryReq();
  const std::optional<TaskTable>& GetTaskAchieveInfo() const { return taskAchieveDic; }
  void SendTaskAchieveFetchRewardReq(int32_t task_id);
  std::vector<int32_t> CheckTaskAchieveRedDot() const;
  bool CheckTaskAchieve() const;

 protected:
  void Listen(BaseModule& hub) override;
  void Reset() override { taskAchieveDic.reset(); }

 private:
  void OnTaskAchieveQuery(const KXPROTO::CLPFTaskAchieveQueryInfoAck& ack);

  std::vector<int32_t> taskAchieveTypeList = {1, 2, 3, 4};
  std::optional<TaskTable> taskAchieveDic;
};

AchievementHub& Achievements();

}  // namespace coral

// The hub's achievements: their progress, their rewards and red dot. A screen that uses these includes this header and
// calls `Achievements()`.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hall/hub/hall_models.h"
#include "hall/hub/hub_feature.h"

namespace kxproto {
struct CLPFTaskAchieveQueryInfoAck;
}  // namespace kxproto

namespace coral {

class AchievementHub : public HubFeature {
 public:
  void SendTaskAchieveQueryReq();
  const std::optional<TaskTable>& GetTaskAchieveInfo() const { return task_achieve_dic_; }
  void SendTaskAchieveFetchRewardReq(int32_t task_id);
  std::vector<int32_t> CheckTaskAchieveRedDot() const;
  bool CheckTaskAchieve() const;

 protected:
  void Listen(BaseModule& hub) override;
  void Reset() override { task_achieve_dic_.reset(); }

 private:
  void OnTaskAchieveQuery(const kxproto::CLPFTaskAchieveQueryInfoAck& ack);

  std::vector<int32_t> task_achieve_type_list_ = {1, 2, 3, 4};
  std::optional<TaskTable> task_achieve_dic_;
};

AchievementHub& Achievements();

}  // namespace coral
